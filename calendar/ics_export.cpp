// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/ics_export.hpp"

#include <algorithm>

#include "calendar/calendar_year.hpp"
#include "calendar/day_text.hpp"
#include "date/iso8601.hpp"

namespace tagweiser {
namespace {

constexpr std::size_t kMaxOctets = 75;

void addLine(std::string& out, std::string_view line) {
    out += foldIcsLine(line);
    out += "\r\n";
}

}  // namespace

std::string escapeIcsText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case ';':
                out += "\\;";
                break;
            case ',':
                out += "\\,";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string foldIcsLine(std::string_view line) {
    // Lines longer than 75 octets continue on the next line after CRLF and a space;
    // a cut never falls inside a UTF-8 sequence.
    std::string out;
    std::size_t lineOctets = 0;
    for (std::size_t i = 0; i < line.size();) {
        std::size_t len = 1;
        const auto lead = static_cast<unsigned char>(line[i]);
        if (lead >= 0xf0)
            len = 4;
        else if (lead >= 0xe0)
            len = 3;
        else if (lead >= 0xc0)
            len = 2;
        len = std::min(len, line.size() - i);
        if (lineOctets + len > kMaxOctets) {
            out += "\r\n ";
            lineOctets = 1;
        }
        out.append(line.substr(i, len));
        lineOctets += len;
        i += len;
    }
    return out;
}

namespace {

void addHead(std::string& out, const IcsOptions& o, std::string name) {
    addLine(out, "BEGIN:VCALENDAR");
    addLine(out, "VERSION:2.0");
    addLine(out, "PRODID:-//Brennholt//Tagweiser " + o.productVersion + "//DE");
    addLine(out, "CALSCALE:GREGORIAN");
    addLine(out, "METHOD:PUBLISH");
    name += std::to_string(o.fromYear);
    if (o.toYear != o.fromYear) name += "–" + std::to_string(o.toYear);
    addLine(out, "X-WR-CALNAME:" + escapeIcsText(name));
}

}  // namespace

void writeSchoolIcs(const SchoolHolidays& holidays, State state, const IcsOptions& o,
                    const IcsSink& sink) {
    if (o.fromYear > o.toYear) throw DateError();
    for (int year = o.fromYear; year <= o.toYear; ++year)
        requireKnownSchoolYear(holidays, state, year);
    std::string out;
    addHead(out, o, "Schulferien " + std::string(name(state)) + " ");
    for (const SchoolSpan* s :
         holidays.between(encodeDate(o.fromYear, 1, 1), encodeDate(o.toYear, 12, 31))) {
        addLine(out, "BEGIN:VEVENT");
        addLine(out, "UID:" + isoDate(s->first, true) + "-" + isoDate(s->last, true) +
                         "-schulferien-" + std::string(code(state)) + "@tagweiser.brennholt");
        addLine(out, "DTSTAMP:" + o.timestamp);
        addLine(out, "DTSTART;VALUE=DATE:" + isoDate(s->first, true));
        addLine(out, "DTEND;VALUE=DATE:" + isoDate(s->last + 1, true));
        addLine(out, "SUMMARY:" + escapeIcsText(s->name));
        addLine(out, "DESCRIPTION:" + escapeIcsText("Quelle: " + s->source));
        addLine(out, "CATEGORIES:Schulferien");
        addLine(out, "TRANSP:TRANSPARENT");
        addLine(out, "END:VEVENT");
    }
    addLine(out, "END:VCALENDAR");
    sink(out);
}

void writeLeaveIcs(const std::vector<LeaveStretch>& stretches, const IcsOptions& o,
                   const IcsSink& sink) {
    std::string out;
    addLine(out, "BEGIN:VCALENDAR");
    addLine(out, "VERSION:2.0");
    addLine(out, "PRODID:-//Brennholt//Tagweiser " + o.productVersion + "//DE");
    addLine(out, "CALSCALE:GREGORIAN");
    addLine(out, "METHOD:PUBLISH");
    for (const LeaveStretch& s : stretches) {
        addLine(out, "BEGIN:VEVENT");
        addLine(out, "UID:" + isoDate(s.firstLeave, true) + "-" + isoDate(s.lastLeave, true) +
                         "-urlaub@tagweiser.brennholt");
        addLine(out, "DTSTAMP:" + o.timestamp);
        addLine(out, "DTSTART;VALUE=DATE:" + isoDate(s.firstLeave, true));
        addLine(out, "DTEND;VALUE=DATE:" + isoDate(s.lastLeave + 1, true));
        addLine(out, "SUMMARY:Urlaub");
        addLine(out, "DESCRIPTION:" +
                         escapeIcsText(leaveDaysText(s.leaveHalves) + ", " +
                                       std::to_string(s.freeDays()) + " freie Tage vom " +
                                       dayAndMonth(s.freeFrom) + " bis " + dayAndMonth(s.freeTo)));
        addLine(out, "TRANSP:OPAQUE");
        addLine(out, "END:VEVENT");
    }
    addLine(out, "END:VCALENDAR");
    sink(out);
}

void writeIcs(const IcsOptions& o, const IcsSink& sink) {
    if (o.fromYear > o.toYear) throw DateError();
    requireCompleteYear(o.fromYear);
    requireCompleteYear(o.toYear);
    // An area's holidays only in the years its country's are known.
    if (o.state) requireKnownHolidays(*o.state, o.fromYear);
    // One year's text at a time: the whole range never sits in memory.
    std::string out;
    std::string name = "Feiertage ";
    if (o.state) name += std::string(o.state->name()) + " ";
    addHead(out, o, std::move(name));

    const auto event = [&](const CalendarYear& year, DateSerial day, const Feast& f,
                           std::string_view description, std::string_view categories) {
        const std::string date = isoDate(day, true);
        addLine(out, "BEGIN:VEVENT");
        std::string uid = date + "-" + std::to_string(number(f.kind));
        // Germany's days carry no suffix, as before there were other countries.
        if (o.state && *o.state != Area::whole(kGermany)) uid += "-" + std::string(o.state->code());
        addLine(out, "UID:" + uid + "@tagweiser.brennholt");
        addLine(out, "DTSTAMP:" + o.timestamp);
        addLine(out, "DTSTART;VALUE=DATE:" + date);
        addLine(out, "DTEND;VALUE=DATE:" + isoDate(day + 1, true));
        addLine(out, "SUMMARY:" + escapeIcsText(year.nameOf(f.kind)));
        if (!description.empty()) addLine(out, "DESCRIPTION:" + escapeIcsText(description));
        addLine(out, "CATEGORIES:" + std::string(categories));
        addLine(out, "TRANSP:TRANSPARENT");
        addLine(out, "END:VEVENT");
    };
    for (int year = o.fromYear; year <= o.toYear; ++year) {
        const CalendarYear days(year, Scope::forPlanning(o.state));
        for (int doy = 1; doy <= days.dayCount(); ++doy) {
            for (const Feast& f : days.feasts(doy)) {
                const DateSerial day = days.dateAt(doy);
                if (o.state) {  // the holidays of a state, or of a whole country
                    if (f.holiday == Holiday::Yes) event(days, day, f, {}, "Feiertag");
                    if (f.holiday == Holiday::Partly)
                        event(days, day, f, calendarDescription(days, f), "Feiertag,Teilweise");
                    continue;
                }
                // Nationwide: the feasts of the table but the regional ones; those
                // and the holidays of some states only with --regional.
                const bool regional =
                    f.holiday != Holiday::Yes &&
                    (isRegional(f.kind) || (isStateKind(f.kind) && f.holiday == Holiday::Partly));
                if (regional && !o.regional) continue;
                const std::string_view extra =
                    isRegional(f.kind) && f.holiday != Holiday::Yes ? ",Regional" : "";
                switch (f.holiday) {
                    case Holiday::Yes:
                        event(days, day, f, {}, "Feiertag" + std::string(extra));
                        break;
                    case Holiday::Partly:
                        event(days, day, f, calendarDescription(days, f),
                              "Feiertag,Teilweise" + std::string(extra));
                        break;
                    case Holiday::No:
                    case Holiday::Unknown:
                        event(days, day, f, {}, "Festtag" + std::string(extra));
                        break;
                }
            }
        }
        sink(out);
        out.clear();
    }
    addLine(out, "END:VCALENDAR");
    sink(out);
}

}  // namespace tagweiser
