// SPDX-License-Identifier: GPL-3.0-or-later
// The public holidays of Austria's Länder and Switzerland's cantons against tables
// written from their laws (docs/holidays.md names each law).
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "calendar/calendar_year.hpp"
#include "date/civil_date.hpp"
#include "tests/support/areas.hpp"

namespace tagweiser {
namespace {

// Every holiday of the year as «dd.mm», a partial one marked «P»: «01.01 P02.01 …».
std::string holidaysOf(const char* code, int y) {
    const auto area = areaFromCode(code);
    if (!area) return "unknown code";
    const CalendarYear year(y, Scope::of(*area));
    std::string out;
    for (int doy = 1; doy <= year.dayCount(); ++doy) {
        const Holiday h = year.holiday(doy);
        if (h != Holiday::Yes && h != Holiday::Partly) continue;
        const YearMonthDay d = decodeDate(year.dateAt(doy));
        char text[8];
        std::snprintf(text, sizeof text, "%s%02d.%02d", h == Holiday::Partly ? "P" : "", d.day,
                      d.month);
        if (!out.empty()) out += ' ';
        out += text;
    }
    return out;
}

struct Law {
    const char* codes;  // the areas with this list, «CH-BL CH-BS»
    int year;
    const char* holidays;
};

std::ostream& operator<<(std::ostream& os, const Law& l) {
    return os << l.codes << " " << l.year;
}

class AlpineHolidays : public ::testing::TestWithParam<Law> {};

TEST_P(AlpineHolidays, AreWhatTheLawSays) {
    std::istringstream codes(GetParam().codes);
    for (std::string code; codes >> code;)
        EXPECT_EQ(holidaysOf(code.c_str(), GetParam().year), GetParam().holidays) << code;
}

// 2027: Easter on 28 March, 1 January a Friday, Christmas a Saturday.  Austria's
// thirteen days with each Land's patron.
INSTANTIATE_TEST_SUITE_P(
    Austria, AlpineHolidays,
    ::testing::Values(
        // The whole country: the patrons' days of some Länder are partial.
        Law{"AT", 2027,
            "01.01 06.01 P19.03 29.03 01.05 P04.05 06.05 17.05 27.05 15.08 P24.09 P10.10 26.10 "
            "01.11 P11.11 P15.11 08.12 25.12 26.12"},
        Law{"AT-1", 2027,
            "01.01 06.01 29.03 01.05 06.05 17.05 27.05 15.08 26.10 01.11 P11.11 08.12 25.12 "
            "26.12"},
        Law{"AT-2", 2027,
            "01.01 06.01 P19.03 29.03 01.05 06.05 17.05 27.05 15.08 P10.10 26.10 01.11 08.12 "
            "25.12 26.12"},
        Law{"AT-3 AT-9", 2027,
            "01.01 06.01 29.03 01.05 06.05 17.05 27.05 15.08 26.10 01.11 P15.11 08.12 25.12 "
            "26.12"},
        Law{"AT-4", 2027,
            "01.01 06.01 29.03 01.05 P04.05 06.05 17.05 27.05 15.08 26.10 01.11 08.12 25.12 "
            "26.12"},
        Law{"AT-5", 2027,
            "01.01 06.01 29.03 01.05 06.05 17.05 27.05 15.08 P24.09 26.10 01.11 08.12 25.12 "
            "26.12"},
        Law{"AT-6 AT-7 AT-8", 2027,
            "01.01 06.01 P19.03 29.03 01.05 06.05 17.05 27.05 15.08 26.10 01.11 08.12 25.12 "
            "26.12"},
        // Good Friday for the members of some churches until 2018 (Easter 2018: 1 April).
        Law{"AT-9", 2018,
            "01.01 06.01 P30.03 02.04 01.05 10.05 21.05 31.05 15.08 26.10 01.11 P15.11 08.12 "
            "25.12 26.12"},
        // Upper Austria's patron for its schools was Leopold until the school year
        // 2003/04, Florian from 2004/05: neither on 4 May nor on 15 November 2004 (Easter
        // 2003: 20 April, 2004: 11 April, 2005: 27 March).
        Law{"AT-4", 2003,
            "01.01 06.01 P18.04 21.04 01.05 29.05 09.06 19.06 15.08 26.10 01.11 P15.11 08.12 "
            "25.12 26.12"},
        Law{"AT-4", 2004,
            "01.01 06.01 P09.04 12.04 01.05 20.05 31.05 10.06 15.08 26.10 01.11 08.12 25.12 "
            "26.12"},
        Law{"AT-4", 2005,
            "01.01 06.01 P25.03 28.03 01.05 P04.05 05.05 16.05 26.05 15.08 26.10 01.11 08.12 "
            "25.12 26.12"},
        // Before 1967 the program knows nothing.
        Law{"AT-9", 1966, ""}));

// The dates of 2027: Good Friday 26.03, Easter Monday 29.03, the Näfelser Fahrt 01.04,
// Ascension 06.05, Whit Monday 17.05, Corpus Christi 27.05, the Genfer Bettag 09.09,
// the Bettagsmontag 20.09.
INSTANTIATE_TEST_SUITE_P(
    Switzerland, AlpineHolidays,
    ::testing::Values(
        Law{"CH-AG", 2027,
            "01.01 P02.01 26.03 P29.03 06.05 P17.05 P27.05 01.08 P15.08 P01.11 P08.12 25.12 "
            "P26.12"},
        Law{"CH-AI", 2027,
            "01.01 26.03 29.03 06.05 17.05 27.05 01.08 15.08 P22.09 01.11 08.12 25.12 26.12"},
        Law{"CH-AR", 2027, "01.01 26.03 29.03 06.05 17.05 01.08 25.12 26.12"},
        Law{"CH-BE", 2027, "01.01 02.01 26.03 29.03 06.05 17.05 01.08 25.12 26.12"},
        Law{"CH-BL CH-BS", 2027, "01.01 26.03 29.03 01.05 06.05 17.05 01.08 25.12 26.12"},
        Law{"CH-FR", 2027,
            "01.01 P02.01 26.03 P29.03 06.05 P17.05 P27.05 01.08 P15.08 P01.11 P08.12 25.12 "
            "P26.12"},
        Law{"CH-GE", 2027, "01.01 26.03 29.03 06.05 17.05 01.08 09.09 25.12 31.12"},
        // Glarus's Ruhetagsgesetz of 2012 has no Berchtoldstag.
        Law{"CH-GL", 2027, "01.01 26.03 29.03 01.04 06.05 17.05 01.08 01.11 25.12 26.12"},
        Law{"CH-GR", 2027,
            "01.01 P06.01 P19.03 26.03 29.03 06.05 17.05 P27.05 P29.06 01.08 P15.08 P01.11 "
            "P08.12 25.12 26.12"},
        Law{"CH-JU", 2027,
            "01.01 02.01 26.03 29.03 01.05 06.05 17.05 27.05 23.06 01.08 15.08 01.11 25.12"},
        Law{"CH-LU", 2027, "01.01 P19.03 26.03 06.05 27.05 01.08 15.08 01.11 08.12 25.12 26.12"},
        Law{"CH-NE", 2027, "01.01 01.03 26.03 01.05 06.05 P27.05 01.08 25.12"},
        // Nidwalden's Ruhetagsgesetz of 2005, Art. 2: no Easter or Whit Monday, no
        // Stephanstag.
        Law{"CH-NW", 2027, "01.01 19.03 26.03 06.05 27.05 01.08 15.08 01.11 08.12 25.12"},
        Law{"CH-OW", 2027, "01.01 26.03 06.05 27.05 01.08 15.08 25.09 01.11 08.12 25.12"},
        Law{"CH-SG", 2027, "01.01 26.03 29.03 06.05 17.05 01.08 01.11 25.12 26.12"},
        // In Schaffhausen the Berchtoldstag is a working day by law.
        Law{"CH-SH", 2027, "01.01 26.03 29.03 01.05 06.05 17.05 01.08 25.12 26.12"},
        Law{"CH-TG", 2027, "01.01 02.01 26.03 29.03 01.05 06.05 17.05 01.08 25.12 26.12"},
        Law{"CH-SO", 2027, "01.01 26.03 P01.05 06.05 P27.05 01.08 P15.08 P01.11 25.12"},
        Law{"CH-TI", 2027,
            "01.01 06.01 19.03 29.03 01.05 06.05 17.05 27.05 29.06 01.08 15.08 01.11 08.12 "
            "25.12 26.12"},
        Law{"CH-UR CH-SZ", 2027,
            "01.01 06.01 19.03 26.03 29.03 06.05 17.05 27.05 01.08 15.08 01.11 08.12 25.12 "
            "26.12"},
        Law{"CH-VD", 2027, "01.01 02.01 26.03 29.03 06.05 17.05 01.08 20.09 25.12"},
        Law{"CH-VS", 2027, "01.01 19.03 06.05 27.05 01.08 15.08 01.11 08.12 25.12"},
        // Zug's Ruhetags- und Ladenöffnungsgesetz § 1: no Berchtoldstag, Easter or Whit
        // Monday, no Stephanstag.
        Law{"CH-ZG", 2027, "01.01 26.03 06.05 27.05 01.08 15.08 01.11 08.12 25.12"},
        Law{"CH-ZH", 2027, "01.01 26.03 29.03 01.05 06.05 17.05 01.08 25.12 26.12"},
        // The whole country: the four days every canton keeps.
        Law{"CH", 2027,
            "01.01 P02.01 P06.01 P01.03 P19.03 P26.03 P29.03 P01.04 P01.05 06.05 P17.05 P27.05 "
            "P23.06 P29.06 01.08 P15.08 P09.09 P20.09 P22.09 P25.09 P01.11 P08.12 25.12 P26.12 "
            "P31.12"},
        // The Näfelser Fahrt a week later when the first Thursday of April is Maundy
        // Thursday (Easter 2023: 9 April).
        Law{"CH-GL", 2023, "01.01 07.04 10.04 13.04 18.05 29.05 01.08 01.11 25.12 26.12"},
        // Neuchâtel: 2 January after a Sunday New Year (2023), 26 December after a Sunday
        // Christmas (2022, Easter on 17 April).
        Law{"CH-NE", 2023, "01.01 02.01 01.03 07.04 01.05 18.05 P08.06 01.08 25.12"},
        Law{"CH-NE", 2022, "01.01 01.03 15.04 01.05 26.05 P16.06 01.08 25.12 26.12"},
        // Appenzell Innerrhoden: no Saint Stephen's Day when it would make three days of
        // rest in a row, after a Monday Christmas (2028, Easter on 16 April) or a Friday
        // one (2020, Easter on 12 April).
        Law{"CH-AI", 2028,
            "01.01 14.04 17.04 25.05 05.06 15.06 01.08 15.08 P22.09 01.11 08.12 25.12"},
        Law{"CH-AI", 2020,
            "01.01 10.04 13.04 21.05 01.06 11.06 01.08 15.08 P22.09 01.11 08.12 25.12"},
        // Appenzell Ausserrhoden the same.
        Law{"CH-AR", 2028, "01.01 14.04 17.04 25.05 05.06 01.08 25.12"},
        Law{"CH-AR", 2020, "01.01 10.04 13.04 21.05 01.06 01.08 25.12"},
        // The Genfer Bettag when 1 September is a Sunday (2024: the 5th) and the
        // Bettagsmontag (2024: the 16th).
        Law{"CH-GE", 2024, "01.01 29.03 01.04 09.05 20.05 01.08 05.09 25.12 31.12"},
        Law{"CH-VD", 2024, "01.01 02.01 29.03 01.04 09.05 20.05 01.08 16.09 25.12"},
        // Before 1994 the program knows nothing.
        Law{"CH-ZH", 1993, ""}));

std::string nameOn(const char* code, int y, int m, int d) {
    const CalendarYear year(y, Scope::of(*areaFromCode(code)));
    return std::string(year.nameOf(year.kind(year.dayIndex(encodeDate(y, m, d)))));
}

// The names each country uses; Austria and Switzerland have no German Unity Day.
TEST(AlpineHolidays, CarryTheirCountrysNames) {
    EXPECT_EQ(nameOn("AT-9", 2027, 12, 25), "Christtag");
    EXPECT_EQ(nameOn("AT-9", 2027, 12, 26), "Stefanitag");
    EXPECT_EQ(nameOn("AT", 2027, 5, 1), "Staatsfeiertag");
    EXPECT_EQ(nameOn("AT-9", 2027, 10, 26), "Nationalfeiertag");
    EXPECT_EQ(nameOn("AT-9", 2027, 11, 15), "Leopolditag");
    EXPECT_EQ(nameOn("CH-ZH", 2027, 5, 6), "Auffahrt");
    EXPECT_EQ(nameOn("CH-ZH", 2027, 8, 1), "Bundesfeiertag");
    EXPECT_EQ(nameOn("CH-ZH", 2027, 12, 26), "Stephanstag");
    EXPECT_EQ(nameOn("CH-GL", 2027, 4, 1), "Näfelser Fahrt");
    EXPECT_EQ(nameOn("CH-GE", 2027, 9, 9), "Genfer Bettag");
    EXPECT_EQ(nameOn("CH-GE", 2027, 12, 31), "Restauration der Republik");
    EXPECT_EQ(nameOn("CH-JU", 2027, 6, 23), "Fest der Unabhängigkeit");
    // The federal day of prayer is named on its Sunday in every canton, and stays a
    // Sunday; Germany's and Austria's third Sunday of September is a plain Sunday.
    for (const State s : statesOf(test::country("CH"))) {
        const CalendarYear year(2027, Scope::of(s));
        const int doy = year.dayIndex(encodeDate(2027, 9, 19));
        EXPECT_EQ(year.kind(doy), DayKind::FederalFastDay) << code(s);
        EXPECT_EQ(year.holiday(doy), Holiday::No) << code(s);
        EXPECT_TRUE(year.isFree(doy));
    }
    EXPECT_EQ(nameOn("CH", 2027, 9, 19), "Eidg. Bettag");
    EXPECT_EQ(nameOn("BY", 2027, 9, 19), "Sonntag");
    EXPECT_EQ(nameOn("AT-9", 2027, 9, 19), "Sonntag");
    for (const char* code : {"AT-9", "CH-ZH", "CH", "AT"}) {
        const CalendarYear year(2026, Scope::of(*areaFromCode(code)));
        const int doy = year.dayIndex(encodeDate(2026, 10, 3));  // a Saturday
        EXPECT_EQ(year.kind(doy), DayKind::None) << code;
        EXPECT_TRUE(year.feasts(doy).empty()) << code;
    }
    // Germany's states keep their names.
    EXPECT_EQ(nameOn("BY", 2027, 12, 25), "1.Weihnachtstag");
    EXPECT_EQ(nameOn("BY", 2027, 10, 3), "Dt.Einheit");
}

// Where a partial day holds, by the state's own text or, for the whole country, the
// codes of the states that keep it.
TEST(AlpineHolidays, SayWhereAPartialDayHolds) {
    const CalendarYear wien(2018, Scope::of(test::state("AT-9")));
    EXPECT_EQ(wien.where(wien.dayIndex(encodeDate(2018, 3, 30))),
              "nur für Angehörige der evangelischen Kirchen A.B. und H.B., der Altkatholischen "
              "und der Evangelisch-methodistischen Kirche");
    EXPECT_EQ(wien.where(wien.dayIndex(encodeDate(2018, 11, 15))),
              "nur für Schulen und Landesbedienstete");
    const CalendarYear austria(2027, Scope::nationwide(test::country("AT")));
    EXPECT_EQ(austria.where(austria.dayIndex(encodeDate(2027, 11, 15))), "AT-3, AT-9");
    EXPECT_EQ(austria.where(austria.dayIndex(encodeDate(2027, 3, 19))), "AT-2, AT-6, AT-7, AT-8");
    const CalendarYear swiss(2027, Scope::nationwide(test::country("CH")));
    EXPECT_EQ(swiss.where(swiss.dayIndex(encodeDate(2027, 3, 26))),
              "CH-AG, CH-AI, CH-AR, CH-BE, CH-BL, CH-BS, CH-FR, CH-GE, CH-GL, CH-GR, CH-JU, "
              "CH-LU, CH-NE, CH-NW, CH-OW, CH-SG, CH-SH, CH-SO, CH-SZ, CH-TG, CH-UR, CH-VD, "
              "CH-ZG, CH-ZH");
    const CalendarYear solothurn(2027, Scope::of(test::state("CH-SO")));
    EXPECT_EQ(solothurn.where(solothurn.dayIndex(encodeDate(2027, 5, 1))), "nur nachmittags");
}

}  // namespace
}  // namespace tagweiser
