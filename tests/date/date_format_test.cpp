// SPDX-License-Identifier: GPL-3.0-or-later
#include "date/date_format.hpp"

#include <gtest/gtest.h>

#include "tests/support/english_locale.hpp"

namespace tagweiser {
namespace {

const LocaleData& de() {
    static const LocaleData l = LocaleData::german();
    return l;
}
const LocaleData& en() {
    static const LocaleData l = testing::englishLocale();
    return l;
}

DateTime monday(int h = 0, int m = 0, int s = 0, int ms = 0) {  // Monday, 6 February 1995
    return DateTime{encodeDate(1995, 2, 6), testing::timeOfDay(h, m, s, ms)};
}

struct Row {
    std::string pattern;
    DateTime value;
    bool german;
    std::string expected;
};
void PrintTo(const Row& r, std::ostream* os) {
    *os << "«" << r.pattern << "» -> «" << r.expected << "»";
}

class Pattern : public ::testing::TestWithParam<Row> {};
TEST_P(Pattern, Formats) {
    const Row& r = GetParam();
    EXPECT_EQ(r.expected, formatDate(r.pattern, r.value, r.german ? de() : en()))
        << "«" << r.pattern << "»";
}

const DateTime kAfternoon = monday(14, 5, 9, 7);

INSTANTIATE_TEST_SUITE_P(
    Specifiers, Pattern,
    ::testing::Values(Row{"d", monday(), true, "6"}, Row{"dd", monday(), true, "06"},
                      Row{"ddd", monday(), true, "Mo"}, Row{"dddd", monday(), true, "Montag"},
                      Row{"ddddd", monday(), true, "06.02.1995"},
                      Row{"dddddd", monday(), true, "Montag, 6. Februar 1995"},
                      Row{"m", monday(), true, "2"}, Row{"mm", monday(), true, "02"},
                      Row{"mmm", monday(), true, "Feb"}, Row{"mmmm", monday(), true, "Februar"},
                      Row{"yy", monday(), true, "95"}, Row{"yyyy", monday(), true, "1995"},
                      Row{"yy", DateTime{encodeDate(2007, 1, 1), 0}, true, "07"},
                      Row{"yyyy", DateTime{encodeDate(33, 1, 1), 0}, true, "0033"},
                      Row{"dddd, dd.mm.yyyy", monday(), true, "Montag, 06.02.1995"},
                      Row{"yyyy-mm-dd", monday(), true, "1995-02-06"},
                      Row{"dddd, dd.mm.yyyy", monday(), false, "Monday, 06.02.1995"},
                      Row{"dddddd", monday(), false, "Monday, February 6, 1995"},
                      Row{"ddddd", monday(), false, "2/6/1995"}));

INSTANTIATE_TEST_SUITE_P(
    CaseAndText, Pattern,
    ::testing::Values(Row{"MMMM YYYY", monday(), true, "Februar 1995"},
                      Row{"DD.Mm.yYyY", monday(), true, "06.02.1995"},
                      Row{"DDDD", monday(), true, "Montag"},
                      Row{"\"Heute ist\" dddd", monday(), true, "Heute ist Montag"},
                      Row{"'d'd", monday(), true, "d6"}, Row{"'it''s'", monday(), true, "its"},
                      Row{"\"it's\"", monday(), true, "it's"},
                      Row{"d \"unterminated mm", monday(), true, "6 unterminated mm"},
                      Row{"'", monday(), true, ""}, Row{"d, -#!", monday(), true, "6, -#!"},
                      Row{"→ d ✓ «ä»", monday(), true, "→ 6 ✓ «ä»"},
                      Row{std::string("d\0d", 3), monday(), true, "66"},
                      Row{std::string("'\0'", 3), monday(), true, ""}));

INSTANTIATE_TEST_SUITE_P(
    LongRunsAndLoneLetters, Pattern,
    ::testing::Values(Row{"ddddddd", monday(), true, "Montag, 6. Februar 1995"},
                      Row{"dddddddddddd", monday(), true, "Montag, 6. Februar 1995"},
                      Row{"mmmmm", monday(), true, "Februar"}, Row{"y", monday(), true, "95"},
                      Row{"yyy", monday(), true, "1995"}, Row{"yyyyyyy", monday(), true, "1995"},
                      Row{"a", monday(), true, "a"}, Row{"A b", monday(), true, "A b"},
                      Row{"am", monday(), true, "a2"}, Row{"hhhh", kAfternoon, true, "14"},
                      Row{"zzzzz", kAfternoon, true, "007"}));

INSTANTIATE_TEST_SUITE_P(
    TimeOfDay, Pattern,
    ::testing::Values(
        Row{"", monday(), true, "06.02.1995"}, Row{"", kAfternoon, true, "06.02.1995 14:05:09"},
        Row{"", kAfternoon, false, "2/6/1995 2:05:09 PM"}, Row{"c", monday(), true, "06.02.1995"},
        Row{"c", kAfternoon, true, "06.02.1995 14:05:09"}, Row{"hh:mm", kAfternoon, true, "14:05"},
        Row{"h:m:s", kAfternoon, true, "14:5:9"}, Row{"hh mm", kAfternoon, true, "14 05"},
        Row{"hh'x'mm", kAfternoon, true, "14x05"}, Row{"hh dd mm", kAfternoon, true, "14 06 02"},
        Row{"mm hh", kAfternoon, true, "02 14"},
        Row{"hh:nn:ss.zzz", kAfternoon, true, "14:05:09.007"},
        Row{"z zz", kAfternoon, true, "7 07"}, Row{"n nn s ss", monday(0, 7, 3), true, "7 07 3 03"},
        Row{"t", kAfternoon, true, "14:05"}, Row{"tt", kAfternoon, true, "14:05:09"},
        Row{"tt", kAfternoon, false, "2:05:09 PM"}, Row{"h am/pm", kAfternoon, true, "2 pm"},
        Row{"h AM/PM", monday(9), true, "9 AM"}, Row{"h Am/Pm", monday(21), true, "9 Pm"},
        Row{"h am/pm", monday(12), true, "12 pm"}, Row{"hh:nn a/p", monday(0, 30), true, "12:30 a"},
        Row{"h A/P", monday(23), true, "11 P"}, Row{"h ampm", kAfternoon, false, "2 PM"},
        Row{"h AMPM", monday(3), true, "3 AM"}, Row{"hh 'am/pm'", kAfternoon, true, "14 am/pm"},
        Row{"h h am/pm", kAfternoon, true, "14 2 pm"}, Row{"hh", monday(0, 1), true, "00"}));

INSTANTIATE_TEST_SUITE_P(SeparatorsAndEras, Pattern,
                         ::testing::Values(Row{"dd/mm/yyyy", monday(), true, "06.02.1995"},
                                           Row{"dd/mm/yyyy", monday(), false, "06/02/1995"},
                                           Row{"hh:nn", kAfternoon, true, "14:05"},
                                           Row{"e", monday(), true, "1995"},
                                           Row{"ee", DateTime{encodeDate(7, 1, 1), 0}, true, "07"},
                                           Row{"yyyy g", monday(), true, "1995 n. Chr."},
                                           Row{"gg", monday(), false, "AD"}));

TEST(DatePattern, LocaleFormatsThatNameLocaleFormatsDoNotRecurse) {
    LocaleData odd = de();
    odd.shortDateFormat = "ddddd|d";
    odd.longDateFormat = "dddddd c tt";
    odd.longTimeFormat = "tt";
    EXPECT_EQ("|6", formatDate("ddddd", monday(), odd));
    EXPECT_EQ("  ", formatDate("dddddd", monday(), odd));
    EXPECT_EQ("|6 ", formatDate("", kAfternoon, odd));
}

TEST(DatePattern, AMegabytePatternFormatsWhole) {
    std::string pattern;
    for (int i = 0; i < (1 << 18); ++i) pattern += "dd.h";
    const std::string out = formatDate(pattern, kAfternoon, de());
    EXPECT_EQ(std::size_t{1 << 18} * 5, out.size());
    EXPECT_EQ("06.14", out.substr(0, 5));
    // Many hour letters, each looking ahead for a 12-hour marker, with one at the end.
    std::string hours, want;
    for (int i = 0; i < (1 << 19); ++i) hours += "h ";
    for (int i = 1; i < (1 << 19); ++i) want += "14 ";
    EXPECT_EQ(want + "2 pm", formatDate(hours + "am/pm", kAfternoon, de()));
    const std::string quoted = "'" + std::string(1 << 20, 'x');
    EXPECT_EQ(std::size_t{1 << 20}, formatDate(quoted, monday(), de()).size());
}

TEST(DatePattern, EveryByteIsSafe) {
    std::string all;
    for (int c = 0; c < 256; ++c) all.push_back(static_cast<char>(c));
    EXPECT_NO_THROW(formatDate(all, kAfternoon, de()));
    EXPECT_NO_THROW(formatDate(all, DateTime{kMaxSerial, kMillisecondsPerDay - 1}, en()));
}

TEST(DatePattern, DaysOutsideTheRangeRaiseTheDateError) {
    EXPECT_THROW(formatDate("d", DateTime{kMaxSerial + 1, 0}, de()), DateError);
    EXPECT_THROW(formatDate("", DateTime{kMinSerial - 1, 0}, de()), DateError);
}

}  // namespace
}  // namespace tagweiser
