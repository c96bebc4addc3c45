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

// A month block: the week column and seven day columns of three.
constexpr int kBlockWidth = 23;
constexpr int kBlockGap = 2;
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
        lines.push_back(centred(title, kBlockWidth));
        std::string heads = "KW";
        for (std::size_t day = 1; day <= 7; ++day)
            heads += " " + LocaleData::germanOnce().shortDayNames[day % 7];
        lines.push_back(std::move(heads));
        const DateSerial first = encodeDate(plan_.year(), month, 1);
        const DateSerial last = first + daysInMonth(plan_.year(), month) - 1;
        for (DateSerial monday = mondayOfWeek(first); monday <= last; monday += 7) {
            std::string row = rightAligned(weekOfYear(monday));
            if (look_.colour) row.insert(0, kDim).append(kReset);
            for (DateSerial d = monday; d < monday + 7; ++d) {
                // Between two days of school holidays the band goes on.
                if (look_.colour && d > monday && d > first && d <= last && inSchool(d) &&
                    inSchool(d - 1))
                    row.append(kSchoolBand).append(" ").append(kReset);
                else
                    row += ' ';
                if (d < first || d > last)
                    row += "  ";
                else
                    row += cell(d);
            }
            lines.push_back(std::move(row));
        }
        while (padded && lines.size() < 2 + kRowsPerMonth)
            lines.emplace_back(static_cast<std::size_t>(kBlockWidth), ' ');
        return lines;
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

    std::string cell(DateSerial d) const {
        std::string digits = rightAligned(decodeDate(d).day);
        if (!look_.colour) return digits;
        const std::string style =
            terminalStyle(plan_.roles(d).withIf(DayRole::Today, d == look_.today));
        return style.empty() ? digits : style + digits + std::string(kReset);
    }

    YearPlan plan_;
    OverviewLook look_;
};

}  // namespace

std::string terminalStyle(DayRoles roles) {
    std::string style;
    switch (textRole(roles)) {
        case TextRole::Holiday:
        case TextRole::Sunday:
        case TextRole::Feast:
            style = "\x1b[31m";
            break;
        case TextRole::PartialHoliday:
            style = "\x1b[33;4m";
            break;
        case TextRole::WorkingFeast:
            style = "\x1b[33m";
            break;
        case TextRole::Plain:
            break;
    }
    // A bridge worth taking in magenta, another in dim magenta.
    if (roles.has(DayRole::Bridge)) style += "\x1b[35m";
    if (roles.has(DayRole::BridgeLight)) style += "\x1b[2;35m";
    if (roles.has(DayRole::Leave)) style += "\x1b[1;34m";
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
    o.printLists(first, first + daysInMonth(year, month) - 1, out);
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
    o.printLists(jan1, jan1 + (isLeap(year) ? 365 : 364), out);
}

}  // namespace tagweiser::cli
