// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/ics_import.hpp"

#include <algorithm>
#include <optional>
#include <vector>

#include "date/iso8601.hpp"

namespace tagweiser {
namespace {

// How many years a yearly rule may repeat an event: school holidays are planned a few
// years ahead, and a runaway COUNT must not fill the memory.
constexpr int kMostRepeats = 100;

struct ContentLine {
    int number = 0;  // where it starts in the file
    std::string name;
    std::vector<std::pair<std::string, std::string>> parameters;
    std::string value;
};

std::string upper(std::string_view text) {
    std::string s(text);
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

// The file's logical lines, unfolded (a line starting with a space or tab goes on the
// one before), with the number of the line each starts on.
std::vector<std::pair<int, std::string>> unfolded(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    std::vector<std::pair<int, std::string>> lines;
    int number = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t nl = text.find('\n', at);
        std::string_view line = text.substr(at, nl - at);
        at = nl == std::string_view::npos ? text.size() : nl + 1;
        ++number;
        if (line.ends_with('\r')) line.remove_suffix(1);
        if ((line.starts_with(' ') || line.starts_with('\t')) && !lines.empty())
            lines.back().second.append(line.substr(1));
        else if (!line.empty())
            lines.emplace_back(number, std::string(line));
    }
    return lines;
}

// name *(";" param) ":" value, parameter values possibly in double quotes.
std::optional<ContentLine> parsed(int number, std::string_view line) {
    ContentLine c;
    c.number = number;
    std::size_t at = 0;
    while (at < line.size() && line[at] != ';' && line[at] != ':') ++at;
    if (at == 0 || at == line.size()) return std::nullopt;
    c.name = upper(line.substr(0, at));
    while (line[at] == ';') {
        const std::size_t start = ++at;
        while (at < line.size() && line[at] != '=' && line[at] != ';' && line[at] != ':') ++at;
        if (at == line.size() || line[at] != '=') return std::nullopt;
        std::string key = upper(line.substr(start, at - start));
        ++at;
        std::string value;
        if (at < line.size() && line[at] == '"') {
            const std::size_t close = line.find('"', at + 1);
            if (close == std::string_view::npos) return std::nullopt;
            value = line.substr(at + 1, close - at - 1);
            at = close + 1;
        } else {
            const std::size_t v = at;
            while (at < line.size() && line[at] != ';' && line[at] != ':') ++at;
            value = line.substr(v, at - v);
        }
        if (at == line.size()) return std::nullopt;
        c.parameters.emplace_back(std::move(key), std::move(value));
    }
    c.value = line.substr(at + 1);
    return c;
}

// A TEXT value with its escapes undone.
std::string unescaped(std::string_view value) {
    std::string s;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '\\' || i + 1 == value.size()) {
            s += value[i];
            continue;
        }
        const char next = value[++i];
        s += next == 'n' || next == 'N' ? ' ' : next;
    }
    return s;
}

int digits(std::string_view text) {
    int n = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return -1;
        n = n * 10 + (c - '0');
    }
    return text.empty() ? -1 : n;
}

// The last Sunday of a month.
DateSerial lastSunday(int year, int month) {
    const DateSerial last = encodeDate(year, month, daysInMonth(year, month));
    return last - (dayOfWeek(last) - 1);
}

// A DATE or DATE-TIME value as the day it names and whether that is a day's start:
// local and floating times as written, UTC in Central European time (the areas the
// program knows keep it, with summer time from the last Sunday of March to the last of
// October, 1:00 UTC).
struct Moment {
    DateSerial day = 0;
    bool midnight = true;  // a DATE, or a time of 00:00:00
};

std::optional<Moment> momentOf(std::string_view value) {
    if (value.size() < 8) return std::nullopt;
    const int year = digits(value.substr(0, 4)), month = digits(value.substr(4, 2)),
              day = digits(value.substr(6, 2));
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month))
        return std::nullopt;
    Moment m{encodeDate(year, month, day), true};
    if (value.size() == 8) return m;
    if (value.size() < 15 || value[8] != 'T') return std::nullopt;
    int hour = digits(value.substr(9, 2));
    const int minute = digits(value.substr(11, 2)), second = digits(value.substr(13, 2));
    const std::string_view rest = value.substr(15);
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 60 ||
        !(rest.empty() || rest == "Z"))
        return std::nullopt;
    if (rest == "Z") {
        const DateSerial summerFrom = lastSunday(year, 3), summerTo = lastSunday(year, 10);
        const bool summer = (m.day > summerFrom || (m.day == summerFrom && hour >= 1)) &&
                            (m.day < summerTo || (m.day == summerTo && hour < 1));
        hour += summer ? 2 : 1;
        if (hour >= 24) {
            hour -= 24;
            ++m.day;
        }
    }
    m.midnight = hour == 0 && minute == 0 && second == 0;
    return m;
}

