// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calendar/calendar_year.hpp"
#include "calendar/date_text.hpp"
#include "date/iso8601.hpp"

namespace tagweiser {
namespace {

// Expected: an ISO date, "" for «cannot read», "error" for a day that does not exist.
struct TextCase {
    // Raw UTF-8 handed to readDate unchanged, so blanks, letter case and stray bytes in a row are
    // part of what is tested.
    const char* text;
    const char* expected;
    // Supplies what the text leaves out and is where steps such as «+10» start: «24.12.» takes its
    // year from here and becomes 2026-12-24. It must be a valid ISO date, because reading()
    // dereferences the parsed value unchecked.
    const char* selected = "2026-12-30";  // a Wednesday in ISO week 53
    // Kept apart from selected because «heute», «morgen» and the like count from today, and so
    // does the choice of century for a two-digit year. A row that moves only selected leaves these
    // on 2026-12-30.
    const char* today = "2026-12-30";
};

// GoogleTest finds this through the argument's namespace and uses it to print the parameter of a
// failing case. It leaves out today, so two rows differing only there print alike.
std::ostream& operator<<(std::ostream& os, const TextCase& c) {
    return os << "«" << c.text << "» from " << c.selected;
}

// Folds the three outcomes of readDate into one string, so that a single comparison covers them: a
// date, no value, or a DateError. An exception of another type is not caught here and fails the
// test.
std::string reading(const TextCase& c) {
    try {
        const auto d = readDate(c.text, *parseIsoDate(c.selected), *parseIsoDate(c.today));
        return d ? isoDate(*d) : "";
    } catch (const DateError&) {
        // The message is dropped here; the SaysWhy cases further down compare its wording.
        return "error";
    }
}

// An empty fixture that only carries the parameter type. The suites instantiated from it share the
// one test body below, so a new case needs just a new row.
class ReadsDate : public ::testing::TestWithParam<TextCase> {};

TEST_P(ReadsDate, AsAUserMeantIt) {
    // The left side is a std::string, so this compares characters; two const char* here would
    // compare addresses.
    EXPECT_EQ(reading(GetParam()), GetParam().expected);
}

// Separates «error» from unreadable: 31.04.2030 has the shape of a date but names no day, whereas
// a three-digit year or a dot after the year is no known shape. A day typed in full is never moved
// to a valid one. 29.2. without a year exists only because its row selects a day in 2024, a leap
// year.
INSTANTIATE_TEST_SUITE_P(
    Days, ReadsDate,
    ::testing::Values(TextCase{"24.12.2030", "2030-12-24"}, TextCase{"24.12.30", "2030-12-24"},
                      TextCase{" 24. 12. 30 ", "2030-12-24"}, TextCase{"24.12.", "2026-12-24"},
                      TextCase{"24.12", "2026-12-24"}, TextCase{"1.5.", "2026-05-01"},
                      TextCase{"2030-12-24", "2030-12-24"}, TextCase{"29.02.2028", "2028-02-29"},
                      TextCase{"29.02.2027", "error"},
                      TextCase{"29.2.", "2024-02-29", "2024-06-01"},
                      TextCase{"31.04.2030", "error"}, TextCase{"2025-02-29", "error"},
                      TextCase{"32.1.", "error"}, TextCase{"1.13.", "error"},
                      TextCase{"24.12.123", ""}, TextCase{"24.12.2030.", ""}));

// «Within 50 years of today»: the nearest year with those digits.
INSTANTIATE_TEST_SUITE_P(
    TwoDigitYears, ReadsDate,
    ::testing::Values(TextCase{"1.1.30", "2030-01-01"}, TextCase{"1.1.95", "1995-01-01"},
                      TextCase{"1.1.75", "2075-01-01"}, TextCase{"1.1.76", "1976-01-01"},
                      TextCase{"1.1.00", "2100-01-01", "2060-01-01", "2060-01-01"},
                      TextCase{"1.1.10", "2010-01-01", "2060-01-01", "2060-01-01"},
                      TextCase{"1.1.99", "1999-01-01", "2030-01-01", "2030-01-01"}));

// A text without a day keeps the selected day of the month, cut to the month's length: from 30
// December, «Februar» gives 28 February 2026 and «februar 2028» gives the 29th. A bare year keeps
// month and day in the same way, so 2027 from 29 February 2024 gives 28 February. In «maerz 31»
// the number is the year 2031, not a day.
INSTANTIATE_TEST_SUITE_P(
    MonthsAndYears, ReadsDate,
    ::testing::Values(TextCase{"12.2030", "2030-12-30"}, TextCase{"Dezember 2030", "2030-12-30"},
                      TextCase{"dez 2030", "2030-12-30"}, TextCase{"Dez. 2030", "2030-12-30"},
                      TextCase{"DEZEMBER", "2026-12-30"}, TextCase{"2030", "2030-12-30"},
                      TextCase{"Februar", "2026-02-28"}, TextCase{"februar 2028", "2028-02-29"},
                      TextCase{"2.2028", "2028-02-29"}, TextCase{"März 2031", "2031-03-30"},
                      TextCase{"maerz 31", "2031-03-30"}, TextCase{"Mrz 2031", "2031-03-30"},
                      TextCase{"sept 2030", "2030-09-30"},
                      TextCase{"2027", "2027-02-28", "2024-02-29"}, TextCase{"13.2030", "error"},
                      TextCase{"Dezember 20300", ""}, TextCase{"Dezemberr", ""}));

// A week reads as its Monday, whatever weekday is selected. Without a year it belongs to the ISO
// year of the selected day, which can differ from the calendar year at either end: «KW 1/30»
// starts on 31 December 2029. Week 53 is an error in 2027, which has 52 weeks, but valid in 2020
// and 2026.
INSTANTIATE_TEST_SUITE_P(
    Weeks, ReadsDate,
    ::testing::Values(TextCase{"KW 13", "2026-03-23"}, TextCase{"kw13/2030", "2030-03-25"},
                      TextCase{"KW 13/2030", "2030-03-25"}, TextCase{"KW13 2030", "2030-03-25"},
                      TextCase{"2030-W13", "2030-03-25"}, TextCase{"2030-w13", "2030-03-25"},
                      TextCase{"KW 53", "2026-12-28"}, TextCase{"KW 53/2020", "2020-12-28"},
                      TextCase{"KW 53/2027", "error"}, TextCase{"KW 0", "error"},
                      // 1 January 2027 lies in the 53rd week of 2026: week 1 of its ISO year
                      TextCase{"KW 1", "2025-12-29", "2027-01-01"},
                      TextCase{"KW 1", "2027-01-04", "2027-01-04"},
                      TextCase{"KW 1/30", "2029-12-31"}, TextCase{"KW", ""},
                      TextCase{"KW 123", ""}));

// Digits can belong to the name, as in «1. Advent», «Hl. 3 Könige» or «1.Mai», and must not be
// taken for the day or year of a date. Without a year the selected one counts, so «Ostern» is
// 2026-04-05. «Weihnachtsmann» guards against accepting a name by its beginning alone.
INSTANTIATE_TEST_SUITE_P(
    Feasts, ReadsDate,
    ::testing::Values(
        TextCase{"Ostern 2030", "2030-04-21"}, TextCase{"ostersonntag 2030", "2030-04-21"},
        TextCase{"Ostern", "2026-04-05"}, TextCase{"Pfingsten 2027", "2027-05-16"},
        TextCase{"Himmelfahrt 2008", "2008-05-01"},  // the day shows «1.Mai»
        TextCase{"1. Advent 2031", "2031-11-30"}, TextCase{"1.Advent 2031", "2031-11-30"},
        TextCase{"erster Advent 2031", "2031-11-30"},
        TextCase{"4. Advent 2023", "2023-12-24"},  // on Christmas Eve
        TextCase{"4. Advent 2031", "2031-12-21"}, TextCase{"Heiligabend 2030", "2030-12-24"},
        TextCase{"Fronleichnam 2027", "2027-05-27"}, TextCase{"Buß- und Bettag 2031", "2031-11-19"},
        TextCase{"buss- und bettag 31", "2031-11-19"},
        TextCase{"BUSS UND BETTAG 2031", "2031-11-19"},
        TextCase{"Mariä Himmelf. 2030", "2030-08-15"},
        TextCase{"Mariae Himmelfahrt 2030", "2030-08-15"},
        TextCase{"Hl. 3 Könige 2030", "2030-01-06"}, TextCase{"Reformationstag 1950", "1950-10-31"},
        TextCase{"1.Mai 2030", "2030-05-01"}, TextCase{"Dt.Einheit", "2026-10-03"},
        TextCase{"Rosenmontag 2027", "2027-02-08"},
        TextCase{"Ostern 2200", "error"},  // no Easter in the table
        TextCase{"Pfingstmontag 1581", "error"},
        // The fixed feasts in every year, also without an Easter.
        TextCase{"Heiligabend 2200", "2200-12-24"}, TextCase{"1. Advent 2200", "2200-11-30"},
        TextCase{"Silvester 9999", "9999-12-31"}, TextCase{"Allerheiligen 1000", "1000-11-01"},
        TextCase{"2. Weihnachtstag 1200", "1200-12-26"},
        // The Sundays before the 1st Advent.
        TextCase{"Totensonntag 2030", "2030-11-24"},
        TextCase{"Ewigkeitssonntag 2030", "2030-11-24"},
        TextCase{"Volkstrauertag 2030", "2030-11-17"}, TextCase{"Totensonntag 2023", "2023-11-26"},
        TextCase{"Weihnachtsmann", ""}));

// The names Austria and Switzerland give their days, and their own holidays.
INSTANTIATE_TEST_SUITE_P(
    AlpineNames, ReadsDate,
    ::testing::Values(
        TextCase{"Christtag 2027", "2027-12-25"}, TextCase{"Stefanitag 2027", "2027-12-26"},
        TextCase{"Stephanstag 2027", "2027-12-26"}, TextCase{"Auffahrt 2027", "2027-05-06"},
        TextCase{"Staatsfeiertag 2027", "2027-05-01"},
        TextCase{"Nationalfeiertag 2027", "2027-10-26"},
        TextCase{"Bundesfeiertag 2027", "2027-08-01"}, TextCase{"Berchtoldstag 2027", "2027-01-02"},
        TextCase{"Mariä Empfängnis 2027", "2027-12-08"},
        TextCase{"Mariae Empfaengnis 2027", "2027-12-08"}, TextCase{"Josefitag 2027", "2027-03-19"},
        TextCase{"Leopolditag 2027", "2027-11-15"}, TextCase{"Peter und Paul 2027", "2027-06-29"},
        TextCase{"Genfer Bettag 2027", "2027-09-09"},  // Thursday after 1st Sunday of September
        TextCase{"Bettagsmontag 2027", "2027-09-20"},  // Monday after the 3rd Sunday
        TextCase{"Näfelser Fahrt 2027", "2027-04-01"},
        TextCase{"Näfelser Fahrt 2026", "2026-04-09"},  // 2 April was Maundy Thursday
        TextCase{"Näfelser Fahrt 2200", "error"},       // after Easter, which 2200 lacks
        TextCase{"Genfer Bettag 2200", "2200-09-11"},
        TextCase{"Restauration der Republik 2027", "2027-12-31"},
        TextCase{"Fest der Unabhängigkeit 2027", "2027-06-23"},
        // The federal day of prayer, the third Sunday of September; «Bettag» alone
        // might as well mean Germany's Buß- und Bettag: said so.
        TextCase{"Eidgenössischer Bettag 2027", "2027-09-19"},
        TextCase{"Eidg. Bettag 2026", "2026-09-20"},
        TextCase{"Eidgenössischer Dank-, Buss- und Bettag 2030", "2030-09-15"},
        TextCase{"Bettag 2027", "error"}, TextCase{"Bundesfeier 2027", "2027-08-01"}));

// A name of two days names both with their dates.
TEST(DateNames, AnAmbiguousNameSaysWhichDaysItMayMean) {
    // Written out instead of EXPECT_THROW because the message itself is to be compared.
    try {
        readDate("Bettag 2027", encodeDate(2027, 1, 1), encodeDate(2027, 1, 1));
        // Reached when readDate returns at all, with or without a date; otherwise a missing
        // exception would let the test pass.
        ADD_FAILURE() << "read";
    } catch (const DateError& e) {
        // The dates are those of the year typed, 2027. The German day comes first although it is
        // the later one, so the order in the message is not by date.
        EXPECT_STREQ(e.what(),
                     "der Name ist mehrdeutig: Buß- und Bettag am 17.11.2027 oder Eidgenössischer "
                     "Dank-, Buss- und Bettag am 19.09.2027");
    }
}

// Every name a view prints can be typed back: each feast and holiday of every scope, in
// the short, the country's and the written-out form, reads as its own day.
TEST(DateNames, EveryShownNameReadsBackToItsDay) {
    // Both levels are needed, since the feasts of a day and the names shown for them are asked of
    // a CalendarYear built for one scope.
    std::vector<Scope> scopes;
    for (const Country c : kCountries) {
        scopes.push_back(Scope::nationwide(c));
        for (const State s : statesOf(c)) scopes.push_back(Scope::of(s));
    }
    for (const Scope scope : scopes) {
        // 2008 puts Ascension on 1 May, so two feasts share a day; in 2026 the Näfelser Fahrt
        // moves to 9 April, away from Maundy Thursday.
        for (const int year : {2008, 2017, 2026, 2027}) {
            const CalendarYear y(year, scope);
            for (int doy = 1; doy <= y.dayCount(); ++doy) {
                // A day without feasts adds no checks, and on a shared day each feast must lead
                // back to the same date.
                for (const Feast& f : y.feasts(doy)) {
                    for (const std::string_view name :
                         {tagweiser::name(f.kind), y.nameOf(f.kind), y.fullNameOf(f.kind)}) {
                        // The year is always written, so a name that ends in a number or contains
                        // one must still be told apart from it.
                        const std::string text = std::string(name) + " " + std::to_string(year);
                        const auto read = readDate(text, y.firstDay(), y.firstDay());
                        // An unread name shows up as a mismatch and the loop goes on. An ambiguous
                        // name would throw a DateError instead and end the test, so no printed
                        // name may have two meanings.
                        EXPECT_EQ(read ? isoDate(*read) : "", isoDate(y.dateAt(doy)))
                            << text << " in " << scope.area().code();
                    }
                }
            }
        }
    }
}

// Umlauts as a letter and a combining diaeresis, as some input methods send them.
INSTANTIATE_TEST_SUITE_P(CombiningMarks, ReadsDate,
                         ::testing::Values(TextCase{"Ma\xcc\x88rz 2030", "2030-03-30"},
                                           TextCase{"MA\xcc\x88RZ 2030", "2030-03-30"},
                                           TextCase{"Buss- und Bettag 2031", "2031-11-19"},
                                           TextCase{"Hl. 3 Ko\xcc\x88nige 2030", "2030-01-06"},
                                           TextCase{"\xcc\x88rz 2030", ""},
                                           TextCase{"Mx\xcc\x88rz 2030", ""}));

// Words count from today and steps from the selected day, which is why «heute» ignores the
// selected 2030-01-01. Month and year steps cut the day to the month's length: two months after 30
// December 2026 is 28 February 2027. A number too large to step by is an error with a known unit,
// but with an unknown one such as «Äpfel» the text is simply not read.
INSTANTIATE_TEST_SUITE_P(
    WordsAndSteps, ReadsDate,
    ::testing::Values(
        TextCase{"heute", "2026-12-30", "2030-01-01"},
        TextCase{"Morgen", "2026-12-31", "2030-01-01"}, TextCase{"gestern", "2026-12-29"},
        TextCase{"übermorgen", "2027-01-01"}, TextCase{"uebermorgen", "2027-01-01"},
        TextCase{"vorgestern", "2026-12-28"}, TextCase{"+10", "2027-01-09"},
        TextCase{"-3", "2026-12-27"}, TextCase{"+ 10 Tage", "2027-01-09"},
        TextCase{"+2 Wochen", "2027-01-13"}, TextCase{"-1 Monat", "2026-11-30"},
        TextCase{"+2 monate", "2027-02-28"}, TextCase{"+1 Jahr", "2025-02-28", "2024-02-29"},
        TextCase{"-1 Jahr", "2023-02-28", "2024-02-29"}, TextCase{"+1 Tag", "error", "9999-12-31"},
        TextCase{"morgen", "error", "9999-12-31", "9999-12-31"},
        TextCase{"-1 Monat", "error", "0001-01-15"}, TextCase{"+999999 Jahre", "error"},
        TextCase{"+9999999", "error"}, TextCase{"-999999", "error"},
        TextCase{"+99999999999999 Tage", "error"}, TextCase{"+99999999999999 Äpfel", ""},
        TextCase{"+1 Jahrhundert", ""}, TextCase{"+", ""}, TextCase{"++1", ""}));

// The byte rows are not valid UTF-8. In the last of them 0xC3 announces a second byte that never
// comes, so decoding must stop at the end of the text and must not fall back to plain «Ostern».
INSTANTIATE_TEST_SUITE_P(Junk, ReadsDate,
                         ::testing::Values(TextCase{"", ""}, TextCase{"   ", ""},
                                           TextCase{"abc", ""}, TextCase{"24/12/2030", ""},
                                           TextCase{"\xff\xfe", ""}, TextCase{"Ostern\xc3", ""},
                                           TextCase{"24.12.2030 abc", ""}));

struct WhyCase {
    const char* text;
    // The complete message, compared character by character, so any rewording in the reader has to
    // be repeated here.
    const char* reason;
    const char* selected = "2026-12-30";
};

std::ostream& operator<<(std::ostream& os, const WhyCase& c) {
    return os << "«" << c.text << "»";
}

// A fixture of its own, because a value-parameterised fixture is tied to one parameter type.
class SaysWhy : public ::testing::TestWithParam<WhyCase> {};

// A day that does not exist is refused with the reason, in German.
TEST_P(SaysWhy, ADayDoesNotExist) {
    const WhyCase& c = GetParam();
    // Serves as selected day and as today, so the one field also moves «morgen», which fails from
    // 9999-12-31.
    const DateSerial selected = *parseIsoDate(c.selected);
    try {
        readDate(c.text, selected, selected);
        ADD_FAILURE() << "read";
    } catch (const DateError& e) {
        EXPECT_STREQ(e.what(), c.reason);
    }
}

// The message shows the date as completed: «32.1.» is reported with the selected year 2026, and
// «13.2030» as the 1st of month 13 instead of the selected 30th. The year stands beside the
// month's name only for February, whose length depends on it. The Easter messages begin with the
// feast and year, and «Auffahrt» keeps the Swiss name that was typed.
INSTANTIATE_TEST_SUITE_P(
    Reasons, SaysWhy,
    ::testing::Values(
        WhyCase{"31.04.2030", "den 31.04.2030 gibt es nicht (der April hat 30 Tage)"},
        WhyCase{"2030-02-30", "den 30.02.2030 gibt es nicht (der Februar 2030 hat 28 Tage)"},
        WhyCase{"29.2.2100", "den 29.02.2100 gibt es nicht (der Februar 2100 hat 28 Tage)"},
        WhyCase{"32.1.", "den 32.01.2026 gibt es nicht (der Januar hat 31 Tage)"},
        WhyCase{"1.13.", "den 01.13.2026 gibt es nicht (ein Jahr hat 12 Monate)"},
        WhyCase{"0000-01-01", "das Jahr 0 liegt außerhalb des Kalenders (1 bis 9999)"},
        WhyCase{"13.2030", "den 01.13.2030 gibt es nicht (ein Jahr hat 12 Monate)"},
        WhyCase{"KW 53/2027", "2027 hat keine KW 53"},
        WhyCase{"KW 0", "eine KW 0 gibt es nicht (die Wochen zählen ab 1)"},
        WhyCase{"+9999999", "der Tag liegt außerhalb des Kalenders (01.01.0001 bis 31.12.9999)"},
        WhyCase{"-999999", "der Tag liegt außerhalb des Kalenders (01.01.0001 bis 31.12.9999)"},
        WhyCase{"morgen", "der Tag liegt außerhalb des Kalenders (01.01.0001 bis 31.12.9999)",
                "9999-12-31"},
        WhyCase{"Ostern 2200",
                "Ostersonntag 2200: Ostern wird nur für die Jahre 1582 bis 2199 "
                "berechnet"},
        WhyCase{"Pfingstmontag 1581",
                "Pfingstmontag 1581: Ostern wird nur für die Jahre 1582 bis 2199 berechnet"},
        WhyCase{"Auffahrt 2200",
                "Auffahrt 2200: Ostern wird nur für die Jahre 1582 bis 2199 berechnet"},
        WhyCase{"Ostermontag 1581",
                "Ostermontag 1581: Ostern wird nur für die Jahre 1582 bis 2199 berechnet"}));

// A plain test that does not use the fixture above. The parameterised suites are registered with
// their prefix, as in Days/ReadsDate, so the shared name does not collide.
TEST(ReadsDate, VeryLongInputIsNoDate) {
    const std::string spaces(100000, ' ');
    // The date at the end would be readable with a few blanks before it; here the sheer length
    // makes the text no date.
    EXPECT_FALSE(readDate(spaces + "24.12.2030", 46386, 46386));
    EXPECT_FALSE(readDate(std::string(100000, '1'), 46386, 46386));
    // «+» with fourteen digits is refused with an error, but 5000 digits give no value at all. A
    // DateError thrown here would fail the test.
    std::string longStep = "+";
    longStep.append(5000, '9');
    EXPECT_FALSE(readDate(longStep, 46386, 46386));
}

}  // namespace
}  // namespace tagweiser
