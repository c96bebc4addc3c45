// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/leave_file.hpp"

#include <algorithm>
#include <optional>

#include "calendar/date_text.hpp"
#include "calendar/day_text.hpp"
#include "date/iso8601.hpp"

namespace tagweiser {
namespace {

// Reads and edits the plan's text line by line. linesOf cuts it into views that keep each line's
// own ending, parse judges one line, and the three functions below the helpers build on both. The
// two that edit copy the lines they leave alone from those views, body and then end, so a line
// that cannot be read passes through them unchanged, while readLeaveFile throws at the first one
// with its number. The views point into the caller's text, which has to live as long as they are
// used.
constexpr std::string_view kHalf = "halb";

struct Line {
    std::string_view body;  // without its end
    std::string_view end;   // "\n", "\r\n" or "" for a last line without one
};

// Body and end of all lines, joined in order, give the text back exactly. "a\r\nb" becomes "a"
// with "\r\n", then "b" with an empty end; an empty text has no lines, and a final line feed
// starts no further one.
std::vector<Line> linesOf(std::string_view text) {
    std::vector<Line> lines;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t nl = text.find('\n', at);
        std::string_view whole = text.substr(at, nl == std::string_view::npos ? nl : nl + 1 - at);
        at = nl == std::string_view::npos ? text.size() : nl + 1;
        Line l{whole, {}};
        if (l.body.ends_with('\n')) {
            l.body.remove_suffix(1);
            l.end = "\n";
            if (l.body.ends_with('\r')) {
                l.body.remove_suffix(1);
                l.end = "\r\n";
            }
        }
        lines.push_back(l);
    }
    return lines;
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// A line's day and the comment after it (with the blanks before it).
struct Parsed {
    std::optional<LeaveDay> day;
    std::string_view comment;
    bool broken = false;
    std::string why;
};

// The day stays empty for a blank or comment line and for a broken one; only broken tells them
// apart.
Parsed parse(std::string_view body) {
    Parsed p;
    const std::size_t hash = body.find('#');
    std::string_view content = body.substr(0, hash);
    if (hash != std::string_view::npos) {
        // The blanks before the «#» go with the comment, so a rewritten day keeps its distance to
        // it.
        std::size_t start = hash;
        while (start > 0 && (body[start - 1] == ' ' || body[start - 1] == '\t')) --start;
        p.comment = body.substr(start);
    }
    content = trimmed(content);
    if (content.empty()) return p;
    const std::size_t blank = content.find_first_of(" \t");
    const std::string_view date = content.substr(0, blank);
    const std::string_view rest =
        blank == std::string_view::npos ? std::string_view{} : trimmed(content.substr(blank));
    std::optional<DateSerial> day;
    try {
        day = parseIsoDate(date);
    } catch (const DateError& e) {
        // The reader of typed dates says why such a day does not exist.
        p.broken = true;
        p.why = e.what();
        // Called only for the message of its exception; if it does not throw, the words of
        // parseIsoDate stand.
        try {
            readDate(date, 0, 0);
        } catch (const DateError& why) {
            p.why = why.what();
        }
        return p;
    }
    if (!day || !(rest.empty() || rest == kHalf)) {
        p.broken = true;
        p.why = "„" + std::string(content) +
                "“ ist kein Urlaubstag (JJJJ-MM-TT, ein halber Tag mit „halb“ dahinter)";
        return p;
    }
    p.day = LeaveDay{*day, rest == kHalf};
    return p;
}

std::string lineOf(LeaveDay d) {
    return isoDate(d.day) + (d.half ? " " + std::string(kHalf) : std::string());
}

// The end a new line gets: the text's own.
std::string_view endOf(const std::vector<Line>& lines) {
    // The first line with an end decides, also where ends are mixed.
    for (const Line& l : lines)
        if (!l.end.empty()) return l.end;
    return "\n";
}

}  // namespace

std::vector<LeaveDay> readLeaveFile(std::string_view text, int year) {
    std::vector<LeaveDay> days;
    int number = 0;
    for (const Line& l : linesOf(text)) {
        ++number;
        const Parsed p = parse(l.body);
        if (p.broken) throw LeaveFileError(number, p.why);
        if (!p.day) continue;
        if (decodeDate(p.day->day).year != year)
            throw LeaveFileError(number, "der " + dottedDate(p.day->day) + " liegt nicht im Jahr " +
                                             std::to_string(year));
        days.push_back(*p.day);
    }
    // std::unique drops only neighbours, so equal days must be sorted next to each other first.
    std::sort(days.begin(), days.end(),
              [](const LeaveDay& a, const LeaveDay& b) { return a.day < b.day; });
    days.erase(std::unique(days.begin(), days.end(),
                           [](const LeaveDay& a, const LeaveDay& b) { return a.day == b.day; }),
               days.end());
    return days;
}

std::string withLeaveDay(std::string_view text, LeaveDay day) {
    const std::vector<Line> lines = linesOf(text);
    std::optional<std::size_t> same, after, before;  // the day's line, the last earlier, the
                                                     // first later
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Parsed p = parse(lines[i].body);
        if (!p.day) continue;
        if (p.day->day == day.day && !same) same = i;
        // Overwritten by each earlier day, while before is set once. With lines for 7 and 10 May,
        // a new 8 May gets after = 0 and so goes in at index 1.
        if (p.day->day < day.day) after = i;
        if (p.day->day > day.day && !before) before = i;
    }
    const std::string_view end = endOf(lines);
    // Without a line of the day, a new one after the days before it (else before the
    // later ones, else at the end).
    const std::size_t insertAt = after ? *after + 1 : before ? *before : lines.size();
    std::string out;
    // Runs one step past the last line, so that a day can also be added at the very end.
    for (std::size_t i = 0; i <= lines.size(); ++i) {
        if (!same && i == insertAt) {
            // A last line without an end gets one first, or the new day would run on from it.
            if (!out.empty() && !out.ends_with('\n')) out += end;
            out += lineOf(day);
            out += end;
        }
        if (i == lines.size()) break;
        if (same && i == *same) {
            out += lineOf(day);
            out += parse(lines[i].body).comment;
            out += lines[i].end;
            continue;
        }
        out += lines[i].body;
        out += lines[i].end;
    }
    return out;
}

std::string withoutLeaveDay(std::string_view text, DateSerial day) {
    std::string out;
    for (const Line& l : linesOf(text)) {
        const Parsed p = parse(l.body);
        if (p.day && p.day->day == day) {
            if (!p.comment.empty()) {
                // Without the blanks before it: "2027-05-07 # Brücke" leaves "# Brücke".
                out += trimmed(p.comment);
                out += l.end;
            }
            continue;
        }
        out += l.body;
        out += l.end;
    }
    return out;
}

}  // namespace tagweiser
