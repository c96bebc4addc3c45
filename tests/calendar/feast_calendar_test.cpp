// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/feast_calendar.hpp"

#include "calendar/day_lookup.hpp"

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace tagweiser {
namespace {

// A year written with two digits, as callers of the table widen it: 0..99 are 1900..1999.
constexpr int twentiethCenturyYear(int year) noexcept {
    return year >= 0 && year < 100 ? 1900 + year : year;
}

DayKind kindOn(const FeastCalendar& cal, int month, int day) {
    return cal.kindAt(cal.dayIndex(month, day));
}

using MonthDay = std::pair<int, int>;  // month, day
using KindMap = std::map<MonthDay, int>;

struct YearCase {
    int constructedWith;
    int year;
    KindMap marks;  // every day not listed is a Sunday (1) or nothing (0)
};
void PrintTo(const YearCase& c, std::ostream* os) {
    *os << c.constructedWith;
}

void expectYear(const FeastCalendar& cal, const YearCase& c) {
    ASSERT_EQ(c.year, cal.year());
    const DateSerial jan1 = encodeDate(c.year, 1, 1);
    const int days = isLeap(c.year) ? 366 : 365;
    for (int doy = 1; doy <= days; ++doy) {
        const YearMonthDay r = decodeDate(jan1 + doy - 1);
        const auto it = c.marks.find({r.month, r.day});
        const int expected = it != c.marks.end()              ? it->second
                             : dayOfWeek(jan1 + doy - 1) == 1 ? 1
                                                              : 0;
        EXPECT_EQ(expected, number(kindOn(cal, r.month, r.day)))
            << c.year << "-" << r.month << "-" << r.day;
        EXPECT_EQ(expected, number(cal.kindAt(doy)));
    }
}

class WorkingYear : public ::testing::TestWithParam<YearCase> {};
TEST_P(WorkingYear, EveryDayHasItsKind) {
    const auto& c = GetParam();
    expectYear(WorkingCalendar(twentiethCenturyYear(c.constructedWith)), c);
}

const KindMap k2024 = {
    {{1, 1}, 50},   {{1, 6}, 17},   {{2, 12}, 51},  {{2, 13}, 52},  {{2, 14}, 53},  {{3, 29}, 2},
    {{3, 31}, 3},   {{4, 1}, 4},    {{5, 1}, 54},   {{5, 9}, 5},    {{5, 19}, 6},   {{5, 20}, 7},
    {{5, 30}, 8},   {{8, 15}, 21},  {{10, 3}, 55},  {{11, 1}, 18},  {{12, 1}, 10},  {{12, 8}, 11},
    {{12, 15}, 12}, {{12, 22}, 13}, {{12, 24}, 14}, {{12, 25}, 15}, {{12, 26}, 16}, {{12, 31}, 56}};

INSTANTIATE_TEST_SUITE_P(
    Years, WorkingYear,
    ::testing::Values(
        YearCase{2024, 2024, k2024},
        // 24 December on a Sunday: kind 14 stays, no 4.Advent; 1 January on a Sunday is 50.
        YearCase{2023, 2023, {{{1, 1}, 50},   {{1, 6}, 17},   {{2, 20}, 51},  {{2, 21}, 52},
                              {{2, 22}, 53},  {{4, 7}, 2},    {{4, 9}, 3},    {{4, 10}, 4},
                              {{5, 1}, 54},   {{5, 18}, 5},   {{5, 28}, 6},   {{5, 29}, 7},
                              {{6, 8}, 8},    {{8, 15}, 21},  {{10, 3}, 55},  {{11, 1}, 18},
                              {{12, 3}, 10},  {{12, 10}, 11}, {{12, 17}, 12}, {{12, 24}, 14},
                              {{12, 25}, 15}, {{12, 26}, 16}, {{12, 31}, 56}}},
        YearCase{2025, 2025, {{{1, 1}, 50},   {{1, 6}, 17},   {{3, 3}, 51},   {{3, 4}, 52},
                              {{3, 5}, 53},   {{4, 18}, 2},   {{4, 20}, 3},   {{4, 21}, 4},
                              {{5, 1}, 54},   {{5, 29}, 5},   {{6, 8}, 6},    {{6, 9}, 7},
                              {{6, 19}, 8},   {{8, 15}, 21},  {{10, 3}, 55},  {{11, 1}, 18},
                              {{11, 30}, 10}, {{12, 7}, 11},  {{12, 14}, 12}, {{12, 21}, 13},
                              {{12, 24}, 14}, {{12, 25}, 15}, {{12, 26}, 16}, {{12, 31}, 56}}},
        // Ascension on 1 May: May Day wins.
        YearCase{2008, 2008, {{{1, 1}, 50},   {{1, 6}, 17},   {{2, 4}, 51},   {{2, 5}, 52},
                              {{2, 6}, 53},   {{3, 21}, 2},   {{3, 23}, 3},   {{3, 24}, 4},
                              {{5, 1}, 54},   {{5, 11}, 6},   {{5, 12}, 7},   {{5, 22}, 8},
                              {{8, 15}, 21},  {{10, 3}, 55},  {{11, 1}, 18},  {{11, 30}, 10},
                              {{12, 7}, 11},  {{12, 14}, 12}, {{12, 21}, 13}, {{12, 24}, 14},
                              {{12, 25}, 15}, {{12, 26}, 16}, {{12, 31}, 56}}},
        // No Easter: Sundays, 6 January and the fixed secular days only.
        YearCase{
            2200, 2200, {{{1, 1}, 50}, {{1, 6}, 17}, {{5, 1}, 54}, {{10, 3}, 55}, {{12, 31}, 56}}},
        // A two-digit year widened by twentiethCenturyYear (95 is 1995); the calendar
        // itself takes years as written.
        YearCase{95, 1995, {{{1, 1}, 50},   {{1, 6}, 17},   {{2, 27}, 51},  {{2, 28}, 52},
                            {{3, 1}, 53},   {{4, 14}, 2},   {{4, 16}, 3},   {{4, 17}, 4},
                            {{5, 1}, 54},   {{5, 25}, 5},   {{6, 4}, 6},    {{6, 5}, 7},
                            {{6, 15}, 8},   {{8, 15}, 21},  {{10, 3}, 55},  {{11, 1}, 18},
                            {{12, 3}, 10},  {{12, 10}, 11}, {{12, 17}, 12}, {{12, 24}, 14},
                            {{12, 25}, 15}, {{12, 26}, 16}, {{12, 31}, 56}}}),
    [](const auto& info) { return std::to_string(info.param.constructedWith); });

TEST(FeastCalendar, WithoutTheWorkingDaysTheFeastsAndSundaysShow) {
    KindMap feasts;
    for (const auto& [day, k] : k2024)
        if (k < 50) feasts[day] = k;
    expectYear(FeastCalendar(2024), YearCase{2024, 2024, feasts});
    EXPECT_EQ(DayKind::Sunday, kindOn(FeastCalendar(2023), 1, 1));
    EXPECT_EQ(DayKind::Ascension, kindOn(FeastCalendar(2008), 5, 1));
    EXPECT_EQ(0, FeastCalendar(2200).easterDayOfYear());
    EXPECT_EQ(91, FeastCalendar(2024).easterDayOfYear());
}

TEST(FeastCalendar, DayThatDoesNotExistInTheYearFailsWithTheEncodeError) {
    const WorkingCalendar common(2025);
    EXPECT_THROW(kindOn(common, 2, 29), DateError);
    EXPECT_THROW(kindOn(common, 13, 1), DateError);
    EXPECT_THROW(kindOn(common, 1, 0), DateError);
    EXPECT_EQ(DayKind::None, kindOn(WorkingCalendar(2024), 2, 29));
    EXPECT_EQ(60, common.dayIndex(3, 1));
}

TEST(FeastCalendar, RefusesYearsTheTableCannotHold) {
    EXPECT_THROW(WorkingCalendar(-1), DateError);
    EXPECT_THROW(WorkingCalendar(0), DateError);
    EXPECT_THROW(WorkingCalendar(10000), DateError);
    EXPECT_EQ(1900, WorkingCalendar(twentiethCenturyYear(0)).year());
    EXPECT_EQ(9999, WorkingCalendar(9999).year());
    EXPECT_EQ(100, WorkingCalendar(100).year());
}

TEST(FeastCalendar, ExactYearsOfTheFirstCenturyKeepTheirOwnWeekdays) {
    for (int y : {1, 4, 33, 99}) {
        const WorkingCalendar cal(y);
        expectYear(
            cal,
            YearCase{
                y, y, {{{1, 1}, 50}, {{1, 6}, 17}, {{5, 1}, 54}, {{10, 3}, 55}, {{12, 31}, 56}}});
        EXPECT_EQ(0, cal.easterDayOfYear());
    }
    EXPECT_EQ(2024, WorkingCalendar(2024).year());
}

TEST(DayKind, NamesAndRegionalFlags) {
    const std::map<int, std::string_view> names = {{1, "Sonntag"},
                                                   {2, "Karfreitag"},
                                                   {3, "Ostersonntag"},
                                                   {4, "Ostermontag"},
                                                   {5, "Himmelfahrt"},
                                                   {6, "Pfingsten"},
                                                   {7, "Pfingstmontag"},
                                                   {8, "Fronleichnam"},
                                                   {9, "Buß- und Bettag"},
                                                   {10, "1.Advent"},
                                                   {11, "2.Advent"},
                                                   {12, "3.Advent"},
                                                   {13, "4.Advent"},
                                                   {14, "Heiligabend"},
                                                   {15, "1.Weihnachtstag"},
                                                   {16, "2.Weihnachtstag"},
                                                   {17, "Hl. 3 Könige"},
                                                   {18, "Allerheiligen"},
                                                   {19, "Volkstrauertag"},
                                                   {20, "Totensonntag"},
                                                   {21, "Mariä Himmelf."},
                                                   {50, "Neujahr"},
                                                   {51, "Rosenmontag"},
                                                   {52, "Fasching"},
                                                   {53, "Aschermittwoch"},
                                                   {54, "1.Mai"},
                                                   {55, "Dt.Einheit"},
                                                   {56, "Silvester"},
                                                   {60, "Reformationstag"},
                                                   {61, "Frauentag"},
                                                   {62, "Weltkindertag"},
                                                   {63, "Tag der Befreiung"},
                                                   {64, "Augsburger Friedensfest"},
                                                   {65, "Nationalfeiertag"},
                                                   {66, "Mariä Empfängnis"},
                                                   {67, "Bundesfeiertag"},
                                                   {68, "Berchtoldstag"},
                                                   {69, "Josefstag"},
                                                   {70, "Peter und Paul"},
                                                   {71, "Näfelser Fahrt"},
                                                   {72, "Genfer Bettag"},
                                                   {73, "Restauration der Republik"},
                                                   {74, "Fest der Unabhängigkeit"},
                                                   {75, "Bruder Klaus"},
                                                   {76, "Bettagsmontag"},
                                                   {77, "Ausrufung der Republik"},
                                                   {78, "Martinstag"},
                                                   {79, "Leopolditag"},
                                                   {80, "Florianitag"},
                                                   {81, "Rupertitag"},
                                                   {82, "Tag der Volksabstimmung"},
                                                   {83, "Mauritiustag"},
                                                   {84, "Eidg. Bettag"}};
    for (int n = 0; n <= 255; ++n) {
        const auto k = static_cast<DayKind>(n);
        const auto it = names.find(n);
        EXPECT_EQ(it == names.end() ? "" : it->second, name(k)) << n;
        const bool regional = n == 8 || n == 17 || n == 21 || (n >= 51 && n <= 53);
        EXPECT_EQ(regional, isRegional(k)) << n;
        EXPECT_EQ(n != 0, isMarked(k));
        EXPECT_EQ(n != 0 && n != 1, isFeast(k));
    }
}

TEST(DayLookup, AnswersForEveryYearItIsAskedAbout) {
    DayLookup days;  // no area: Germany as a whole
    struct Case {
        YearMonthDay date;
        DayKind kind;
        bool regional;
    };
    for (const Case& c : {
             Case{{2024, 3, 31}, DayKind::EasterSunday, false},
             Case{{2024, 4, 7}, DayKind::Sunday, false},
             Case{{2008, 3, 23}, DayKind::EasterSunday, false},
             Case{{2025, 3, 3}, DayKind::ShroveMonday, true},
             Case{{2024, 2, 29}, DayKind::None, false},
             Case{{2024, 5, 30}, DayKind::CorpusChristi, true},
             Case{{33, 1, 1}, DayKind::NewYear, false},
             Case{{9999, 12, 31}, DayKind::NewYearsEve, false},
         }) {
        const DateSerial d = encodeDate(c.date);
        const CalendarYear& year = days.yearOf(d);
        EXPECT_EQ(c.kind, year.kind(year.dayIndex(d)))
            << c.date.year << "-" << c.date.month << "-" << c.date.day;
        EXPECT_EQ(c.regional, isRegional(year.kind(year.dayIndex(d))));
        EXPECT_EQ(c.kind, year.tableKind(year.dayIndex(d)));
    }
    const CalendarYear& y2024 = days.yearOf(encodeDate(2024, 10, 3));
    EXPECT_EQ(Holiday::Yes, y2024.holiday(y2024.dayIndex(encodeDate(2024, 10, 3))));
    EXPECT_EQ(Holiday::Partly, y2024.holiday(y2024.dayIndex(encodeDate(2024, 5, 30))));
    EXPECT_EQ(Holiday::Unknown, days.yearOf(encodeDate(33, 1, 1)).holiday(1));
    EXPECT_THROW(days.yearOf(kMaxSerial + 1), DateError);
}

}  // namespace
}  // namespace tagweiser
