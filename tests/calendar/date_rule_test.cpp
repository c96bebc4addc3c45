// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/date_rule.hpp"

#include <gtest/gtest.h>

#include <chrono>

#include "calendar/day_kind.hpp"
#include "calendar/easter.hpp"
#include "date/civil_date.hpp"

namespace tagweiser {
namespace {

using namespace std::chrono;

int dayOfYearOf(sys_days d, int y) {
    return static_cast<int>((d - sys_days(year(y) / January / 1)).count()) + 1;
}

// The fixed feasts and those counted from a weekday hold in every year, from the rules
// std::chrono can check: the Sundays before Christmas Eve, Repentance Day before 23
// November, the Swiss days from the first Sunday of September.
TEST(DateRule, TheWeekdayRulesHoldInEveryYear) {
    for (int y : {1, 100, 1581, 1994, 2022, 2023, 2027, 2200, 4321, 9999}) {
        const sys_days eve = sys_days(year(y) / December / 24);
        const sys_days advent4 = eve - (weekday(eve) - Sunday);
        const sys_days nov22 = sys_days(year(y) / November / 22);
        const sys_days repentance = nov22 - (weekday(nov22) - Wednesday);
        const sys_days firstSundayOfSeptember = sys_days(year(y) / September / Sunday[1]);
        const auto doy = [y](sys_days d) { return dayOfYearOf(d, y); };
        EXPECT_EQ(dayOfFeast(y, DayKind::ChristmasEve), doy(eve)) << y;
        EXPECT_EQ(dayOfFeast(y, DayKind::Advent4), doy(advent4)) << y;
        EXPECT_EQ(dayOfFeast(y, DayKind::Advent1), doy(advent4 - days(21))) << y;
        EXPECT_EQ(dayOfFeast(y, DayKind::DeadSunday), doy(advent4 - days(28))) << y;
        EXPECT_EQ(dayOfFeast(y, DayKind::RemembranceDay), doy(advent4 - days(35))) << y;
        EXPECT_EQ(dayOfFeast(y, DayKind::RepentanceDay), doy(repentance)) << y;
        EXPECT_EQ(dayOfFeast(y, DayKind::GenevaFast), doy(firstSundayOfSeptember + days(4))) << y;
        EXPECT_EQ(dayOfFeast(y, DayKind::FederalFastDay),
                  doy(sys_days(year(y) / September / Sunday[3])))
            << y;
        EXPECT_EQ(dayOfFeast(y, DayKind::FastMonday), doy(firstSundayOfSeptember + days(15))) << y;
        EXPECT_EQ(dayOfFeast(y, DayKind::AllSaints), doy(sys_days(year(y) / November / 1))) << y;
        EXPECT_EQ(dayOfFeast(y, DayKind::NewYearsEve), doy(sys_days(year(y) / December / 31))) << y;
        EXPECT_EQ(dayOfFeast(y, DayKind::EasterSunday).has_value(), easterSunday(y).has_value());
        EXPECT_FALSE(dayOfFeast(y, DayKind::Sunday));
    }
    EXPECT_THROW(dayOfFeast(0, DayKind::ChristmasEve), DateError);
    EXPECT_THROW(dayOfFeast(10000, DayKind::EasterSunday), DateError);
}

// The days counted from Easter, against its Sunday; the Näfelser Fahrt is the first
// Thursday of April, a week later when that is Maundy Thursday.
TEST(DateRule, TheEasterRulesCountFromEasterSunday) {
    for (int y = kFirstEasterYear; y <= kLastEasterYear; ++y) {
        const YearMonthDay e = *easterSunday(y);
        const sys_days easter = sys_days(year(y) / e.month / e.day);
        const auto doy = [y](sys_days d) { return dayOfYearOf(d, y); };
        ASSERT_EQ(dayOfFeast(y, DayKind::GoodFriday), doy(easter - days(2))) << y;
        ASSERT_EQ(dayOfFeast(y, DayKind::CorpusChristi), doy(easter + days(60))) << y;
        ASSERT_EQ(dayOfFeast(y, DayKind::ShroveMonday), doy(easter - days(48))) << y;
        sys_days naefels = sys_days(year(y) / April / Thursday[1]);
        if (naefels == easter - days(3)) naefels += days(7);
        ASSERT_EQ(dayOfFeast(y, DayKind::NaefelsPilgrimage), doy(naefels)) << y;
    }
    EXPECT_FALSE(dayOfFeast(2200, DayKind::NaefelsPilgrimage));
    EXPECT_FALSE(dayOfFeast(1581, DayKind::WhitMonday));
}

}  // namespace
}  // namespace tagweiser
