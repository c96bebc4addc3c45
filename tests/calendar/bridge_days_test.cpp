// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "calendar/bridge_days.hpp"
#include "calendar/year_plan.hpp"
#include "date/iso8601.hpp"

namespace tagweiser {
namespace {

std::optional<Area> stateOf(const char* code) {
    return *code == '\0' ? std::nullopt : areaFromCode(code);
}

Scope scopeOf(const char* code) {
    return Scope::forPlanning(stateOf(code));
}

DateSerial day(const char* iso) {
    return *parseIsoDate(iso);
}

std::string joined(const std::vector<std::string>& names) {
    std::string s;
    for (const std::string& n : names) s += (s.empty() ? "" : ", ") + n;
    return s;
}

bool isBridge(DayRoles r) {
    return r.has(DayRole::Bridge) || r.has(DayRole::BridgeLight);
}

struct BridgeCase {
    const char* what;
    const char* state;  // "" nationwide
    int year;
    const char *first, *last, *freeFrom, *freeTo;
    const char* holidays;
};

std::ostream& operator<<(std::ostream& os, const BridgeCase& c) {
    return os << c.what;
}

class BridgeFound : public ::testing::TestWithParam<BridgeCase> {};

TEST_P(BridgeFound, WithItsFreePeriod) {
    const BridgeCase& c = GetParam();
    const std::vector<Bridge> bridges = bridgeDays(c.year, scopeOf(c.state));
    const auto it = std::find_if(bridges.begin(), bridges.end(),
                                 [&](const Bridge& b) { return b.first == day(c.first); });
    ASSERT_NE(it, bridges.end()) << "no bridge from " << c.first;
    EXPECT_EQ(isoDate(it->last), c.last);
    EXPECT_EQ(isoDate(it->freeFrom), c.freeFrom);
    EXPECT_EQ(isoDate(it->freeTo), c.freeTo);
    EXPECT_EQ(joined(it->holidays), c.holidays);
    EXPECT_EQ(it->leaveDays(), day(c.last) - day(c.first) + 1);
    EXPECT_EQ(it->freeDays(), day(c.freeTo) - day(c.freeFrom) + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BridgeFound,
    ::testing::Values(
        BridgeCase{"Thursday holiday", "BY", 2027, "2027-05-07", "2027-05-07", "2027-05-06",
                   "2027-05-09", "Himmelfahrt"},
        BridgeCase{"Tuesday holiday", "", 2029, "2029-04-30", "2029-04-30", "2029-04-28",
                   "2029-05-01", "1.Mai"},
        BridgeCase{"Wednesday holiday, before", "", 2024, "2024-04-29", "2024-04-30", "2024-04-27",
                   "2024-05-01", "1.Mai"},
        BridgeCase{"Wednesday holiday, after", "", 2024, "2024-05-02", "2024-05-03", "2024-05-01",
                   "2024-05-05", "1.Mai"},
        BridgeCase{"two holidays in a week, before", "", 2029, "2029-12-24", "2029-12-24",
                   "2029-12-22", "2029-12-26", "1.Weihnachtstag, 2.Weihnachtstag"},
        BridgeCase{"two holidays in a week, after", "", 2029, "2029-12-27", "2029-12-28",
                   "2029-12-25", "2029-12-30", "1.Weihnachtstag, 2.Weihnachtstag"},
        BridgeCase{"New Year's Eve to New Year's Day", "", 2029, "2029-12-31", "2029-12-31",
                   "2029-12-29", "2030-01-01", "Neujahr"},
        BridgeCase{"into the next year", "", 2026, "2026-12-28", "2026-12-31", "2026-12-25",
                   "2027-01-03", "1.Weihnachtstag, 2.Weihnachtstag, Neujahr"},
        BridgeCase{"from the last year", "", 2018, "2018-01-02", "2018-01-05", "2017-12-30",
                   "2018-01-07", "Neujahr"},
        BridgeCase{"with the state's Epiphany", "BY", 2018, "2018-01-02", "2018-01-05",
                   "2017-12-30", "2018-01-07", "Neujahr, Hl. 3 Könige"},
        BridgeCase{"a state's own holiday", "BY", 2027, "2027-05-28", "2027-05-28", "2027-05-27",
                   "2027-05-30", "Fronleichnam"},
        BridgeCase{"the Assumption where it is a full holiday", "SL", 2024, "2024-08-16",
                   "2024-08-16", "2024-08-15", "2024-08-18", "Mariä Himmelf."},
        BridgeCase{"Reformation Day 2017 in all states", "", 2017, "2017-10-30", "2017-10-30",
                   "2017-10-28", "2017-10-31", "Reformationstag"},
        BridgeCase{"May Day that is also Ascension", "", 2008, "2008-05-02", "2008-05-02",
                   "2008-05-01", "2008-05-04", "1.Mai, Himmelfahrt"},
        BridgeCase{"Epiphany in Saxony-Anhalt from 1993", "ST", 1993, "1993-01-07", "1993-01-08",
                   "1993-01-06", "1993-01-10", "Hl. 3 Könige"},
        BridgeCase{"Repentance Day everywhere until 1994", "", 1994, "1994-11-14", "1994-11-15",
                   "1994-11-12", "1994-11-16", "Buß- und Bettag"},
        BridgeCase{"Vienna: the Monday before the Nationalfeiertag", "AT-9", 2027, "2027-10-25",
                   "2027-10-25", "2027-10-23", "2027-10-26", "Nationalfeiertag"},
        BridgeCase{"Vienna: from the Nationalfeiertag to Allerheiligen", "AT-9", 2027, "2027-10-27",
                   "2027-10-29", "2027-10-26", "2027-11-01", "Nationalfeiertag, Allerheiligen"},
        BridgeCase{"Zürich: the Friday after Auffahrt", "CH-ZH", 2027, "2027-05-07", "2027-05-07",
                   "2027-05-06", "2027-05-09", "Auffahrt"},
        BridgeCase{"Geneva: the Friday after the Genfer Bettag", "CH-GE", 2027, "2027-09-10",
                   "2027-09-10", "2027-09-09", "2027-09-12", "Genfer Bettag"}));

struct NoBridgeCase {
    const char* what;
    const char* state;
    int year;
    const char* date;  // a working day that is part of no bridge
};

std::ostream& operator<<(std::ostream& os, const NoBridgeCase& c) {
    return os << c.what;
}

class NoBridge : public ::testing::TestWithParam<NoBridgeCase> {};

TEST_P(NoBridge, OnThisDay) {
    const NoBridgeCase& c = GetParam();
    for (const Bridge& b : bridgeDays(c.year, scopeOf(c.state)))
        EXPECT_FALSE(b.first <= day(c.date) && day(c.date) <= b.last)
            << isoDate(b.first) << " – " << isoDate(b.last);
    EXPECT_FALSE(isBridge(YearPlan(c.year, stateOf(c.state), Layer::Bridges).roles(day(c.date))));
}

INSTANTIATE_TEST_SUITE_P(
    Table, NoBridge,
    ::testing::Values(NoBridgeCase{"a state without Corpus Christi", "NI", 2027, "2027-05-28"},
                      NoBridgeCase{"Corpus Christi is not nationwide", "", 2027, "2027-05-28"},
                      NoBridgeCase{"a partial holiday is a working day", "BY", 2024, "2024-08-16"},
                      NoBridgeCase{"an ordinary week", "BY", 2027, "2027-06-16"},
                      NoBridgeCase{"no day after 9999 to bridge to", "", 9999, "9999-12-31"},
                      NoBridgeCase{"Epiphany in Saxony-Anhalt not before 1993", "ST", 1992,
                                   "1992-01-07"}));

// Each country's bridges from its own first whole year of holidays: Germany 1991
// (the rules hold from 3 October 1990), Austria 1967, Switzerland 1994.
TEST(BridgeDays, FromEachCountrysOwnFirstYear) {
    EXPECT_TRUE(bridgeDays(1990, Scope::of(*areaFromCode("BY"))).empty());
    EXPECT_FALSE(bridgeDays(1991, Scope::of(*areaFromCode("BY"))).empty());
    EXPECT_TRUE(bridgeDays(1966, Scope::of(*areaFromCode("AT-9"))).empty());
    EXPECT_FALSE(bridgeDays(1967, Scope::of(*areaFromCode("AT-9"))).empty());
    EXPECT_FALSE(bridgeDays(1985, Scope::of(*areaFromCode("AT-9"))).empty());
    EXPECT_TRUE(bridgeDays(1993, Scope::of(*areaFromCode("CH-ZH"))).empty());
    EXPECT_FALSE(bridgeDays(1994, Scope::of(*areaFromCode("CH-ZH"))).empty());
    EXPECT_TRUE(bridgeDays(1, Scope::nationwide()).empty());
    EXPECT_THROW(bridgeDays(0, Scope::nationwide()), DateError);
    EXPECT_THROW(bridgeDays(10000, Scope::of(*areaFromCode("BY"))), DateError);
    struct Refused {
        const char* area;
        int year;
        const char* message;
    };
    for (const Refused& r : {
             Refused{"BY", 1990,
                     "Brückentage werden in Deutschland ab 1991 berechnet (die Feiertagsregeln "
                     "der Länder gelten seit dem 3.10.1990)"},
             Refused{"AT-9", 1966,
                     "Brückentage werden in Österreich ab 1967 berechnet (der Nationalfeiertag "
                     "ist seit 1967 ein Ruhetag)"},
             Refused{"CH-ZH", 1992,
                     "Brückentage werden in der Schweiz ab 1994 berechnet (der 1. August ist "
                     "seit 1994 ein Bundesfeiertag)"},
             Refused{"CH", 2200, "die Feiertage in der Schweiz sind nur bis 2199 bekannt"},
         }) {
        try {
            requireBridgeYear(*areaFromCode(r.area), r.year);
            ADD_FAILURE() << r.area << " " << r.year;
        } catch (const DateError& e) {
            EXPECT_STREQ(e.what(), r.message);
        }
    }
    EXPECT_NO_THROW(requireBridgeYear(*areaFromCode("AT-9"), 1985));
}

TEST(YearPlan, GivesEachDayItsRoles) {
    const YearPlan plan(2027, areaFromCode("BY"), Layer::Bridges);
    const auto roles = [&](const char* iso) { return plan.roles(day(iso)); };
    EXPECT_TRUE(roles("2027-05-06").has(DayRole::Holiday));
    EXPECT_TRUE(isBridge(roles("2027-05-07")));
    EXPECT_EQ(roles("2027-05-08"), DayRoles().with(DayRole::Saturday));
    EXPECT_EQ(roles("2027-08-16"), DayRoles());
    // A partial holiday on a Sunday: both, and a working day for most.
    EXPECT_EQ(textRole(roles("2027-08-15")), TextRole::PartialHoliday);
    EXPECT_TRUE(roles("2027-08-15").has(DayRole::Sunday));
    EXPECT_EQ(textRole(roles("2027-12-24")), TextRole::WorkingFeast);
    EXPECT_THROW(plan.roles(day("2028-01-01")), DateError);
    const YearPlan nationwide(2027, std::nullopt, Layer::Bridges);
    EXPECT_TRUE(nationwide.roles(day("2027-01-06")).has(DayRole::PartialHoliday));
    EXPECT_EQ(nationwide.days().where(dayOfYear(day("2027-01-06"))), "BW, BY, ST");
}

// A bridge worth taking (one day of leave, or at least 2.5 free days for each day of
// leave) gets the full mark, the others a light one: of May 2027's twelve bridge days
// in Bavaria (five runs) only the two single Fridays.
TEST(YearPlan, MarksBridgesByTheirWorth) {
    const YearPlan plan(2027, areaFromCode("BY"), Layer::Bridges);
    std::vector<std::string> full, light;
    for (DateSerial d = day("2027-05-01"); d <= day("2027-05-31"); ++d) {
        if (plan.roles(d).has(DayRole::Bridge)) full.push_back(isoDate(d));
        if (plan.roles(d).has(DayRole::BridgeLight)) light.push_back(isoDate(d));
        EXPECT_EQ(plan.bridgeOf(d) != nullptr, isBridge(plan.roles(d))) << isoDate(d);
    }
    EXPECT_EQ(full, (std::vector<std::string>{"2027-05-07", "2027-05-28"}));
    EXPECT_EQ(light.size(), 10U);
    // Exactly 2.5: two days of leave for five free days (7 and 8 January).
    EXPECT_TRUE(plan.roles(day("2027-01-07")).has(DayRole::Bridge));
    EXPECT_EQ(plan.bridgeOf(day("2027-01-08"))->first, day("2027-01-07"));
    EXPECT_TRUE(plan.roles(day("2027-05-04")).has(DayRole::BridgeLight));  // 3 for 6
}

}  // namespace
}  // namespace tagweiser
