// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/request.hpp"

#include <gtest/gtest.h>

#include <span>
#include <vector>

namespace tagweiser::cli {
namespace {

struct Call {
    std::vector<std::string_view> args;
    Task task;
    std::string want;  // the fields that matter, as "field=value;..."
};
void PrintTo(const Call& c, std::ostream* os) {
    for (auto a : c.args) *os << a << ' ';
}

std::string describe(const Request& r) {
    std::string s;
    if (r.tray) s += "tray;";
    if (r.year) s += "year=" + std::to_string(r.year) + ";";
    if (r.month) s += "month=" + std::to_string(r.month) + ";";
    if (r.fromYear)
        s += "from=" + std::to_string(r.fromYear) + ";to=" + std::to_string(r.toYear) + ";";
    if (r.regional) s += "regional;";
    if (r.date) s += "date=" + std::to_string(*r.date) + ";";
    if (!r.pattern.empty()) s += "pattern=" + r.pattern + ";";
    if (r.autostartOn) s += "on;";
    if (r.state) s += "state=" + std::string(r.state->code()) + ";";
    if (!r.pdfPath.empty()) s += "pdf=" + r.pdfPath + ";";
    return s;
}

// Parsed, and the date texts read as on 30 December 2026.
Request parse(std::span<const std::string_view> args) {
    Request r = parseArguments(args);
    readDateText(r, 46386);
    return r;
}

class Parses : public ::testing::TestWithParam<Call> {};
TEST_P(Parses, IntoTheRequest) {
    const Call& c = GetParam();
    const Request r = parse(c.args);
    EXPECT_EQ(c.task, r.task);
    EXPECT_EQ(c.want, describe(r));
}
INSTANTIATE_TEST_SUITE_P(
    Calls, Parses,
    ::testing::Values(
        Call{{}, Task::Window, ""}, Call{{"--tray"}, Task::Window, "tray;"},
        Call{{"--help"}, Task::Help, ""}, Call{{"-h"}, Task::Help, ""},
        Call{{"--version"}, Task::Version, ""},
        // --help and --version win over anything, in any place
        Call{{"--bogus", "--help"}, Task::Help, ""}, Call{{"--help", "--bogus"}, Task::Help, ""},
        Call{{"--feasts", "0", "--version"}, Task::Version, ""},
        Call{{"--feasts", "2024"}, Task::Feasts, "year=2024;"},
        Call{{"--feasts", "95"}, Task::Feasts, "year=95;"},
        Call{{"--easter", "9999"}, Task::Easter, "year=9999;"},
        Call{{"--week", "2021-01-03"}, Task::Week, "date=44199;"},
        Call{{"--week", "1. Advent 2031"}, Task::Week, "date=48182;"},
        Call{{"--week", "morgen"}, Task::Week, "date=46387;"},
        Call{{"--format", "d", "--date", "Ostern 2030"}, Task::Format, "date=47594;pattern=d;"},
        Call{{"--date", "+2 Wochen", "--format", "d"}, Task::Format, "date=46400;pattern=d;"},
        Call{{"--today"}, Task::Today, ""},
        Call{{"--ics", "2025"}, Task::Ics, "from=2025;to=2025;"},
        Call{{"--ics", "--from", "2020", "--to", "2021", "--regional"},
             Task::Ics,
             "from=2020;to=2021;regional;"},
        Call{{"--to", "2021", "--ics", "--from", "2021"}, Task::Ics, "from=2021;to=2021;"},
        Call{{"--feasts", "2024", "--state", "BY"}, Task::Feasts, "year=2024;state=BY;"},
        Call{{"--state", "TH", "--ics", "2019"}, Task::Ics, "from=2019;to=2019;state=TH;"},
        Call{{"--today", "--state", "SN"}, Task::Today, "state=SN;"},
        Call{{"--autostart", "on"}, Task::Autostart, "on;"},
        Call{{"--autostart", "off"}, Task::Autostart, ""}, Call{{"--quit"}, Task::Quit, ""},
        Call{{"--format", "dddd"}, Task::Format, "pattern=dddd;"},
        Call{{"--date", "1995-02-06", "--format", "d"}, Task::Format, "date=34736;pattern=d;"},
        Call{{"--bridge-days", "2027", "--state", "BY"}, Task::Bridges, "year=2027;state=BY;"},
        Call{{"--bridge-days", "1990"}, Task::Bridges, "year=1990;"},  // refused when run
        Call{{"--month", "2027-05"}, Task::Month, "year=2027;month=5;"},
        Call{{"--month", "0001-1", "--state", "HH"}, Task::Month, "year=1;month=1;state=HH;"},
        Call{{"--year", "9999"}, Task::Year, "year=9999;"},
        Call{{"--pdf", "jahr.pdf", "--year", "2027", "--state", "BY"},
             Task::Year,
             "year=2027;state=BY;pdf=jahr.pdf;"}));

struct BadCall {
    std::vector<std::string_view> args;
    std::string message;  // a part of the message
};
void PrintTo(const BadCall& c, std::ostream* os) {
    for (auto a : c.args) *os << a << ' ';
}
class Refuses : public ::testing::TestWithParam<BadCall> {};
TEST_P(Refuses, WithAUsageError) {
    const BadCall& c = GetParam();
    try {
        parse(c.args);
        FAIL() << "accepted";
    } catch (const UsageError& e) {
        EXPECT_NE(std::string::npos, std::string(e.what()).find(c.message)) << e.what();
    }
}
INSTANTIATE_TEST_SUITE_P(
    Calls, Refuses,
    ::testing::Values(
        BadCall{{"--frobnicate"}, "unbekannte Option „--frobnicate“"},
        BadCall{{"--feasts"}, "„--feasts“ braucht einen Wert"},
        BadCall{{"--feasts", "10000"}, "ungültiges Jahr „10000“"},
        BadCall{{"--feasts", "0"}, "ungültiges Jahr"},
        BadCall{{"--feasts", "-5"}, "ungültiges Jahr"},
        BadCall{{"--feasts", " 2024"}, "ungültiges Jahr"},
        BadCall{{"--feasts", ""}, "ungültiges Jahr „“"},
        BadCall{{"--feasts", "2024x"}, "ungültiges Jahr"},
        BadCall{{"--feasts", "12345"}, "ungültiges Jahr"},
        BadCall{{"--easter", "abc"}, "ungültiges Jahr „abc“"},
        BadCall{{"--ics", "--from", "0", "--to", "2024"}, "ungültiges Jahr „0“"},
        BadCall{{"--week", "2024-1-01"}, "unbekanntes Datum „2024-1-01“"},
        BadCall{{"--week", ""}, "unbekanntes Datum „“"},
        BadCall{{"--week", "2024-01-01x"}, "unbekanntes Datum"},
        BadCall{{"--week", "abcd-ef-gh"}, "unbekanntes Datum"},
        BadCall{{"--week", "-024-01-01"}, "unbekanntes Datum"},
        BadCall{{"--format", "d", "--date", "2024/01/01"}, "unbekanntes Datum „2024/01/01“"},
        BadCall{{"--format", "d", "--date", ""}, "unbekanntes Datum „“"},
        BadCall{{"--easter", "2024", "--week", "2024-01-01"}, "nur eine Aufgabe"},
        BadCall{{"--format", "a", "--format", "b"}, "--format steht nur einmal"},
        BadCall{{"--ics", "2024", "--ics", "2025"}, "--ics steht nur einmal"},
        BadCall{{"--tray", "--tray"}, "--tray steht nur einmal"},
        BadCall{{"--date", "2024-01-01"}, "gehört zu --format"},
        BadCall{{"--regional"}, "gehören zu --ics"},
        BadCall{{"--feasts", "2024", "--state", "by"},
                "unbekanntes Bundesland oder unbekannter Kanton „by“ (erwartet: DE, BW, "},
        BadCall{{"--feasts", "2024", "--state"}, "braucht einen Wert"},
        BadCall{{"--state", "BY"}, "--state gehört zu"},
        BadCall{{"--week", "2024-01-01", "--state", "BY"}, "--state gehört zu"},
        BadCall{{"--ics", "2024", "--regional", "--state", "BY"}, "nicht zusammen"},
        BadCall{{"--ics"}, "braucht ein JAHR"},
        BadCall{{"--ics", "--from", "2020"}, "braucht ein JAHR"},
        BadCall{{"--ics", "2024", "--from", "2020", "--to", "2021"}, "ein JAHR oder --from"},
        BadCall{{"--ics", "--from", "2025", "--to", "2024"}, "liegt nach"},
        BadCall{{"--autostart", "maybe"}, "on oder off"},
        BadCall{{"--tray", "--easter", "2024"}, "steht allein"},
        BadCall{{"--bridge-days", "abc"}, "ungültiges Jahr „abc“"},
        BadCall{{"--bridge-days"}, "braucht einen Wert"},
        BadCall{{"--year", "0"}, "ungültiges Jahr"},
        BadCall{{"--month", "2027-13"}, "ungültiger Monat „2027-13“ (erwartet: JJJJ-MM)"},
        BadCall{{"--month", "2027-00"}, "ungültiger Monat"},
        BadCall{{"--month", "27-05"}, "ungültiger Monat"},
        BadCall{{"--month", "0000-05"}, "ungültiger Monat"},
        BadCall{{"--month", "2027-005"}, "ungültiger Monat"},
        BadCall{{"--month", "2027"}, "ungültiger Monat"},
        BadCall{{"--year", "2027", "--month", "2027-05"}, "nur eine Aufgabe"},
        BadCall{{"--year", "2027", "--state", "XX"}, "CH-VS, CH-ZG, CH-ZH)"}));

TEST(Parses, ADayThatDoesNotExistIsADateError) {
    EXPECT_THROW(parse(std::vector<std::string_view>{"--week", "2025-02-29"}), DateError);
    EXPECT_THROW(parse(std::vector<std::string_view>{"--week", "KW 53/2027"}), DateError);
    EXPECT_THROW(parse(std::vector<std::string_view>{"--week", "0000-01-01"}), DateError);
}

// The echo of a text in a message: short, and nothing in it reaches the terminal raw.
TEST(Refuses, EchoingAtMost60CharactersWithControlsEscaped) {
    const auto message = [](const std::string& text) {
        try {
            parse(std::vector<std::string_view>{"--week", text});
        } catch (const UsageError& e) {
            return std::string(e.what());
        }
        return std::string("accepted");
    };
    const std::string huge = message(std::string(130000, 'x'));
    EXPECT_EQ(huge, "unbekanntes Datum „" + std::string(60, 'x') + "…“");
    EXPECT_EQ(message("a\x1b[2Jb"), "unbekanntes Datum „a\\x1b[2Jb“");
    EXPECT_EQ(message("x\ny\tz"), "unbekanntes Datum „x\\ny\\tz“");
    EXPECT_EQ(message("\xff\xfe"), "unbekanntes Datum „\\xff\\xfe“");
    EXPECT_EQ(message("\xc2\x9b"
                      "1m"),
              "unbekanntes Datum „\\xc2\\x9b1m“");  // C1 control
    // 60 characters, not bytes: umlauts are not cut.
    std::string umlauts;
    for (int i = 0; i < 70; ++i) umlauts += "ä";
    EXPECT_EQ(message(umlauts).size(), std::string("unbekanntes Datum „“…").size() + 120);
}

}  // namespace
}  // namespace tagweiser::cli
