// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/ics_export.hpp"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "date/civil_date.hpp"

namespace tagweiser {
namespace {

std::string exported(const IcsOptions& o) {
    std::string all;
    writeIcs(o, [&all](std::string_view part) { all += part; });
    return all;
}

struct EscapeCase {
    std::string in, out;
};
void PrintTo(const EscapeCase& c, std::ostream* os) {
    *os << c.in;
}
class IcsEscape : public ::testing::TestWithParam<EscapeCase> {};
TEST_P(IcsEscape, TextValues) {
    EXPECT_EQ(GetParam().out, escapeIcsText(GetParam().in));
}
INSTANTIATE_TEST_SUITE_P(
    Cases, IcsEscape,
    ::testing::Values(EscapeCase{"Neujahr", "Neujahr"}, EscapeCase{"a,b", "a\\,b"},
                      EscapeCase{"a;b", "a\\;b"}, EscapeCase{"a\\b", "a\\\\b"},
                      EscapeCase{"a\nb", "a\\nb"}, EscapeCase{"a\r\nb", "a\\nb"},
                      EscapeCase{"Hl. 3 Könige", "Hl. 3 Könige"}, EscapeCase{"", ""}));

TEST(IcsFold, LongLinesAreFoldedWithoutCuttingCharacters) {
    EXPECT_EQ(std::string(75, 'x'), foldIcsLine(std::string(75, 'x')));
    const std::string folded = foldIcsLine(std::string(200, 'x'));
    EXPECT_EQ(
        std::string(75, 'x') + "\r\n " + std::string(74, 'x') + "\r\n " + std::string(51, 'x'),
        folded);
    std::string umlauts;
    for (int i = 0; i < 60; ++i) umlauts += "ä";  // 120 octets
    const std::string out = foldIcsLine(umlauts);
    std::size_t start = 0;
    while (start < out.size()) {
        const std::size_t end = out.find("\r\n", start);
        const std::string line =
            out.substr(start, end == std::string::npos ? std::string::npos : end - start);
        EXPECT_LE(line.size(), 75u);
        // Every physical line holds whole two-octet characters (after the fold's space).
        EXPECT_EQ(0u, (line[0] == ' ' ? line.size() - 1 : line.size()) % 2);
        if (end == std::string::npos) break;
        start = end + 2;
    }
}

TEST(IcsExport, RefusesYearsOutsideTheCalendar) {
    IcsOptions o;
    o.fromYear = 0;
    o.toYear = 2024;
    EXPECT_THROW(exported(o), DateError);
    o.fromYear = 2025;
    EXPECT_THROW(exported(o), DateError);
    o.fromYear = o.toYear = 10000;
    EXPECT_THROW(exported(o), DateError);
}

TEST(IcsExport, TheTextArrivesAYearAtATime) {
    IcsOptions o;
    o.fromYear = 2020;
    o.toYear = 2024;
    o.timestamp = "20240101T000000Z";
    std::vector<std::string> parts;
    writeIcs(o, [&parts](std::string_view part) { parts.emplace_back(part); });
    ASSERT_EQ(6u, parts.size());  // head and 2020, 2021 .. 2024, then the end
    EXPECT_NE(std::string::npos, parts[0].find("UID:20200101-50@"));
    EXPECT_EQ(std::string::npos, parts[0].find("UID:2021"));
    EXPECT_EQ("END:VCALENDAR\r\n", parts.back());
}

TEST(IcsExport, RefusesYearsWithoutEveryFeastBeforeWritingAnything) {
    for (const auto& [from, to] :
         {std::pair{1581, 1582}, std::pair{2199, 2200}, std::pair{9999, 9999}}) {
        IcsOptions o;
        o.fromYear = from;
        o.toYear = to;
        std::string written;
        try {
            writeIcs(o, [&written](std::string_view part) { written += part; });
            ADD_FAILURE() << from << ".." << to << " accepted";
        } catch (const DateError& e) {
            EXPECT_STREQ(e.what(),
                         "Fest- und Feiertage werden nur für die Jahre 1582 bis 2199 berechnet");
        }
        EXPECT_EQ(written, "");
    }
}

// The event of a day and a name, from BEGIN to END, its folded lines unfolded.
std::string eventOf(const std::string& ics, const std::string& date, const std::string& summary) {
    for (std::size_t at = ics.find("DTSTART;VALUE=DATE:" + date); at != std::string::npos;
         at = ics.find("DTSTART;VALUE=DATE:" + date, at + 1)) {
        const std::size_t begin = ics.rfind("BEGIN:VEVENT", at), end = ics.find("END:VEVENT", at);
        std::string event = ics.substr(begin, end - begin);
        for (std::size_t fold = event.find("\r\n "); fold != std::string::npos;
             fold = event.find("\r\n ", fold))
            event.erase(fold, 3);
        if (event.find("SUMMARY:" + summary + "\r\n") != std::string::npos) return event;
    }
    return {};
}

// Without a state: every feast of a day an event of its own, filed by whether the
// states keep it.
TEST(IcsExport, NationwideFilesEachFeastByTheStatesThatKeepIt) {
    IcsOptions o;
    o.fromYear = 2008;
    o.toYear = 2024;
    o.regional = true;
    const std::string ics = exported(o);
    struct Case {
        const char *date, *summary, *categories, *description;
    };
    for (const Case& c : {
             Case{"20080501", "1.Mai", "Feiertag", nullptr},
             Case{"20080501", "Himmelfahrt", "Feiertag", nullptr},
             Case{"20171224", "Heiligabend", "Festtag", nullptr},
             Case{"20171224", "4.Advent", "Festtag", nullptr},
             Case{"20171031", "Reformationstag", "Feiertag", nullptr},
             Case{"20241231", "Silvester", "Festtag", nullptr},
             // Where, in the areas' names.
             Case{"20241101", "Allerheiligen", "Feiertag,Teilweise",
                  "DESCRIPTION:Gesetzlicher Feiertag in Baden-Württemberg\\, Bayern\\, "
                  "Nordrhein-Westfalen\\, Rheinland-Pfalz und im Saarland\r\n"},
             Case{"20241031", "Reformationstag", "Feiertag,Teilweise",
                  "DESCRIPTION:Gesetzlicher Feiertag in allen Bundesländern außer "
                  "Baden-Württemberg\\, Bayern\\, Berlin\\, Hessen\\, Nordrhein-Westfalen\\, "
                  "Rheinland-Pfalz und dem Saarland\r\n"},
             Case{"20240106", "Hl. 3 Könige", "Feiertag,Teilweise,Regional",
                  "DESCRIPTION:Gesetzlicher Feiertag in Baden-Württemberg\\, Bayern und "
                  "Sachsen-Anhalt\r\n"},
             Case{"20240212", "Rosenmontag", "Festtag,Regional", nullptr},
         }) {
        const std::string event = eventOf(ics, c.date, c.summary);
        ASSERT_FALSE(event.empty()) << c.date << " " << c.summary;
        EXPECT_NE(event.find(std::string("CATEGORIES:") + c.categories + "\r\n"), std::string::npos)
            << event;
        if (c.description != nullptr) {
            EXPECT_NE(event.find(c.description), std::string::npos) << event;
        }
    }
    // Without --regional, the regional feasts and the holidays of some states only stay out.
    o.regional = false;
    const std::string plain = exported(o);
    EXPECT_TRUE(eventOf(plain, "20240106", "Hl. 3 Könige").empty());
    EXPECT_TRUE(eventOf(plain, "20241031", "Reformationstag").empty());
    EXPECT_FALSE(eventOf(plain, "20171031", "Reformationstag").empty());
    EXPECT_FALSE(eventOf(plain, "20241101", "Allerheiligen").empty());
}

}  // namespace
}  // namespace tagweiser
