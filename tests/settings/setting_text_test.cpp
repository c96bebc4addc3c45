// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/setting_text.hpp"

#include <gtest/gtest.h>

namespace tagweiser {
namespace {

using State = SettingValue::State;

struct ReadCase {
    std::string name, file;
    State state;
    std::string text;
};
void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.name;
}
class Reads : public ::testing::TestWithParam<ReadCase> {};
TEST_P(Reads, TheValueOfTheGeneralPart) {
    const SettingValue v = readSetting(GetParam().file, "DateFormat");
    EXPECT_EQ(GetParam().state, v.state);
    EXPECT_EQ(GetParam().text, v.text);
}
INSTANTIATE_TEST_SUITE_P(
    Files, Reads,
    ::testing::Values(
        ReadCase{"commas", "DateFormat=dddd, dd.mm.yyyy\n", State::Text, "dddd, dd.mm.yyyy"},
        ReadCase{"spaces around", "  DateFormat \t=  yyyy  \r\n", State::Text, "yyyy"},
        ReadCase{"General header", "[General]\nDateFormat=\"dd, mm\"\n", State::Text, "dd, mm"},
        ReadCase{"quoted escapes", "DateFormat=\"a\\\"b\\\\c\\n\"", State::Text, "a\"b\\c\n"},
        ReadCase{"at sign", "DateFormat=@@x", State::Text, "@x"},
        ReadCase{"other section", "[Other]\nDateFormat=yyyy\n", State::Missing, ""},
        ReadCase{"after other section", "[Other]\nx=1\n[general]\nDateFormat=d\n", State::Text,
                 "d"},
        ReadCase{"last line counts", "DateFormat=a\nDateFormat=b\n", State::Text, "b"},
        // Keys in any case, as the registry reads its names.
        ReadCase{"a key in lower case", "dateformat=yyyy\n", State::Text, "yyyy"},
        ReadCase{"a key in capitals, last line counts", "DateFormat=a\nDATEFORMAT=b\n", State::Text,
                 "b"},
        ReadCase{"empty", "DateFormat=\n", State::Missing, ""},
        ReadCase{"missing", "Other=x\n", State::Missing, ""},
        ReadCase{"comment", "; DateFormat=yyyy\n# DateFormat=yyyy\n", State::Missing, ""},
        ReadCase{"typed", "DateFormat=@Variant(\\0\\0\\0\\x2)\n", State::NotText, ""},
        ReadCase{"bytes", "DateFormat=@ByteArray(abc)\n", State::NotText, ""},
        ReadCase{"not UTF-8", "DateFormat=dd\xff\xfe.mm\n", State::Unreadable, ""},
        ReadCase{"overlong UTF-8", "DateFormat=\xc0\xaf\n", State::Unreadable, ""},
        ReadCase{"bad bytes elsewhere", "[Other]\nName=caf\xe9\n[General]\nDateFormat=dd.mm\n",
                 State::Text, "dd.mm"},
        ReadCase{"umlauts", "DateFormat=Grüße «dd»\n", State::Text, "Grüße «dd»"},
        // A byte order mark, as Notepad writes it, is no part of the first key.
        ReadCase{"byte order mark",
                 "\xef\xbb\xbf"
                 "DateFormat=yyyy-mm-dd\nBundesland=BY\n",
                 State::Text, "yyyy-mm-dd"}));

struct EditCase {
    std::string name, before, after;
};
void PrintTo(const EditCase& c, std::ostream* os) {
    *os << c.name;
}
class Writes : public ::testing::TestWithParam<EditCase> {};
TEST_P(Writes, OnlyTheOneLine) {
    const auto& c = GetParam();
    const std::string out = withSetting(c.before, "DateFormat", "dddd, dd.mm.yyyy");
    EXPECT_EQ(c.after, out);
    EXPECT_EQ("dddd, dd.mm.yyyy", readSetting(out, "DateFormat").text);
}
INSTANTIATE_TEST_SUITE_P(
    Files, Writes,
    ::testing::Values(
        EditCase{"new file", "", "DateFormat=dddd, dd.mm.yyyy\n"},
        EditCase{"the byte order mark stays first",
                 "\xef\xbb\xbf"
                 "Bundesland=BY\n",
                 "\xef\xbb\xbf"
                 "DateFormat=dddd, dd.mm.yyyy\nBundesland=BY\n"},
        EditCase{"the byte order mark before the line changed",
                 "\xef\xbb\xbf"
                 "DateFormat=\n",
                 "\xef\xbb\xbf"
                 "DateFormat=dddd, dd.mm.yyyy\n"},
        EditCase{"only a byte order mark", "\xef\xbb\xbf",
                 "\xef\xbb\xbf"
                 "DateFormat=dddd, dd.mm.yyyy\n"},
        EditCase{"empty value", "DateFormat=\n", "DateFormat=dddd, dd.mm.yyyy\n"},
        EditCase{"keeps everything else",
                 "; mine\n\n  v=  padded  \ns=@\nnokey\n=x\nDateFormat=\r\n\n[Window]\n# c\nx=1\n",
                 "; mine\n\n  v=  padded  \ns=@\nnokey\n=x\nDateFormat=dddd, dd.mm.yyyy\r\n\n"
                 "[Window]\n# c\nx=1\n"},
        EditCase{"added before the sections", "[Window]\nx=1\n",
                 "DateFormat=dddd, dd.mm.yyyy\n[Window]\nx=1\n"},
        EditCase{"added under General", "# c\n[General]\nOther=x\n",
                 "# c\n[General]\nDateFormat=dddd, dd.mm.yyyy\nOther=x\n"},
        EditCase{"a new line ends as the file's lines do", "; Windows\r\n[Window]\r\nx=1\r\n",
                 "DateFormat=dddd, dd.mm.yyyy\r\n; Windows\r\n[Window]\r\nx=1\r\n"},
        EditCase{"header without line break", "[General]",
                 "[General]\nDateFormat=dddd, dd.mm.yyyy\n"},
        EditCase{"no final line break",
                 "Other=x\nDateFormat=", "Other=x\nDateFormat=dddd, dd.mm.yyyy"},
        EditCase{"spaces kept before the value", "DateFormat =  \n",
                 "DateFormat =dddd, dd.mm.yyyy\n"},
        EditCase{"other sections' key untouched", "[Other]\nDateFormat=\n",
                 "DateFormat=dddd, dd.mm.yyyy\n[Other]\nDateFormat=\n"},
        EditCase{"bad bytes elsewhere kept", "Name=caf\xe9\nDateFormat=\n",
                 "Name=caf\xe9\nDateFormat=dddd, dd.mm.yyyy\n"},
        EditCase{"written into the line there, in its case", "x=1\ndateformat=\n",
                 "x=1\ndateformat=dddd, dd.mm.yyyy\n"}));

TEST(SettingText, ValuesSurviveAWriteAndRead) {
    for (const char* v : {"dddd, dd.mm.yyyy", "  leading and trailing  ", "\"quoted\" text",
                          "@at the start", "@@twice", "line\nbreak\ttab", "back\\slash",
                          "Grüße «ä»", "=equals=", "; not a comment", "[x]", "\"", "x\r"}) {
        const std::string file = withSetting("a=1\n", "DateFormat", v);
        EXPECT_EQ(v, readSetting(file, "DateFormat").text) << file;
        EXPECT_EQ("1", readSetting(file, "a").text);
        EXPECT_TRUE(isWellFormed(file)) << file;
    }
}

TEST(SettingText, LinesThatAreNotSettingsMakeTheFileIllFormed) {
    EXPECT_TRUE(isWellFormed(""));
    EXPECT_TRUE(isWellFormed("; c\n# c\n\n[S]\nk=v\n=v\n  \r\n"));
    EXPECT_FALSE(isWellFormed("just text\n"));
    EXPECT_FALSE(isWellFormed("[unclosed\nk=v\n"));
    EXPECT_FALSE(isWellFormed("k=v\nno equals sign"));
}

}  // namespace
}  // namespace tagweiser
