#include "calendar/easter.hpp"

#include <gtest/gtest.h>

namespace tagweiser {
namespace {

// The anonymous Gregorian algorithm (Meeus/Jones/Butcher), independent of Gauss's
// century table.
DateRec meeusEaster(int y) {
    const int a = y % 19, b = y / 100, c = y % 100, d = b / 4, e = b % 4;
    const int f = (b + 8) / 25, g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4, k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int month = (h + l - 7 * m + 114) / 31;
    const int day = (h + l - 7 * m + 114) % 31 + 1;
    return DateRec{static_cast<std::uint16_t>(day), static_cast<std::uint16_t>(month),
                   static_cast<std::uint16_t>(y)};
}

class EasterFixedToday : public ::testing::Test {
  protected:
    void SetUp() override { setTodayOverride(encodeDate(2024, 5, 17)); }
    void TearDown() override { clearTodayOverride(); }
};

TEST(Easter, AgreesWithTheAnonymousGregorianAlgorithm) {
    for (int y = 1582; y <= 2199; ++y) {
        DateRec r{0, 0, static_cast<std::uint16_t>(y)};
        ASSERT_TRUE(easterDate(r)) << y;
        EXPECT_EQ(meeusEaster(y), r) << y;
    }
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
    DateRec r{0, 0, static_cast<std::uint16_t>(c.year)};
    ASSERT_TRUE(easterDate(r));
    EXPECT_EQ((DateRec{static_cast<std::uint16_t>(c.day), static_cast<std::uint16_t>(c.month),
                       static_cast<std::uint16_t>(c.year)}),
              r);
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

TEST(Easter, RefusesYearsOutsideTheTableAndKeepsDayAndMonth) {
    for (int y : {1581, 2200, 9999, 100}) {
        DateRec r{7, 9, static_cast<std::uint16_t>(y)};
        EXPECT_FALSE(easterDate(r)) << y;
        EXPECT_EQ((DateRec{7, 9, static_cast<std::uint16_t>(y)}), r);
    }
}

TEST_F(EasterFixedToday, WidensTwoDigitYearsAndWritesThemBack) {
    DateRec r{0, 0, 25};
    ASSERT_TRUE(easterDate(r));
    EXPECT_EQ((DateRec{20, 4, 2025}), r);
    setTodayOverride(encodeDate(2250, 1, 1));  // 25 widens to 2225: refused, still written back
    DateRec late{3, 3, 25};
    EXPECT_FALSE(easterDate(late));
    EXPECT_EQ((DateRec{3, 3, 2225}), late);
}

}  // namespace
}  // namespace tagweiser