// P[n]W or P[n]D (with an optional time part that ends a day's event as well).
std::optional<int> durationDays(std::string_view value) {
    if (value.starts_with('+')) value.remove_prefix(1);
    if (!value.starts_with('P')) return std::nullopt;
    value.remove_prefix(1);
    int days = 0;
    bool any = false;
    while (!value.empty() && value.front() != 'T') {
        std::size_t n = 0;
        while (n < value.size() && value[n] >= '0' && value[n] <= '9') ++n;
        if (n == 0 || n == value.size() || n > 5) return std::nullopt;
        const int count = digits(value.substr(0, n));
        if (value[n] == 'W')
            days += 7 * count;
        else if (value[n] == 'D')
            days += count;
        else
            return std::nullopt;
        any = true;
        value.remove_prefix(n + 1);
    }
    if (!any) return std::nullopt;
    return days;
}

struct Event {
    int begins = 0;  // the line of BEGIN:VEVENT
    std::optional<ContentLine> start, end, duration, rule;
    std::string summary;
};

struct Repeat {
    int count = 1;
    std::optional<DateSerial> until;
};

Repeat repeatOf(const ContentLine& rule) {
    Repeat r;
    bool yearly = false, bounded = false;
    r.count = kMostRepeats;
    for (std::size_t at = 0; at <= rule.value.size();) {
        const std::size_t semi = std::min(rule.value.find(';', at), rule.value.size());
        const std::string part = upper(std::string_view(rule.value).substr(at, semi - at));
        at = semi + 1;
        const std::size_t eq = part.find('=');
        const std::string key = part.substr(0, eq);
        const std::string value = eq == std::string::npos ? std::string() : part.substr(eq + 1);
        if (key == "FREQ") {
            yearly = value == "YEARLY";
        } else if (key == "COUNT") {
            const int n = digits(value);
            if (n < 1) throw IcsImportError(rule.number, "COUNT ist keine Zahl");
            r.count = std::min(n, kMostRepeats);
            bounded = true;
        } else if (key == "UNTIL") {
            const std::optional<Moment> m = momentOf(value);
            if (!m) throw IcsImportError(rule.number, "UNTIL ist kein gültiges Datum");
            r.until = m->day;
            bounded = true;
        } else if (key == "INTERVAL") {
            if (digits(value) != 1)
                throw IcsImportError(rule.number,
                                     "nur jährliche Wiederholungen ohne INTERVAL werden gelesen");
        } else if (key != "WKST" && !key.empty()) {
            // BYMONTH and the like would move the days: not what a holiday's row means.
            throw IcsImportError(rule.number,
                                 "die Wiederholung mit " + key + " wird nicht gelesen");
        }
    }
    if (!yearly) throw IcsImportError(rule.number, "nur jährliche Wiederholungen werden gelesen");
    if (!bounded)
        throw IcsImportError(rule.number,
                             "eine Wiederholung ohne Ende (COUNT oder UNTIL) "
                             "wird nicht gelesen");
    return r;
}

std::optional<Moment> momentOfLine(const ContentLine& line) {
    std::optional<Moment> m = momentOf(line.value);
    if (!m) throw IcsImportError(line.number, line.name + " ist kein gültiges Datum");
    return m;
}

// The event's spans; none for an appointment (a start at another time than midnight).
void addSpans(const Event& e, std::string_view source, std::vector<SchoolSpan>& spans) {
    if (!e.start) throw IcsImportError(e.begins, "der Termin hat kein DTSTART");
    const Moment start = *momentOfLine(*e.start);
    if (!start.midnight) return;
    DateSerial last = start.day;
    if (e.end) {
        const Moment end = *momentOfLine(*e.end);
        last = end.midnight ? end.day - 1 : end.day;
        if (last < start.day) {
            if (end.day < start.day) throw IcsImportError(e.end->number, "DTEND liegt vor DTSTART");
            last = start.day;
        }
    } else if (e.duration) {
        const std::optional<int> days = durationDays(e.duration->value);
        if (!days) throw IcsImportError(e.duration->number, "DURATION ist nicht lesbar");
        last = start.day + std::max(1, *days) - 1;
    }
    std::string name = e.summary.empty() ? std::string("Schulferien") : e.summary;
    const YearMonthDay first = decodeDate(start.day);
    const int length = last - start.day;
    const Repeat repeat = e.rule ? repeatOf(*e.rule) : Repeat{};
    for (int i = 0, made = 0; made < repeat.count && first.year + i <= 9999; ++i) {
        const int year = first.year + i;
        if (first.month == 2 && first.day == 29 && daysInMonth(year, 2) == 28) continue;
        const DateSerial day = encodeDate(year, first.month, first.day);
        if (repeat.until && day > *repeat.until) break;
        if (day + length > encodeDate(9999, 12, 31)) break;
        spans.push_back({day, day + length, name, std::string(source)});
        ++made;
    }
}

}  // namespace

