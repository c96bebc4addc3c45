// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/school_holidays.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calendar/ics_import.hpp"
#include "date/iso8601.hpp"
#include "tests/support/areas.hpp"

namespace tagweiser {
namespace {

// Feeds iCalendar text, a semicolon table and the Austrian rules through their readers and checks
// the SchoolHolidays that come back. described turns the spans into text, so one comparison covers
// dates, order, name and source, while knownFrom and knownTo are checked apart from it. calendar
// wraps bare events in a calendar, and the line numbers expected for broken files count on the
// header it writes. The later tests merge an import into known holidays and look for single rows
// in the Austrian result.
DateSerial d(int y, int m, int day) {
    return encodeDate(y, m, day);
}

// «2024-07-01..2024-08-09 Sommerferien» for every span, to compare in one piece.
std::vector<std::string> described(const SchoolHolidays& h) {
    std::vector<std::string> lines;
    // Keeps the order of h.spans, so the comparisons also fail when the right spans come in the
    // wrong order.
    for (const SchoolSpan& s : h.spans)
        lines.push_back(isoDate(s.first) + ".." + isoDate(s.last) + " " + s.name + " [" + s.source +
                        "]");
    return lines;
}

std::string calendar(const std::string& events, const std::string& nl = "\r\n") {
    std::string text = "BEGIN:VCALENDAR" + nl + "VERSION:2.0" + nl + "PRODID:-//Test//DE" + nl;
    for (std::size_t at = 0; at < events.size();) {
        const std::size_t end = events.find('\n', at);
        // For the last line end is npos; the count is then larger than what is left, and substr
        // stops at the end of the text.
        text += events.substr(at, end - at) + nl;
        // A closing \n in events adds no blank line, because end + 1 is then the size and the loop
        // ends.
        at = end == std::string::npos ? events.size() : end + 1;
    }
    return text + "END:VCALENDAR" + nl;
}

// spans is in date order, which need not be the order of the events: the case with a DURATION has
// its May event first and its April event second.
struct GoodFile {
    const char* what;
    std::string text;
    // A yearly rule gives one entry per occurrence. COUNT includes the first one and UNTIL
    // includes its own day. A 29 February left out in a common year does not use up COUNT, so
    // COUNT=2 from 2024 gives 2024 and 2028.
    std::vector<std::string> spans;
};
void PrintTo(const GoodFile& c, std::ostream* os) {
    *os << c.what;
}
class IcsImport : public ::testing::TestWithParam<GoodFile> {};
// The second argument comes back as the source in brackets. An X-TAGWEISER-SOURCE line takes its
// place, and in the case with two calendars it holds for the spans of the second one too.
TEST_P(IcsImport, ReadsTheAllDayEvents) {
    EXPECT_EQ(GetParam().spans, described(readIcsSpans(GetParam().text, "ferien.ics")));
}
// DTEND is exclusive: 20240810 makes 9 August the last day, and P2W from 14 April ends on 27
// April. UTC times are moved to local time before the day is taken, so 30 June 22:00Z is midnight
// on 1 July in summer, and 22 December 23:00Z is midnight on 23 December in winter. An end at
// 23:59 keeps its own day, here 6 January. An event from 08:00 to 12:00 gives no span, and a
// missing SUMMARY becomes Schulferien.
INSTANTIATE_TEST_SUITE_P(
    Files, IcsImport,
    ::testing::Values(
        GoodFile{"DTEND is the day after the last",
                 calendar("BEGIN:VEVENT\nDTSTART;VALUE=DATE:20240701\nDTEND;VALUE=DATE:"
                          "20240810\nSUMMARY:Sommerferien\nEND:VEVENT"),
                 {"2024-07-01..2024-08-09 Sommerferien [ferien.ics]"}},
        GoodFile{"LF, a byte order mark, folded lines, escapes, lower case",
                 "\xEF\xBB\xBF" +
                     calendar("begin:vevent\ndtstart;value=date:20241028\ndtend;value=date:"
                              "20241102\nsummary:Herbst\\, \n Allerheiligen\\; Reformation\n"
                              "end:vevent",
                              "\n"),
                 {"2024-10-28..2024-11-01 Herbst, Allerheiligen; Reformation [ferien.ics]"}},
        GoodFile{"no DTEND: one day; DURATION of weeks; no SUMMARY",
                 calendar("BEGIN:VEVENT\nDTSTART;VALUE=DATE:20250502\nSUMMARY:Brückentag\n"
                          "END:VEVENT\nBEGIN:VEVENT\nDTSTART;VALUE=DATE:20250414\nDURATION:"
                          "P2W\nEND:VEVENT"),
                 {"2025-04-14..2025-04-27 Schulferien [ferien.ics]",
                  "2025-05-02..2025-05-02 Brückentag [ferien.ics]"}},
        GoodFile{"date-times at midnight with a zone; an appointment passed over",
                 calendar("BEGIN:VEVENT\nDTSTART;TZID=Europe/Zurich:20241221T000000\n"
                          "DTEND;TZID=Europe/Zurich:20250106T000000\nSUMMARY:"
                          "Weihnachtsferien\nEND:VEVENT\nBEGIN:VEVENT\nDTSTART;TZID=Europe/"
                          "Zurich:20250110T080000\nDTEND;TZID=Europe/Zurich:20250110T120000\n"
                          "SUMMARY:Elternabend\nEND:VEVENT"),
                 {"2024-12-21..2025-01-05 Weihnachtsferien [ferien.ics]"}},
        GoodFile{"UTC in Central European time, summer and winter; an end at 23:59",
                 calendar("BEGIN:VEVENT\nDTSTART:20240630T220000Z\nDTEND:20240816T220000Z\n"
                          "SUMMARY:Sommer\nEND:VEVENT\nBEGIN:VEVENT\nDTSTART:20241222T230000Z"
                          "\nDTEND;TZID=Europe/Vienna:20250106T235900\nSUMMARY:Winter\n"
                          "END:VEVENT"),
                 {"2024-07-01..2024-08-16 Sommer [ferien.ics]",
                  "2024-12-23..2025-01-06 Winter [ferien.ics]"}},
        GoodFile{"yearly rules with COUNT and UNTIL; an alarm's lines stay its own",
                 calendar("BEGIN:VEVENT\nDTSTART;VALUE=DATE:20241224\nDTEND;VALUE=DATE:"
                          "20250107\nRRULE:FREQ=YEARLY;COUNT=2\nSUMMARY:Weihnachten\nBEGIN:"
                          "VALARM\nACTION:DISPLAY\nSUMMARY:Erinnerung\nTRIGGER:-P1D\nEND:"
                          "VALARM\nEND:VEVENT\nBEGIN:VEVENT\nDTSTART;VALUE=DATE:20230301\n"
                          "RRULE:FREQ=YEARLY;UNTIL=20250301T000000Z\nSUMMARY:Fasnacht\n"
                          "END:VEVENT"),
                 {"2023-03-01..2023-03-01 Fasnacht [ferien.ics]",
                  "2024-03-01..2024-03-01 Fasnacht [ferien.ics]",
                  "2024-12-24..2025-01-06 Weihnachten [ferien.ics]",
                  "2025-03-01..2025-03-01 Fasnacht [ferien.ics]",
                  "2025-12-24..2026-01-06 Weihnachten [ferien.ics]"}},
        GoodFile{"29 February repeats in leap years only",
                 calendar("BEGIN:VEVENT\nDTSTART;VALUE=DATE:20240229\nRRULE:FREQ=YEARLY;"
                          "COUNT=2\nSUMMARY:Schalttag\nEND:VEVENT"),
                 {"2024-02-29..2024-02-29 Schalttag [ferien.ics]",
                  "2028-02-29..2028-02-29 Schalttag [ferien.ics]"}},
        GoodFile{"two calendars one after the other; the copy's own source",
                 calendar("X-TAGWEISER-SOURCE:zuerich.ics\nBEGIN:VEVENT\nDTSTART;VALUE=DATE:"
                          "20250405\nDTEND;VALUE=DATE:20250422\nSUMMARY:Frühlingsferien\n"
                          "END:VEVENT") +
                     calendar("BEGIN:VEVENT\nDTSTART;VALUE=DATE:20251004\nDTEND;VALUE=DATE:"
                              "20251020\nSUMMARY:Herbstferien\nEND:VEVENT"),
                 {"2025-04-05..2025-04-21 Frühlingsferien [zuerich.ics]",
                  "2025-10-04..2025-10-19 Herbstferien [zuerich.ics]"}}));

TEST(IcsImportKnown, CoversTheSchoolYearsOfItsSpans) {
    const SchoolHolidays h = readIcsSpans(
        calendar("BEGIN:VEVENT\nDTSTART;VALUE=DATE:20241012\nDTEND;VALUE=DATE:20241028\n"
                 "END:VEVENT\nBEGIN:VEVENT\nDTSTART;VALUE=DATE:20250705\nDTEND;VALUE=DATE:"
                 "20250818\nEND:VEVENT"),
        "f.ics");
    // The bounds are widened to whole school years, 1 September to 31 August: the first span
    // starts on 12 October 2024 and the last ends on 17 August 2025, which both belong to 2024/25.
    EXPECT_EQ(d(2024, 9, 1), h.knownFrom);
    EXPECT_EQ(d(2025, 8, 31), h.knownTo);
}

// line counts from 1 in the whole text, header included; 0 stands for a fault of the file as a
// whole, such as a wrong beginning or no all-day event.
struct BrokenFile {
    const char* what;
    std::string text;
    int line;
    std::string reason;
};
void PrintTo(const BrokenFile& c, std::ostream* os) {
    *os << c.what;
}
class IcsImportRefuses : public ::testing::TestWithParam<BrokenFile> {};
TEST_P(IcsImportRefuses, NamesTheLine) {
    try {
        readIcsSpans(GetParam().text, "f.ics");
        FAIL() << "read";
    } catch (const IcsImportError& e) {
        // what() holds the bare reason; the file name and the line are put in front by
        // icsImportErrorText.
        EXPECT_EQ(GetParam().line, e.line());
        EXPECT_EQ(GetParam().reason, e.what());
    }
}
const std::string kEvent = "BEGIN:VEVENT\nDTSTART;VALUE=DATE:20250101\nEND:VEVENT";
INSTANTIATE_TEST_SUITE_P(
    Files, IcsImportRefuses,
    ::testing::Values(
        BrokenFile{"empty", "", 0,
                   "ist keine iCalendar-Datei (sie beginnt nicht mit BEGIN:VCALENDAR)"},
        BrokenFile{"a table", "Land;Erster Tag\nBY;2025-01-01\n", 0,
                   "ist keine iCalendar-Datei (sie beginnt nicht mit BEGIN:VCALENDAR)"},
        BrokenFile{"a line without a colon",
                   calendar("BEGIN:VEVENT\nDTSTART;VALUE=DATE:20250101\nSUMMARY Ferien\n"
                            "END:VEVENT"),
                   6, "die Zeile ist nicht lesbar"},
        BrokenFile{"an open quote",
                   calendar("BEGIN:VEVENT\nDTSTART;TZID=\"Europe:20250101\n"
                            "END:VEVENT"),
                   5, "die Zeile ist nicht lesbar"},
        BrokenFile{"a day that does not exist",
                   calendar("BEGIN:VEVENT\nDTSTART;VALUE=DATE:20250230\nEND:VEVENT"), 5,
                   "DTSTART ist kein gültiges Datum"},
        BrokenFile{"DTEND before DTSTART",
                   calendar("BEGIN:VEVENT\nDTSTART;VALUE=DATE:20250110\nDTEND;VALUE=DATE:"
                            "20250105\nEND:VEVENT"),
                   6, "DTEND liegt vor DTSTART"},
        BrokenFile{"no DTSTART", calendar("BEGIN:VEVENT\nSUMMARY:Ferien\nEND:VEVENT"), 4,
                   "der Termin hat kein DTSTART"},
        BrokenFile{"a rule without an end",
                   calendar("BEGIN:VEVENT\nDTSTART;VALUE=DATE:20250101\nRRULE:FREQ=YEARLY\n"
                            "END:VEVENT"),
                   6, "eine Wiederholung ohne Ende (COUNT oder UNTIL) wird nicht gelesen"},
        BrokenFile{"a weekly rule",
                   calendar("BEGIN:VEVENT\nDTSTART;VALUE=DATE:20250101\nRRULE:FREQ=WEEKLY;"
                            "COUNT=3\nEND:VEVENT"),
                   6, "nur jährliche Wiederholungen werden gelesen"},
        BrokenFile{"an event that does not end",
                   "BEGIN:VCALENDAR\nBEGIN:VEVENT\nDTSTART;VALUE=DATE:20250101\n"
                   "END:VCALENDAR\n",
                   4, "der Termin ab Zeile 2 endet nicht"},
        BrokenFile{"cut off", "BEGIN:VCALENDAR\n" + kEvent + "\n", 4, "END:VCALENDAR fehlt"},
        BrokenFile{"appointments only",
                   calendar("BEGIN:VEVENT\nDTSTART:20250110T080000\nDTEND:20250110T090000\n"
                            "END:VEVENT"),
                   0, "enthält keinen ganztägigen Termin"}));

TEST(IcsImportRefuses, TheMessageNamesFileAndLine) {
    EXPECT_EQ("„a.ics“, Zeile 6: DTEND liegt vor DTSTART",
              icsImportErrorText("a.ics", IcsImportError(6, "DTEND liegt vor DTSTART")));
    EXPECT_EQ("„a.ics“ enthält keinen ganztägigen Termin",
              icsImportErrorText("a.ics", IcsImportError(0, "enthält keinen ganztägigen Termin")));
}

// An empty Schulart holds for both kinds of school. The rows of a state need not be in date order:
// the 31 May of MV stands after its summers. The header is 41 characters long, which the test of
// broken rows relies on.
constexpr std::string_view kTable =
    "Land;Schulart;Erster Tag;Letzter Tag;Name\r\n"
    "BY;;2029-10-29;2029-11-02;Herbstferien\r\n"
    "BY;;2030-07-29;2030-09-09;Sommerferien\r\n"
    "BY;;2030-11-20;2030-11-20;Buß- und Bettag\r\n"
    "MV;ABS;2030-07-08;2030-08-17;Sommerferien\r\n"
    "MV;BBS;2030-07-15;2030-08-31;Sommerferien\r\n"
    "MV;;2030-05-31;2030-05-31;Tag nach Himmelfahrt\r\n";

TEST(SchoolTable, ReadsAStateToTheEndOfItsLastSummer) {
    // The row of 20 November 2030 lies after the last Sommerferien, which end on 9 September 2030,
    // and must be missing from the result.
    const SchoolHolidays by = readSchoolTable(kTable, test::state("BY"), SchoolType::General);
    // The day of a school year begun would make it look known whole.
    EXPECT_EQ((std::vector<std::string>{"2029-10-29..2029-11-02 Herbstferien [KMK]",
                                        "2030-07-29..2030-09-09 Sommerferien [KMK]"}),
              described(by));
    // The first day known is that of the first span, not the 1 September before it as with an
    // iCalendar file.
    EXPECT_EQ(d(2029, 10, 29), by.knownFrom);
    EXPECT_EQ(d(2030, 9, 9), by.knownTo);
    // A state without a row is no error; it gives holidays that are known for no day.
    EXPECT_FALSE(readSchoolTable(kTable, test::state("BE"), SchoolType::General).knownAtAll());
}

TEST(SchoolTable, MecklenburgVorpommernHasTwoKindsOfSchool) {
    // General takes the ABS rows and Vocational the BBS rows; both also get the row without a
    // Schulart, sorted by date to the front.
    EXPECT_EQ((std::vector<std::string>{"2030-05-31..2030-05-31 Tag nach Himmelfahrt [KMK]",
                                        "2030-07-08..2030-08-17 Sommerferien [KMK]"}),
              described(readSchoolTable(kTable, test::state("MV"), SchoolType::General)));
    EXPECT_EQ((std::vector<std::string>{"2030-05-31..2030-05-31 Tag nach Himmelfahrt [KMK]",
                                        "2030-07-15..2030-08-31 Sommerferien [KMK]"}),
              described(readSchoolTable(kTable, test::state("MV"), SchoolType::Vocational)));
}

TEST(SchoolTable, ABrokenRowIsNamedByItsLine) {
    // In turn: a column missing, the last day before the first, a day that does not exist, and an
    // empty name. All four give the same message.
    for (const std::string_view row :
         {"BY;;2030-07-29;Sommerferien", "BY;;2030-09-09;2030-07-29;Sommerferien",
          "BY;;2030-02-30;2030-03-01;Winter", "BY;;2030-01-01;2030-01-02;"}) {
        const std::string table = std::string(kTable.substr(0, 42)) + "\n" + std::string(row);
        try {
            readSchoolTable(table, test::state("BY"), SchoolType::General);
            // ADD_FAILURE does not leave the test, unlike FAIL, so the remaining rows are still
            // tried.
            ADD_FAILURE() << row;
        } catch (const DateError& e) {
            EXPECT_STREQ("Zeile 2 der Schulferien-Tabelle ist nicht lesbar", e.what()) << row;
        }
    }
}

TEST(SchoolImport, TakesThePlaceOfTheSchoolYearsItCovers) {
    // The import covers 1 September 2024 to 31 August 2025. The summer of 2024 stays although it
    // runs until 9 September, as it starts before that year. The autumn of 2024 and the summer
    // from 1 August 2025 start inside it and go, although that summer runs until 15 September. The
    // autumn of 2025 starts after it and stays.
    SchoolHolidays known;
    // Bavaria's summers start on 1 or 2 August and still end their school year: the
    // import's.
    known.spans = {{d(2024, 7, 29), d(2024, 9, 9), "Sommerferien", "KMK"},
                   {d(2024, 10, 28), d(2024, 10, 31), "Herbstferien", "KMK"},
                   {d(2025, 8, 1), d(2025, 9, 15), "Sommerferien", "KMK"},
                   {d(2025, 11, 3), d(2025, 11, 7), "Herbstferien", "KMK"}};
    known.knownFrom = d(2023, 9, 1);
    known.knownTo = d(2026, 9, 14);
    SchoolHolidays imported;
    imported.spans = {{d(2024, 10, 21), d(2024, 11, 2), "Herbst", "a.ics"}};
    imported.knownFrom = d(2024, 9, 1);
    imported.knownTo = d(2025, 8, 31);
    const SchoolHolidays both = withImport(known, imported);
    EXPECT_EQ((std::vector<std::string>{"2024-07-29..2024-09-09 Sommerferien [KMK]",
                                        "2024-10-21..2024-11-02 Herbst [a.ics]",
                                        "2025-11-03..2025-11-07 Herbstferien [KMK]"}),
              described(both));
    // The import lies inside the known period, so the outer bounds stay those of known.
    EXPECT_EQ(d(2023, 9, 1), both.knownFrom);
    EXPECT_EQ(d(2026, 9, 14), both.knownTo);
    // between counts spans that merely touch the period, with both ends included: the summer
    // reaches into it until 9 September, and the autumn starts on its last day, 21 October.
    EXPECT_EQ(2, static_cast<int>(both.between(d(2024, 9, 1), d(2024, 10, 21)).size()));
}

TEST(AustrianSchoolHolidays, TheDecreesAndTheSchoolFreeDaysAreRows) {
    // Looks for one whole line among all the spans, so the tests below do not depend on the other
    // rows or their order.
    const auto has = [](const SchoolHolidays& h, const std::string& line) {
        const std::vector<std::string> all = described(h);
        return std::find(all.begin(), all.end(), line) != all.end();
    };
    const SchoolHolidays salzburg = austrianSchoolHolidays(test::state("AT-5"));
    // 9 February 2026 is the second Monday of its month, while 15 February 2027 in the next row is
    // the third.
    EXPECT_TRUE(has(salzburg, "2026-02-09..2026-02-15 Semesterferien [Gesetz]"));
    EXPECT_TRUE(has(salzburg, "2027-02-15..2027-02-21 Semesterferien [Gesetz]"));  // moved
    // A single day off is a span whose first and last day are the same.
    EXPECT_TRUE(has(salzburg, "2026-09-24..2026-09-24 Rupertitag (schulfrei) [Gesetz]"));
    const SchoolHolidays wien = austrianSchoolHolidays(test::state("AT-9"));
    // 23 December 2024 is a Monday: the holidays start then.
    EXPECT_TRUE(has(wien, "2024-12-23..2025-01-06 Weihnachtsferien [Gesetz]"));
    // 7 September 2020 is the first Monday of that September. The end, 1 September 2041, is a
    // Sunday, the day before the first Monday of September 2041.
    EXPECT_EQ(d(2020, 9, 7), wien.knownFrom);
    EXPECT_EQ(d(2041, 9, 1), wien.knownTo);
}

}  // namespace
}  // namespace tagweiser
