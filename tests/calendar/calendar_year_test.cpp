// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/calendar_year.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "calendar/easter.hpp"
#include "date/iso8601.hpp"
#include "tests/support/areas.hpp"

namespace tagweiser {
namespace {

std::vector<std::string> namesOn(const CalendarYear& y, const char* iso) {
    std::vector<std::string> names;
    for (const Feast& f : y.feasts(y.dayIndex(*parseIsoDate(iso))))
        names.emplace_back(name(f.kind));
    return names;
}

// Two feasts on one day: both are listed, the table's first; the day keeps the table's
// one kind for the feast line.
TEST(CalendarYear, ADayWithTwoFeastsListsBoth) {
    const CalendarYear y2008(2008, Scope::nationwide());
    EXPECT_EQ(namesOn(y2008, "2008-05-01"), (std::vector<std::string>{"1.Mai", "Himmelfahrt"}));
    EXPECT_EQ(y2008.kind(y2008.dayIndex(*parseIsoDate("2008-05-01"))), DayKind::MayDay);
    EXPECT_EQ(y2008.feastNames(y2008.dayIndex(*parseIsoDate("2008-05-01"))), "1.Mai, Himmelfahrt");
    const CalendarYear y2017(2017, Scope::nationwide());
    EXPECT_EQ(namesOn(y2017, "2017-12-24"), (std::vector<std::string>{"Heiligabend", "4.Advent"}));
    // A state's holiday on a day the table gives a working-day feast takes the day.
    const CalendarYear berlin(2038, Scope::of(test::state("BE")));
    EXPECT_EQ(namesOn(berlin, "2038-03-08"),
              (std::vector<std::string>{"Frauentag", "Rosenmontag"}));
}

// No feast is lost: in every year with an Easter each of the table's feasts is on the
// day its rule gives, once, whatever else falls on that day.
TEST(CalendarYear, EveryFeastOfEveryYearIsListedOnItsDay) {
    const std::vector<DayKind> kinds = {
        DayKind::GoodFriday,    DayKind::EasterSunday,  DayKind::EasterMonday,
        DayKind::Ascension,     DayKind::WhitSunday,    DayKind::WhitMonday,
        DayKind::CorpusChristi, DayKind::Advent1,       DayKind::Advent2,
        DayKind::Advent3,       DayKind::Advent4,       DayKind::ChristmasEve,
        DayKind::ChristmasDay,  DayKind::BoxingDay,     DayKind::Epiphany,
        DayKind::AllSaints,     DayKind::Assumption,    DayKind::NewYear,
        DayKind::ShroveMonday,  DayKind::ShroveTuesday, DayKind::AshWednesday,
        DayKind::MayDay,        DayKind::UnityDay,      DayKind::NewYearsEve};
    int ascensionOnMayDay = 0, adventOnChristmasEve = 0;
    for (int year = kFirstEasterYear; year <= kLastEasterYear; ++year) {
        const CalendarYear y(year, Scope::nationwide());
        ASSERT_TRUE(y.complete());
        std::vector<int> seen(256, 0);
        for (int doy = 1; doy <= y.dayCount(); ++doy)
            for (const Feast& f : y.feasts(doy)) {
                ++seen[static_cast<std::size_t>(number(f.kind))];
                EXPECT_EQ(dayOfFeast(year, f.kind), doy) << year << " " << name(f.kind);
            }
        for (DayKind k : kinds)
            EXPECT_EQ(seen[static_cast<std::size_t>(number(k))], 1) << year << " " << name(k);
        const DateSerial may1 = encodeDate(year, 5, 1), eve = encodeDate(year, 12, 24);
        if (year == kFirstEasterYear) continue;  // the counts run from 1583
        if (y.feasts(y.dayIndex(may1)).size() == 2) ++ascensionOnMayDay;
        if (y.feasts(y.dayIndex(eve)).size() == 2) ++adventOnChristmasEve;
    }
    // 24 December is a Sunday, by std::chrono, in 86 of the years 1583..2199.
    int sundays = 0;
    using namespace std::chrono;
    for (int year = 1583; year <= kLastEasterYear; ++year)
        if (weekday(sys_days(std::chrono::year(year) / December / 24)) == Sunday) ++sundays;
    EXPECT_EQ(sundays, 86);
    EXPECT_EQ(adventOnChristmasEve, sundays);
    EXPECT_EQ(ascensionOnMayDay, 8);
}

// Nationwide is what the sixteen states say together: a holiday where every state
// keeps the day, partly one where some do, with the codes of those that do.
TEST(CalendarYear, NationwideAgreesWithTheSixteenStates) {
    for (int year = 1990; year <= 2030; ++year) {
        const CalendarYear all(year, Scope::nationwide());
        std::vector<CalendarYear> states;
        std::vector<State> germany(statesOf(kGermany).begin(), statesOf(kGermany).end());
        for (State s : germany) states.emplace_back(year, Scope::of(s));
        for (int doy = 1; doy <= all.dayCount(); ++doy) {
            int full = 0;
            std::string keepers;
            bool unknown = false;
            for (std::size_t i = 0; i < states.size(); ++i) {
                const Holiday h = states[i].holiday(doy);
                unknown = unknown || h == Holiday::Unknown;
                if (h == Holiday::Yes) ++full;
                if (h == Holiday::Yes || h == Holiday::Partly)
                    keepers += (keepers.empty() ? "" : ", ") + std::string(code(germany[i]));
            }
            const Holiday expected = unknown            ? Holiday::Unknown
                                     : full == 16       ? Holiday::Yes
                                     : !keepers.empty() ? Holiday::Partly
                                                        : Holiday::No;
            ASSERT_EQ(all.holiday(doy), expected) << isoDate(all.dateAt(doy));
            if (expected == Holiday::Partly) {
                ASSERT_EQ(all.where(doy), keepers) << isoDate(all.dateAt(doy));
            }
        }
    }
}

// Austria's Good Friday until 2018 was a day off in every Land, but only for the members
// of some churches: nationwide it says for whom, not the nine Länder.
TEST(CalendarYear, ACountrysDayForSomePeopleSaysForWhom) {
    const CalendarYear austria(2018, Scope::nationwide(test::country("AT")));
    const CalendarYear vienna(2018, Scope::of(test::state("AT-9")));
    const DateSerial goodFriday = *parseIsoDate("2018-03-30");
    const int doy = austria.dayIndex(goodFriday);
    ASSERT_EQ(austria.holiday(doy), Holiday::Partly);
    EXPECT_EQ(austria.where(doy), vienna.where(doy));
    EXPECT_NE(austria.where(doy).find("evangelischen"), std::string::npos) << austria.where(doy);
    // A Land's patron saint stays named by its Länder.
    const CalendarYear austria2026(2026, Scope::nationwide(test::country("AT")));
    EXPECT_EQ(austria2026.where(austria2026.dayIndex(*parseIsoDate("2026-11-15"))), "AT-3, AT-9");
}

TEST(CalendarYear, NationwideHolidaysOfTheLawsFirstYears) {
    struct Case {
        const char* date;
        Holiday holiday;
        const char* where;
    };
    for (const Case& c : {
             Case{"2017-10-31", Holiday::Yes, ""},  // the Reformation's 500th year
             Case{"1994-11-16", Holiday::Yes, ""},  // Repentance Day until 1994
             Case{"1995-11-22", Holiday::Partly, "SN"},
             Case{"2024-10-31", Holiday::Partly, "BB, HB, HH, MV, NI, SN, ST, SH, TH"},
             Case{"1992-01-06", Holiday::Partly, "BW, BY"},
             Case{"1993-01-06", Holiday::Partly, "BW, BY, ST"},
             Case{"2024-12-24", Holiday::No, ""},
             Case{"1990-10-02", Holiday::Unknown, ""},
             Case{"1990-10-03", Holiday::Yes, ""},
         }) {
        const DateSerial d = *parseIsoDate(c.date);
        const CalendarYear y(decodeDate(d).year, Scope::nationwide());
        EXPECT_EQ(y.holiday(y.dayIndex(d)), c.holiday) << c.date;
        EXPECT_EQ(y.where(y.dayIndex(d)), c.where) << c.date;
    }
}

TEST(CalendarYear, OnlyTheYearsWithAnEasterAreComplete) {
    EXPECT_FALSE(CalendarYear(1581, Scope::nationwide()).complete());
    EXPECT_TRUE(CalendarYear(1582, Scope::nationwide()).complete());
    EXPECT_TRUE(CalendarYear(2199, Scope::nationwide()).complete());
    EXPECT_FALSE(CalendarYear(2200, Scope::nationwide()).complete());
    EXPECT_NO_THROW(requireCompleteYear(1582));
    EXPECT_NO_THROW(requireCompleteYear(2199));
    for (int year : {1, 1581, 2200, 9999}) {
        try {
            requireCompleteYear(year);
            ADD_FAILURE() << year;
        } catch (const DateError& e) {
            EXPECT_STREQ(e.what(),
                         "Fest- und Feiertage werden nur für die Jahre 1582 bis 2199 berechnet");
        }
    }
    EXPECT_THROW(CalendarYear(0, Scope::nationwide()), DateError);
    EXPECT_THROW(CalendarYear(10000, Scope::nationwide()), DateError);
    EXPECT_THROW(CalendarYear(2024, Scope::nationwide()).dayIndex(encodeDate(2025, 1, 1)),
                 DateError);
}

}  // namespace
}  // namespace tagweiser
