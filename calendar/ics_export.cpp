#include "ics_export.hpp"

#include "feast_calendar.hpp"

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

std::string exportIcs(const IcsOptions& o) {
    if (o.fromYear < 1 || o.toYear > 9999 || o.fromYear > o.toYear) throw DateError();
    std::string out;
    addLine(out, "BEGIN:VCALENDAR");
    addLine(out, "VERSION:2.0");
    addLine(out, "PRODID:-//Brennholt//Tagweiser " + o.productVersion + "//DE");
    addLine(out, "CALSCALE:GREGORIAN");
    addLine(out, "METHOD:PUBLISH");
    std::string name = "Feiertage " + std::to_string(o.fromYear);
    if (o.toYear != o.fromYear) name += "–" + std::to_string(o.toYear);
    addLine(out, "X-WR-CALNAME:" + escapeIcsText(name));
    for (int year = o.fromYear; year <= o.toYear; ++year) {
        const WorkingCalendar cal(year, YearInput::Exact);
        cal.forEachMarkedDay([&](DateSerial day, DayKind k) {
            if (!FeastCalendar::isFeast(k)) return;
            const bool regional = cal.isWorkRegional(k);
            if (regional && !o.regional) return;
            const std::string date = isoDate(day, true);
            addLine(out, "BEGIN:VEVENT");
            addLine(out, "UID:" + date + "-" + std::to_string(k) + "@tagweiser.brennholt");
            addLine(out, "DTSTAMP:" + o.timestamp);
            addLine(out, "DTSTART;VALUE=DATE:" + date);
            if (day < kMaxSerial) {
                addLine(out, "DTEND;VALUE=DATE:" + isoDate(day + 1, true));
            } else {
                addLine(out, "DURATION:P1D");  // the day after cannot be written
            }
            addLine(out, "SUMMARY:" + escapeIcsText(cal.workKindName(k)));
            if (regional) {
                addLine(out,
                        "DESCRIPTION:" +
                            escapeIcsText("Regionaler Feiertag, nicht in allen Bundesländern"));
                addLine(out, "CATEGORIES:Feiertag,Regional");
            } else {
                addLine(out, "CATEGORIES:Feiertag");
            }
            addLine(out, "TRANSP:TRANSPARENT");
            addLine(out, "END:VEVENT");
        });
    }
    addLine(out, "END:VCALENDAR");
    return out;
}

}  // namespace tagweiser
