// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/feast_days.hpp"

#include <gtest/gtest.h>

#include <chrono>

#include "calendar/easter.hpp"
#include "calendar/feast_calendar.hpp"

namespace tagweiser {
namespace {

// The rules agree with the feast table in every year it has an Easter, also for the
// days a later mark took (Ascension on 1 May, the 4th Advent on Christmas Eve).
TEST(FeastDays, AgreeWithTheTableInEveryYearWithAnEaster) {
    for (int year = kFirstEasterYear; year <= kLastEasterYear; ++year) {
        const WorkingCalendar table(year);
        for (int n = 2; n <= 56; ++n) {
            const auto k = static_cast<DayKind>(n);
            if (table.dayOfKind(k) == 0) continue;
            ASSERT_EQ(dayOfFeast(year, k), table.dayOfKind(k)) << year << " " << name(k);
        }
    }
}

// Beyond the table the fixed feasts stay, from the rules std::chrono can check: the
// Sundays before Christmas Eve, the Sundays before the 1st Advent.
TEST(FeastDays, TheFixedOnesHoldInEveryYear) {
    using namespace std::chrono;
    for (int y : {1, 100, 1581, 2200, 4321, 9999}) {
        const sys_days eve = sys_days(year(y) / December / 24);
        const sys_days advent4 = eve - (weekday(eve) - Sunday);
        const auto doy = [&](sys_days d) {
            return static_cast<int>((d - sys_days(year(y) / January / 1)).count()) + 1;
        };
        EXPECT_EQ(dayOfFeast(y, DayKind::ChristmasEve), doy(eve)) << y;
        EXPECT_EQ(dayOfFeast(y, DayKind::Advent4), doy(advent4)) << y;
        EXPECT_EQ(dayOfFeast(y, DayKind::Advent1), doy(advent4 - days(21))) << y;
        EXPECT_EQ(dayOfFeast(y, DayKind::DeadSunday), doy(advent4 - days(28))) << y;
        EXPECT_EQ(dayOfFeast(y, DayKind::RemembranceDay), doy(advent4 - days(35))) << y;
        EXPECT_EQ(dayOfFeast(y, DayKind::AllSaints), doy(sys_days(year(y) / November / 1))) << y;
        EXPECT_EQ(dayOfFeast(y, DayKind::NewYearsEve), doy(sys_days(year(y) / December / 31))) << y;
        EXPECT_EQ(dayOfFeast(y, DayKind::EasterSunday).has_value(), easterSunday(y).has_value());
        EXPECT_FALSE(dayOfFeast(y, DayKind::Sunday));
    }
    EXPECT_THROW(dayOfFeast(0, DayKind::ChristmasEve), DateError);
    EXPECT_THROW(dayOfFeast(10000, DayKind::EasterSunday), DateError);
}

}  // namespace
}  // namespace tagweiser
