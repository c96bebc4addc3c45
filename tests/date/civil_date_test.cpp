// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdio>

#include <chrono>
#include <optional>

#include "date/civil_date.hpp"
#include "date/iso8601.hpp"

namespace tagweiser {
namespace {

namespace ch = std::chrono;

DateSerial chronoSerial(const ch::year_month_day& ymd) {
    return static_cast<DateSerial>(ch::sys_days{ymd}.time_since_epoch().count()) + 25569;
}

ch::year_month_day chronoDate(DateSerial serial) {
    return ch::year_month_day{ch::sys_days{ch::days{serial - 25569}}};
}

// ISO 8601 week from std::chrono: the week of the Thursday of the date's Monday-based week.
int chronoIsoWeek(DateSerial serial) {
    const ch::sys_days d{ch::days{serial - 25569}};
    const ch::weekday wd{d};
    const ch::sys_days thursday = d - ch::days{wd.iso_encoding() - 1} + ch::days{3};
    const ch::year isoYear = ch::year_month_day{thursday}.year();
    const ch::sys_days jan1{isoYear / ch::January / 1};
    return static_cast<int>((thursday - jan1).count() / 7 + 1);
}

TEST(DateUtil, EveryDayDecodesEncodesAndNamesItsWeekdayLikeChrono) {
    EXPECT_EQ(kMinSerial, chronoSerial(ch::year{1} / 1 / 1));
    EXPECT_EQ(kMaxSerial, chronoSerial(ch::year{9999} / 12 / 31));
    EXPECT_EQ(0, encodeDate(1899, 12, 30));
    for (DateSerial s = kMinSerial; s <= kMaxSerial; ++s) {
        const auto ymd = chronoDate(s);
        const YearMonthDay r = decodeDate(s);
        ASSERT_EQ(static_cast<int>(ymd.year()), r.year) << s;
        ASSERT_EQ(static_cast<unsigned>(ymd.month()), r.month) << s;
        ASSERT_EQ(static_cast<unsigned>(ymd.day()), r.day) << s;
        ASSERT_EQ(s, encodeDate(r.year, r.month, r.day));
        ASSERT_EQ(static_cast<int>(ch::weekday{ch::sys_days{ymd}}.c_encoding()) + 1, dayOfWeek(s))
            << s;
    }
}

TEST(DateUtil, WeekOfYearMatchesIsoWeekOfChronoForEveryDay) {
    for (DateSerial s = kMinSerial; s <= kMaxSerial; ++s)
        ASSERT_EQ(chronoIsoWeek(s), weekOfYear(s)) << s;
}

// Every Monday of 2..9998 is the Monday of its chrono ISO week, and each year has
// exactly the weeks chrono gives it (52 or 53): week 0 and the week after the last do
// not exist.
TEST(DateUtil, MondayOfIsoWeekIsChronosForEveryWeek) {
    for (DateSerial s = encodeDate(2, 1, 1); s <= encodeDate(9998, 12, 31); ++s) {
        if (ch::weekday{ch::sys_days{ch::days{s - 25569}}} != ch::Monday) continue;
        const int year = static_cast<int>(chronoDate(s + 3).year());  // its Thursday's
        ASSERT_EQ(std::optional<DateSerial>(s), mondayOfIsoWeek(year, chronoIsoWeek(s))) << s;
        if (decodeDate(s).month == 1 && chronoIsoWeek(s) == 1) {
            const int last = chronoIsoWeek(s - 7);
            ASSERT_EQ(std::nullopt, mondayOfIsoWeek(year - 1, last + 1)) << year - 1;
            ASSERT_EQ(std::nullopt, mondayOfIsoWeek(year, 0)) << year;
        }
    }
}

TEST(DateUtil, DayOfYearMatchesChronoForEveryDay) {
    for (DateSerial s = kMinSerial; s <= kMaxSerial; ++s) {
        const auto ymd = chronoDate(s);
        const ch::sys_days jan1{ymd.year() / ch::January / 1};
        ASSERT_EQ((ch::sys_days{ymd} - jan1).count() + 1, dayOfYear(s)) << s;
    }
}

struct WeekCase {
    int y, m, d, week;
};
void PrintTo(const WeekCase& c, std::ostream* os) {
    *os << c.y << "-" << c.m << "-" << c.d;
}
class IsoWeek : public ::testing::TestWithParam<WeekCase> {};
TEST_P(IsoWeek, KnownWeeks) {
    const auto c = GetParam();
    EXPECT_EQ(c.week, weekOfYear(encodeDate(c.y, c.m, c.d)));
}
INSTANTIATE_TEST_SUITE_P(Edges, IsoWeek,
                         ::testing::Values(WeekCase{2005, 1, 1, 53}, WeekCase{2011, 1, 2, 52},
                                           WeekCase{2021, 1, 3, 53}, WeekCase{2021, 1, 4, 1},
                                           WeekCase{2014, 12, 29, 1}, WeekCase{2020, 12, 31, 53},
                                           WeekCase{1, 1, 1, 1}, WeekCase{9999, 12, 31, 52}));

struct EncodeCase {
    int y, m, d;
};
void PrintTo(const EncodeCase& c, std::ostream* os) {
    *os << c.y << "-" << c.m << "-" << c.d;
}
class EncodeRefuses : public ::testing::TestWithParam<EncodeCase> {};
TEST_P(EncodeRefuses, WithTheGermanMessage) {
    const auto c = GetParam();
    try {
        encodeDate(c.y, c.m, c.d);
        FAIL() << c.y << "-" << c.m << "-" << c.d << " was accepted";
    } catch (const DateError& e) {
        EXPECT_STREQ("Ungültiges Argument zum Codieren des Datums", e.what());
    }
}
INSTANTIATE_TEST_SUITE_P(Inputs, EncodeRefuses,
                         ::testing::Values(EncodeCase{0, 1, 1}, EncodeCase{10000, 1, 1},
                                           EncodeCase{-1, 1, 1}, EncodeCase{2024, 0, 1},
                                           EncodeCase{2024, 13, 1}, EncodeCase{2024, 1, 0},
                                           EncodeCase{2024, 1, 32}, EncodeCase{2025, 2, 29},
                                           EncodeCase{1900, 2, 29}, EncodeCase{2024, 4, 31}));

TEST(DateUtil, EncodeAcceptsTheEdgesOfEachMonth) {
    EXPECT_NO_THROW(encodeDate(2024, 2, 29));
    EXPECT_NO_THROW(encodeDate(2000, 2, 29));
    EXPECT_NO_THROW(encodeDate(1, 1, 1));
    EXPECT_NO_THROW(encodeDate(9999, 12, 31));
}

TEST(DateUtil, DecodeOutsideTheRangeFailsInsteadOfReturningGarbage) {
    for (DateSerial s : {kMinSerial - 1, kMaxSerial + 1, INT32_MIN, INT32_MAX}) {
        EXPECT_THROW(decodeDate(s), DateError) << s;
        EXPECT_THROW(weekOfYear(s), DateError) << s;
        EXPECT_THROW(dayOfYear(s), DateError) << s;
    }
    EXPECT_GE(dayOfWeek(INT32_MIN), 1);
    EXPECT_LE(dayOfWeek(INT32_MAX), 7);
}

TEST(DateUtil, LeapYearsAndMonthLengths) {
    for (int y = 1; y <= 9999; ++y) ASSERT_EQ(ch::year{y}.is_leap(), isLeap(y)) << y;
    EXPECT_FALSE(isLeap(1900));
    EXPECT_FALSE(isLeap(2100));
    EXPECT_TRUE(isLeap(2000));
    EXPECT_TRUE(isLeap(2024));
    EXPECT_EQ(28, daysInMonth(2100, 2));
    EXPECT_EQ(29, daysInMonth(2024, 2));
    EXPECT_EQ(30, daysInMonth(2024, 6));
    EXPECT_THROW(daysInMonth(2024, 0), DateError);
    EXPECT_THROW(daysInMonth(2024, 13), DateError);
    EXPECT_EQ(365, dayOfYear(encodeDate(2023, 12, 31)));
    EXPECT_EQ(366, dayOfYear(encodeDate(2024, 12, 31)));
    EXPECT_EQ(61, dayOfYear(encodeDate(2024, 3, 1)));
}

TEST(DateUtil, IsoDateText) {
    EXPECT_EQ("1995-02-06", isoDate(encodeDate(1995, 2, 6)));
    EXPECT_EQ("00010101", isoDate(kMinSerial, true));
    EXPECT_EQ("9999-12-31", isoDate(kMaxSerial));
    EXPECT_THROW(isoDate(kMaxSerial + 1), DateError);
    // Every day, against printf's zero-padded fields.
    for (DateSerial d = kMinSerial; d <= kMaxSerial; ++d) {
        const YearMonthDay ymd = decodeDate(d);
        char want[16];
        std::snprintf(want, sizeof want, "%04d-%02d-%02d", ymd.year, ymd.month, ymd.day);
        ASSERT_EQ(isoDate(d), want);
        std::snprintf(want, sizeof want, "%04d%02d%02d", ymd.year, ymd.month, ymd.day);
        ASSERT_EQ(isoDate(d, true), want);
    }
}

TEST(DateUtil, IsoDateIsReadBackOrRefused) {
    EXPECT_EQ(encodeDate(1995, 2, 6), parseIsoDate("1995-02-06"));
    EXPECT_EQ(kMinSerial, parseIsoDate("0001-01-01"));
    for (const char* bad : {"", "2024-1-01", "2024-01-01x", "0000-01-01", "abcd-ef-gh",
                            "2024/01/01", "-024-01-01", "2024-+1-01", " 024-01-01"})
        EXPECT_FALSE(parseIsoDate(bad).has_value()) << bad;
    EXPECT_THROW(parseIsoDate("2025-02-29"), DateError);
    EXPECT_THROW(parseIsoDate("2025-13-01"), DateError);
    EXPECT_THROW(parseIsoDate("2025-00-10"), DateError);
}

}  // namespace
}  // namespace tagweiser
