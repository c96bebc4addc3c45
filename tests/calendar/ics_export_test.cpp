#include "calendar/ics_export.hpp"

#include <gtest/gtest.h>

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

TEST(IcsExport, LastDayOfTheCalendarHasADurationInsteadOfAnEnd) {
    IcsOptions o;
    o.fromYear = o.toYear = 9999;
    o.timestamp = "20240101T000000Z";
    const std::string ics = exported(o);
    EXPECT_NE(std::string::npos, ics.find("DTSTART;VALUE=DATE:99991231\r\nDURATION:P1D\r\n"));
    EXPECT_EQ(std::string::npos, ics.find("DTEND;VALUE=DATE:1000"));
    EXPECT_NE(std::string::npos, ics.find("UID:99991231-56@tagweiser.brennholt\r\n"));
}

}  // namespace
}  // namespace tagweiser