std::string icsImportErrorText(std::string_view file, const IcsImportError& error) {
    std::string text = "„" + std::string(file) + "“";
    if (error.line() > 0) text += ", Zeile " + std::to_string(error.line()) + ":";
    return text + " " + error.what();
}

SchoolHolidays readIcsSpans(std::string_view text, std::string_view source) {
    const std::vector<std::pair<int, std::string>> lines = unfolded(text);
    if (lines.empty() || upper(lines.front().second) != "BEGIN:VCALENDAR")
        throw IcsImportError(0,
                             "ist keine iCalendar-Datei (sie beginnt nicht mit BEGIN:VCALENDAR)");
    std::string sourceName(source);
    bool sourceNamed = false;
    std::vector<SchoolSpan> spans;
    std::optional<Event> event;
    int depth = 0;  // components inside the event (alarms)
    bool ended = false;
    for (const auto& [number, content] : lines) {
        const std::optional<ContentLine> line = parsed(number, content);
        if (!line) throw IcsImportError(number, "die Zeile ist nicht lesbar");
        const std::string value = upper(line->value);
        // A file may hold several calendars one after another.
        if (ended) {
            if (line->name != "BEGIN" || value != "VCALENDAR")
                throw IcsImportError(number, "nach END:VCALENDAR folgt noch etwas");
            ended = false;
            continue;
        }
        if (line->name == "BEGIN") {
            if (value == "VEVENT" && !event && depth == 0)
                event = Event{number, {}, {}, {}, {}, {}};
            else if (event)
                ++depth;
            continue;
        }
        if (line->name == "END") {
            if (event && depth > 0) {
                --depth;
            } else if (event && value == "VEVENT") {
                addSpans(*event, sourceName, spans);
                event.reset();
            } else if (value == "VCALENDAR") {
                if (event)
                    throw IcsImportError(
                        number,
                        "der Termin ab Zeile " + std::to_string(event->begins) + " endet nicht");
                ended = true;
            }
            continue;
        }
        if (!event) {
            if (line->name == "X-TAGWEISER-SOURCE" && !line->value.empty() && !sourceNamed) {
                sourceName = unescaped(line->value);
                sourceNamed = true;
            }
            continue;
        }
        if (depth > 0) continue;
        if (line->name == "DTSTART") event->start = line;
        if (line->name == "DTEND") event->end = line;
        if (line->name == "DURATION") event->duration = line;
        if (line->name == "RRULE") event->rule = line;
        if (line->name == "SUMMARY") event->summary = unescaped(line->value);
    }
    if (!ended) throw IcsImportError(lines.back().first, "END:VCALENDAR fehlt");
    if (spans.empty()) throw IcsImportError(0, "enthält keinen ganztägigen Termin");
    for (SchoolSpan& s : spans)
        if (s.source != sourceName) s.source = sourceName;  // named before the events
    sortSpans(spans);
    SchoolHolidays h;
    int firstYear = schoolYearOf(spans.front().first), lastYear = firstYear;
    DateSerial lastDay = spans.front().last;
    for (const SchoolSpan& s : spans) {
        firstYear = std::min(firstYear, schoolYearOf(s.first));
        lastYear = std::max(lastYear, schoolYearOf(s.first));
        lastDay = std::max(lastDay, s.last);
    }
    h.spans = std::move(spans);
    h.knownFrom = encodeDate(firstYear, 9, 1);
    h.knownTo = lastYear + 1 <= 9999 ? std::max(encodeDate(lastYear + 1, 8, 31), lastDay)
                                     : encodeDate(9999, 12, 31);
    return h;
}

}  // namespace tagweiser
