// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/overview.hpp"

#include <array>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calendar/plan_text.hpp"
#include "calendar/year_plan.hpp"
#include "date/iso8601.hpp"
#include "date/locale_data.hpp"
#include "platform/console.hpp"

namespace tagweiser::cli {
namespace {

// A month block: the week column and seven day columns of three, the last column the
// mark after Sunday's number.
constexpr int kBlockWidth = 24;
constexpr int kTitleWidth = 23;
constexpr int kBlockGap = 1;
constexpr int kRowsPerMonth = 6;

constexpr std::string_view kReset = "\x1b[0m";
constexpr std::string_view kDim = "\x1b[2m";
constexpr std::string_view kSchoolBand = "\x1b[100m";
// The lists' lines fit a terminal of 80 columns; a longer one goes on under its text.
constexpr int kListWidth = 80;
constexpr int kListIndent = 10;  // «Do 06.05. »

// Width of UTF-8 text in terminal columns (every code point one column).
int columns(std::string_view text) {
    int n = 0;
    for (const char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return n;
}

std::string centred(std::string_view text, int width) {
    const int pad = std::max(0, (width - columns(text)) / 2);
    std::string line(static_cast<std::size_t>(pad), ' ');
    line += text;
    line.append(static_cast<std::size_t>(std::max(0, width - pad - columns(text))), ' ');
    return line;
}

std::string withoutTrailingBlanks(std::string line) {
    while (!line.empty() && line.back() == ' ') line.pop_back();
    return line;
}

// A list's line in lines of at most kListWidth columns, broken at spaces, the rest
// indented under its text.
std::vector<std::string> wrapped(std::string_view text) {
    std::vector<std::string> lines;
    std::string line;
    const std::string indent(kListIndent, ' ');
    while (!text.empty()) {
        const std::size_t space = text.find(' ');
        const std::string_view word = text.substr(0, space);
        text = space == std::string_view::npos ? std::string_view{} : text.substr(space + 1);
        const bool fresh = line.empty() || line == indent;
        if (!fresh && columns(line) + 1 + columns(word) > kListWidth) {
            lines.push_back(std::move(line));
            line = indent;
        } else if (!fresh) {
            line += ' ';
        }
        line += word;
    }
    if (!line.empty()) lines.push_back(std::move(line));
    return lines;
}

std::string rightAligned(int n) {
    return n < 10 ? " " + std::to_string(n) : std::to_string(n);
}

class Overview {
  public:
    Overview(int year, std::optional<Area> state, const OverviewLook& look)
        : plan_(year, state, Layers(Layer::Bridges).with(Layer::SchoolHolidays).with(Layer::Leave),
                look.school, look.leave),
          look_(look) {}

    // The month's lines, each exactly kBlockWidth columns wide; the year's view pads
    // every month to six week rows so the blocks line up.
    std::vector<std::string> monthBlock(int month, bool withYear, bool padded) const {
        std::vector<std::string> lines;
        std::string title =
            LocaleData::germanOnce().longMonthNames[static_cast<std::size_t>(month - 1)];
        if (withYear) title += " " + std::to_string(plan_.year());
        lines.push_back(centred(title, kTitleWidth) + " ");
        std::string heads = "KW";
        for (std::size_t day = 1; day <= 7; ++day)
            heads += " " + LocaleData::germanOnce().shortDayNames[day % 7];
        lines.push_back(heads + " ");
        const DateSerial first = encodeDate(plan_.year(), month, 1);
        const DateSerial last = first + daysInMonth(plan_.year(), month) - 1;
        const auto inMonth = [&](DateSerial d) { return d >= first && d <= last; };
        for (DateSerial monday = mondayOfWeek(first); monday <= last; monday += 7) {
            std::string row = rightAligned(weekOfYear(monday));
            if (look_.colour) row.insert(0, kDim).append(kReset);
            // Each day is the column before its number, then the number; the column
            // before holds the mark of the day before («1*», «15+», «12]») or today's
            // «[», and between two days of school holidays the band goes on.
            for (DateSerial d = monday; d <= monday + 7; ++d) {
                const bool day = d < monday + 7 && inMonth(d);
                const bool dayBefore = d > monday && inMonth(d - 1);
                char mark = ' ';
                if (day && d == look_.today)
                    mark = '[';
                else if (dayBefore)
                    mark = markAfter(d - 1);
                std::string markStyle = look_.colour ? markColour(mark) : std::string();
                const bool band = look_.colour && day && dayBefore && d > monday && inSchool(d) &&
                                  inSchool(d - 1);
                if (look_.colour && band) markStyle += kSchoolBand;
                if (d == monday + 7 && mark == ' ') {
                    row += ' ';
                    break;
                }
                if (look_.colour && !markStyle.empty())
                    row.append(markStyle).append(1, mark).append(kReset);
                else
                    row += mark;
                if (d == monday + 7) break;
                row += day ? cell(d) : "  ";
            }
            lines.push_back(std::move(row));
        }
        while (padded && lines.size() < 2 + kRowsPerMonth)
            lines.emplace_back(static_cast<std::size_t>(kBlockWidth), ' ');
        return lines;
    }

    // What the marks and colours mean, after a blank line, in lines of at most
    // kListWidth columns: only what the days first..last show (without colours, the
    // marks alone); nothing for a period without any.
    void printLegend(DateSerial first, DateSerial last, Output& out) const {
        struct Entry {
            DayRole role;
            const char* sample;
            char mark;  // what follows the sample's number, ' ' for none
            const char* text;
            bool onlyInColour;
            bool shown = false;
        };
        std::array<Entry, 8> entries = {{
            {DayRole::Holiday, "6", '*', "Feiertag", false},
            {DayRole::PartialHoliday, "15", '+', "teilweise Feiertag", false},
            {DayRole::WorkingFeast, "24", ' ', "Festtag, Werktag", true},
            {DayRole::Bridge, "7", ' ', "Brückentag", true},
            {DayRole::BridgeLight, "4", ' ', "Brückentag mit wenig Gewinn", true},
            {DayRole::SchoolHoliday, "3", ' ', "Schulferien", true},
            {DayRole::Leave, "5", ' ', "Urlaub", true},
            {DayRole::Today, "12", ']', "heute", false},
        }};
        // What the days show: their text roles and their layers' roles, gathered once
        // (without colours only the marks, which the holidays say).
        std::array<bool, 6> texts{};
        DayRoles layers;
        const CalendarYear& year = plan_.days();
        for (DateSerial d = first; d <= last; ++d) {
            if (!look_.colour) {
                const Holiday h = year.holiday(year.dayIndex(d));
                texts[static_cast<std::size_t>(TextRole::Holiday)] |= h == Holiday::Yes;
                texts[static_cast<std::size_t>(TextRole::PartialHoliday)] |= h == Holiday::Partly;
                continue;
            }
            const DayRoles roles = rolesOf(d);
            texts[static_cast<std::size_t>(textRole(roles))] = true;
            for (const DayRole r :
                 {DayRole::Bridge, DayRole::BridgeLight, DayRole::SchoolHoliday, DayRole::Leave})
                layers = layers.withIf(r, roles.has(r));
        }
        layers = layers.withIf(DayRole::Today, look_.today >= first && look_.today <= last);
        for (Entry& e : entries) {
            const bool isText = e.role == DayRole::Holiday || e.role == DayRole::PartialHoliday ||
                                e.role == DayRole::WorkingFeast;
            e.shown = isText ? texts[static_cast<std::size_t>(textRole(DayRoles().with(e.role)))]
                             : layers.has(e.role);
        }
        std::string line = "Legende:";
        int width = columns(line);
        bool any = false;
        for (const Entry& e : entries) {
            if (!e.shown || (e.onlyInColour && !look_.colour)) continue;
            const bool today = e.mark == ']';
            std::string sample = e.sample;
            if (look_.colour) {
                std::string styled = terminalStyle(DayRoles().with(e.role), look_.richColours);
                styled.append(sample).append(kReset);
                sample = std::move(styled);
            }
            if (e.mark != ' ' && look_.colour)
                sample.append(markColour(e.mark)).append(1, e.mark).append(kReset);
            else if (e.mark != ' ')
                sample += e.mark;
            if (today) sample.insert(0, "[");
            const int entryWidth =
                columns(e.sample) + (e.mark != ' ' ? 1 : 0) + (today ? 1 : 0) + 1 + columns(e.text);
            if (width + 2 + entryWidth > kListWidth) {
                out.line(line);
                line = "        ";
                width = columns(line);
            }
            if (!any) out.line("");
            any = true;
            line.append("  ").append(sample).append(" ").append(e.text);
            width += 2 + entryWidth;
        }
        if (any) out.line(line);
    }

    // The holidays and each layer of the days first..last, each list under its
    // heading.
    void printLists(DateSerial first, DateSerial last, Output& out) const {
        for (const PlanList& list : planLists(plan_, first, last)) {
            out.line("");
            out.line(list.heading);
            for (const std::string& line : list.lines)
                for (const std::string& part : wrapped(line)) out.line(part);
        }
    }

  private:
    bool inSchool(DateSerial d) const { return plan_.roles(d).has(DayRole::SchoolHoliday); }

    DayRoles rolesOf(DateSerial d) const {
        return plan_.roles(d).withIf(DayRole::Today, d == look_.today);
    }
    std::string styleOf(DateSerial d) const {
        return look_.colour ? terminalStyle(rolesOf(d), look_.richColours) : std::string();
    }
    // A holiday's mark in its bold red, a partial one's in its orange; today's
    // brackets plain.
    std::string markColour(char mark) const {
        if (mark == '*') return terminalStyle(DayRoles().with(DayRole::Holiday), false);
        if (mark == '+')
            return terminalStyle(DayRoles().with(DayRole::WorkingFeast), look_.richColours);
        return {};
    }

    // What follows a day's number, in colour or without: today's «]», a holiday's «*»,
    // a partial holiday's «+».
    char markAfter(DateSerial d) const {
        if (d == look_.today) return ']';
        const CalendarYear& year = plan_.days();
        switch (year.holiday(year.dayIndex(d))) {
            case Holiday::Yes:
                return '*';
            case Holiday::Partly:
                return '+';
            default:
                return ' ';
        }
    }

    // The day's two columns; a one-digit day's padding has only the band, so that an
    // underline or reverse video starts under the digit.
    std::string cell(DateSerial d) const {
        const int n = decodeDate(d).day;
        const std::string digits = std::to_string(n);
        std::string text = n < 10 ? " " : "";
        if (!look_.colour) return text + digits;
        const std::string style = styleOf(d);
        if (n < 10 && inSchool(d)) text = std::string(kSchoolBand) + " " + std::string(kReset);
        return style.empty() ? text + digits : text + style + digits + std::string(kReset);
    }

    YearPlan plan_;
    OverviewLook look_;
};

}  // namespace

std::string terminalStyle(DayRoles roles, bool rich) {
    // In the 256 colours where the terminal has them: a dark orange and a mid blue
    // that read on light and dark grounds alike (the basic yellow and blue do not).
    const std::string_view orange = rich ? "\x1b[38;5;130m" : "\x1b[33m";
    const std::string_view blue = rich ? "\x1b[38;5;32m" : "\x1b[34m";
    std::string style;
    switch (textRole(roles)) {
        case TextRole::Holiday:
            style = "\x1b[1;31m";  // bold, apart from Sundays
            break;
        case TextRole::Sunday:
        case TextRole::Feast:
            style = "\x1b[31m";
            break;
        case TextRole::PartialHoliday:
            style = std::string(orange) + "\x1b[4m";
            break;
        case TextRole::WorkingFeast:
            style = orange;
            break;
        case TextRole::Plain:
            break;
    }
    // A bridge worth taking in magenta, another in dim magenta.
    if (roles.has(DayRole::Bridge)) style += "\x1b[35m";
    if (roles.has(DayRole::BridgeLight)) style += "\x1b[2;35m";
    if (roles.has(DayRole::Leave)) style.append("\x1b[1m").append(blue);
    // School holidays as a band behind the digits, which keep their colours.
    if (roles.has(DayRole::SchoolHoliday)) style += kSchoolBand;
    if (roles.has(DayRole::Today)) style += "\x1b[7m";
    return style;
}

bool overviewInColour() {
    if (const char* no = std::getenv("NO_COLOR"); no != nullptr && *no != '\0') return false;
    if (const char* term = std::getenv("TERM"); term != nullptr && std::string_view(term) == "dumb")
        return false;
    return platform::standardOutputIsTerminal();
}

bool terminalHasRichColours() {
    const char* term = std::getenv("TERM");
    const char* colorterm = std::getenv("COLORTERM");
    return (term != nullptr && std::string_view(term).find("256color") != std::string_view::npos) ||
           (colorterm != nullptr && *colorterm != '\0');
}

void checkOverviewYear(int year, std::optional<Area> state) {
    if (state) {
        requireKnownHolidays(*state, year);
        requireCompleteYear(year);
    } else if (year >= knownYears(kGermany).first) {
        requireCompleteYear(year);
    }
}

void printMonthOverview(int year, int month, std::optional<Area> state, const OverviewLook& look,
                        Output& out) {
    checkOverviewYear(year, state);
    const Overview o(year, state, look);
    for (std::string& line : o.monthBlock(month, true, false))
        out.line(withoutTrailingBlanks(std::move(line)));
    const DateSerial first = encodeDate(year, month, 1);
    const DateSerial last = first + daysInMonth(year, month) - 1;
    o.printLegend(first, last, out);
    o.printLists(first, last, out);
}

void printYearOverview(int year, std::optional<Area> state, const OverviewLook& look, Output& out) {
    checkOverviewYear(year, state);
    const Overview o(year, state, look);
    constexpr int width = 3 * kBlockWidth + 2 * kBlockGap;
    std::string title = std::to_string(year);
    if (state) title += " — " + std::string(state->name());
    out.line(withoutTrailingBlanks(centred(title, width)));
    const std::string gap(kBlockGap, ' ');
    for (int quarter = 0; quarter < 4; ++quarter) {
        out.line("");
        std::array<std::vector<std::string>, 3> blocks;
        for (int i = 0; i < 3; ++i)
            blocks[static_cast<std::size_t>(i)] = o.monthBlock(quarter * 3 + i + 1, false, true);
        for (std::size_t row = 0; row < blocks[0].size(); ++row) {
            std::string line = blocks[0][row];
            for (std::size_t i = 1; i < blocks.size(); ++i) line.append(gap).append(blocks[i][row]);
            out.line(withoutTrailingBlanks(std::move(line)));
        }
    }
    const DateSerial jan1 = encodeDate(year, 1, 1);
    const DateSerial dec31 = jan1 + (isLeap(year) ? 365 : 364);
    o.printLegend(jan1, dec31, out);
    o.printLists(jan1, dec31, out);
}

}  // namespace tagweiser::cli
