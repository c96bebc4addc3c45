// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/leave_file.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "date/iso8601.hpp"

namespace tagweiser {
namespace {

std::vector<std::string> shown(const std::vector<LeaveDay>& days) {
    std::vector<std::string> out;
    for (const LeaveDay& d : days) out.push_back(isoDate(d.day) + (d.half ? " halb" : ""));
    return out;
}

TEST(LeaveFile, ReadsDaysHalfDaysCommentsAndBlankLines) {
    const std::string text =
        "# Urlaub 2027\r\n\r\n2027-05-07  # Brückentag\r\n\t2027-12-24 halb\r\n2027-05-07\r\n"
        "2027-08-02";
    EXPECT_EQ((std::vector<std::string>{"2027-05-07", "2027-08-02", "2027-12-24 halb"}),
              shown(readLeaveFile(text, 2027)));
    EXPECT_TRUE(readLeaveFile("", 2027).empty());
}

struct BrokenLine {
    const char* text;
    int line;
    const char* why;
};
class LeaveFileRefuses : public ::testing::TestWithParam<BrokenLine> {};
TEST_P(LeaveFileRefuses, NamesTheLine) {
    try {
        readLeaveFile(GetParam().text, 2027);
        FAIL() << "read";
    } catch (const LeaveFileError& e) {
        EXPECT_EQ(GetParam().line, e.line());
        EXPECT_STREQ(GetParam().why, e.what());
    }
}
INSTANTIATE_TEST_SUITE_P(
    Lines, LeaveFileRefuses,
    ::testing::Values(
        BrokenLine{"2027-05-07\n7.5.2027\n", 2,
                   "„7.5.2027“ ist kein Urlaubstag (JJJJ-MM-TT, ein halber Tag mit „halb“ "
                   "dahinter)"},
        BrokenLine{"2027-05-07 ganz\n", 1,
                   "„2027-05-07 ganz“ ist kein Urlaubstag (JJJJ-MM-TT, ein halber Tag mit "
                   "„halb“ dahinter)"},
        BrokenLine{"# a\n2026-12-31\n", 2, "der 31.12.2026 liegt nicht im Jahr 2027"},
        BrokenLine{"2027-02-29\n", 1,
                   "den 29.02.2027 gibt es nicht (der Februar 2027 hat 28 Tage)"}));

struct Edit {
    const char* what;
    std::string before;
    bool add;
    LeaveDay day;
    std::string after;
};
void PrintTo(const Edit& e, std::ostream* os) {
    *os << e.what;
}
class LeaveFileEdits : public ::testing::TestWithParam<Edit> {};
TEST_P(LeaveFileEdits, KeepEveryOtherByte) {
    const Edit& e = GetParam();
    EXPECT_EQ(e.after,
              e.add ? withLeaveDay(e.before, e.day) : withoutLeaveDay(e.before, e.day.day));
}
const DateSerial kMay7 = encodeDate(2027, 5, 7), kDec24 = encodeDate(2027, 12, 24),
                 kJan4 = encodeDate(2027, 1, 4);
INSTANTIATE_TEST_SUITE_P(
    Cases, LeaveFileEdits,
    ::testing::Values(
        Edit{"into an empty file", "", true, {kMay7, false}, "2027-05-07\n"},
        Edit{"in date order, the file's line ends",
             "# mein Urlaub\r\n2027-01-04\r\n2027-12-24 halb # Heiligabend\r\n",
             true,
             {kMay7, false},
             "# mein Urlaub\r\n2027-01-04\r\n2027-05-07\r\n2027-12-24 halb # Heiligabend\r\n"},
        Edit{"before the later days",
             "# oben\n2027-05-07\n",
             true,
             {kJan4, false},
             "# oben\n2027-01-04\n2027-05-07\n"},
        Edit{"a day made a half day, its comment kept",
             "2027-12-24  # Heiligabend\n",
             true,
             {kDec24, true},
             "2027-12-24 halb  # Heiligabend\n"},
        Edit{"after a last line without an end",
             "2027-01-04",
             true,
             {kMay7, false},
             "2027-01-04\n2027-05-07\n"},
        Edit{"removed, with its twin",
             "2027-01-04\n2027-05-07\n\n2027-05-07\n",
             false,
             {kMay7, false},
             "2027-01-04\n\n"},
        Edit{"removed, its comment stays",
             "2027-05-07 # Brückentag\r\n",
             false,
             {kMay7, false},
             "# Brückentag\r\n"},
        Edit{"a day not there: nothing changes",
             "# x\n2027-01-04\n",
             false,
             {kMay7, false},
             "# x\n2027-01-04\n"}));

}  // namespace
}  // namespace tagweiser
