// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/easter.hpp"

#include <gtest/gtest.h>

namespace tagweiser {
namespace {

// The anonymous Gregorian algorithm (Meeus/Jones/Butcher), independent of Gauss's
// century table.
YearMonthDay meeusEaster(int y) {
    const int a = y % 19, b = y / 100, c = y % 100, d = b / 4, e = b % 4;
    const int f = (b + 8) / 25, g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4, k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int month = (h + l - 7 * m + 114) / 31;
    const int day = (h + l - 7 * m + 114) % 31 + 1;
    return YearMonthDay{y, month, day};
}

TEST(Easter, AgreesWithTheAnonymousGregorianAlgorithm) {
    for (int y = 1582; y <= 2199; ++y) EXPECT_EQ(meeusEaster(y), easterSunday(y)) << y;
}

struct EasterCase {
    int year, month, day;
};
void PrintTo(const EasterCase& c, std::ostream* os) {
    *os << c.year;
}
class KnownEaster : public ::testing::TestWithParam<EasterCase> {};
TEST_P(KnownEaster, Date) {
    const auto c = GetParam();
    EXPECT_EQ((YearMonthDay{c.year, c.month, c.day}), easterSunday(c.year));
}
INSTANTIATE_TEST_SUITE_P(Years, KnownEaster,
                         ::testing::Values(EasterCase{2024, 3, 31}, EasterCase{2025, 4, 20},
                                           EasterCase{2008, 3, 23}, EasterCase{2038, 4, 25},
                                           EasterCase{2000, 4, 23},
                                           // the 26 -> 19 April rule
                                           EasterCase{1609, 4, 19}, EasterCase{1981, 4, 19},
                                           EasterCase{2076, 4, 19}, EasterCase{2133, 4, 19},
                                           // the 25 -> 18 April rule
                                           EasterCase{1954, 4, 18}, EasterCase{2049, 4, 18},
                                           EasterCase{2106, 4, 18}, EasterCase{1582, 4, 18},
                                           EasterCase{2199, 4, 14}));

TEST(Easter, RefusesYearsOutsideTheTable) {
    for (int y : {1581, 2200, 9999, 100, 25, 0, -1}) EXPECT_FALSE(easterSunday(y).has_value()) << y;
}

}  // namespace
}  // namespace tagweiser
