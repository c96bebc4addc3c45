#include "calendar/ics_export.hpp"

#include <algorithm>

#include "calendar/year_calendar.hpp"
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

void writeIcs(const IcsOptions& o, const IcsSink& sink) {
    if (o.fromYear < kMinYear || o.toYear > kMaxYear || o.fromYear > o.toYear) throw DateError();
    // One year's text at a time: the whole range never sits in memory.
    std::string out;
    addLine(out, "BEGIN:VCALENDAR");
    addLine(out, "VERSION:2.0");
    addLine(out, "PRODID:-//Brennholt//Tagweiser " + o.productVersion + "//DE");
    addLine(out, "CALSCALE:GREGORIAN");
    addLine(out, "METHOD:PUBLISH");
    std::string name = "Feiertage ";
    if (o.state) name += std::string(tagweiser::name(*o.state)) + " ";
    name += std::to_string(o.fromYear);
    if (o.toYear != o.fromYear) name += "–" + std::to_string(o.toYear);
    addLine(out, "X-WR-CALNAME:" + escapeIcsText(name));

    const auto event = [&](const DayInfo& day, std::string_view description,
                           std::string_view categories) {
        const std::string date = isoDate(day.date, true);
        addLine(out, "BEGIN:VEVENT");
        std::string uid = date + "-" + std::to_string(number(day.kind));
        if (o.state) uid += "-" + std::string(code(*o.state));
        addLine(out, "UID:" + uid + "@tagweiser.brennholt");
        addLine(out, "DTSTAMP:" + o.timestamp);
        addLine(out, "DTSTART;VALUE=DATE:" + date);
        if (day.date < kMaxSerial) {
            addLine(out, "DTEND;VALUE=DATE:" + isoDate(day.date + 1, true));
        } else {
            addLine(out, "DURATION:P1D");  // the day after cannot be written
        }
        addLine(out, "SUMMARY:" + escapeIcsText(day.name()));
        if (!description.empty()) addLine(out, "DESCRIPTION:" + escapeIcsText(description));
        addLine(out, "CATEGORIES:" + std::string(categories));
        addLine(out, "TRANSP:TRANSPARENT");
        addLine(out, "END:VEVENT");
    };
    for (int year = o.fromYear; year <= o.toYear; ++year) {
        YearCalendar(year, o.state).forEachMarkedDay([&](const DayInfo& day) {
            if (o.state) {
                if (day.holiday == Holiday::Yes) event(day, {}, "Feiertag");
                if (day.holiday == Holiday::Partly)
                    event(day, "Gesetzlicher Feiertag " + std::string(day.where),
                          "Feiertag,Teilweise");
            } else if (day.isFeast()) {
                if (!day.isRegional()) {
                    event(day, {}, "Feiertag");
                } else if (o.regional) {
                    event(day, "Regionaler Feiertag, nicht in allen Bundesländern",
                          "Feiertag,Regional");
                }
            }
        });
        sink(out);
        out.clear();
    }
    addLine(out, "END:VCALENDAR");
    sink(out);
}

}  // namespace tagweiser
