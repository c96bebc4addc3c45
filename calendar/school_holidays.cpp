// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/school_holidays.hpp"

#include <algorithm>
#include <array>
#include <set>
#include <tuple>

#include "calendar/calendar_year.hpp"
#include "calendar/day_text.hpp"
#include "calendar/easter.hpp"
#include "date/iso8601.hpp"

namespace tagweiser {
namespace {

// The five fields of a row; nullopt for another count.
std::optional<std::array<std::string_view, 5>> fieldsOf(std::string_view line) {
    std::array<std::string_view, 5> fields;
    for (std::size_t i = 0, at = 0;; ++i) {
        const std::size_t semicolon = line.find(';', at);
        if (i == fields.size()) return std::nullopt;
        fields[i] = line.substr(at, semicolon - at);
        if (semicolon == std::string_view::npos)
            return i + 1 == fields.size() ? std::optional(fields) : std::nullopt;
        at = semicolon + 1;
    }
}

// The weekday (1 Sunday .. 7 Saturday) on or after a day.
DateSerial onOrAfter(DateSerial d, int weekday) {
    return d + (weekday - dayOfWeek(d) + 7) % 7;
}

// The n-th Monday of a month.
DateSerial nthMonday(int year, int month, int n) {
    return onOrAfter(encodeDate(year, month, 1), 2) + 7 * (n - 1);
}

// Austria's Länder by the week of February their Semesterferien start in (§ 2 Abs. 2
// Z 1 lit. b SchZG): Niederösterreich and Wien the first, Burgenland, Kärnten, Salzburg,
// Tirol and Vorarlberg the second, Oberösterreich and Steiermark the third.
constexpr std::array<int, 9> kSemesterWeek = {2, 2, 1, 3, 2, 3, 2, 2, 1};
// The east (Burgenland, Niederösterreich, Wien) starts its school year and its summer a
// week earlier (§ 2 Abs. 1 and Abs. 2 Z 2 SchZG).
bool isEast(unsigned land) {
    return land == 0 || land == 2 || land == 8;
}

// The weeks decrees have moved (§ 2 Abs. 2a SchZG): the school year's spring, the Länder,
// the week instead, and the decree.
struct MovedWeek {
    int springYear;
    std::array<bool, 9> lands;
    int week;
    const char* decree;
};
constexpr std::array<MovedWeek, 3> kMovedWeeks = {{
    {2021,
     {false, false, false, true, false, true, false, false, false},
     2,
     "Verordnung des Bildungsministeriums über die Semesterferien 2021 (Oberösterreich, "
     "Steiermark; COVID-19)"},
    {2024,
     {false, false, false, false, false, false, false, true, false},
     3,
     "Verordnung des Bildungsministeriums über die Semesterferien 2024 in Vorarlberg"},
    {2027,
     {false, false, false, false, true, false, true, true, false},
     3,
     "Verordnungen des Bildungsministeriums vom Dezember 2025 über die Semesterferien 2027 "
     "in Salzburg, Tirol und Vorarlberg"},
}};

// The day the school year starting in the year begins: the first Monday of September in
// the east, the second elsewhere.
DateSerial schoolYearStart(int year, unsigned land) {
    return nthMonday(year, 9, isEast(land) ? 1 : 2);
}

void addSpan(std::vector<SchoolSpan>& spans, DateSerial first, DateSerial last, std::string name) {
    spans.push_back({first, last, std::move(name), "Gesetz"});
}

}  // namespace

void sortSpans(std::vector<SchoolSpan>& spans) {
    const auto before = [](const SchoolSpan& a, const SchoolSpan& b) {
        return std::tie(a.first, a.last, a.name) < std::tie(b.first, b.last, b.name);
    };
    if (!std::is_sorted(spans.begin(), spans.end(), before))
        std::sort(spans.begin(), spans.end(), before);
}

std::vector<const SchoolSpan*> SchoolHolidays::between(DateSerial first, DateSerial last) const {
    std::vector<const SchoolSpan*> found;
    for (const SchoolSpan& s : spans)
        if (s.last >= first && s.first <= last) found.push_back(&s);
    return found;
}

int schoolYearOf(DateSerial day) {
    const YearMonthDay d = decodeDate(day);
    return d.month >= 9 ? d.year : d.year - 1;
}

SchoolHolidays readSchoolTable(std::string_view csv, State state, SchoolType type) {
    SchoolHolidays table;
    // Only the state's rows are read (and judged): each starts a line with its code; the
    // header is the first line.
    const std::string needle = "\n" + std::string(tagweiser::code(state)) + ";";
    for (std::size_t at = csv.find(needle); at != std::string_view::npos;
         at = csv.find(needle, at + 1)) {
        const std::size_t start = at + 1;
        std::string_view text = csv.substr(start, csv.find('\n', start) - start);
        if (text.ends_with('\r')) text.remove_suffix(1);
        const auto fields = fieldsOf(text);
        const auto why = [&] {
            const auto line =
                std::count(csv.begin(), csv.begin() + static_cast<std::ptrdiff_t>(start), '\n') + 1;
            return DateError("Zeile " + std::to_string(line) +
                             " der Schulferien-Tabelle ist nicht lesbar");
        };
        if (!fields) throw why();
        const std::array<std::string_view, 5>& f = *fields;
        const std::string_view wanted = type == SchoolType::Vocational ? "BBS" : "ABS";
        if (!f[1].empty() && f[1] != wanted) continue;
        std::optional<DateSerial> first, last;
        try {
            first = parseIsoDate(f[2]);
            last = parseIsoDate(f[3]);
        } catch (const DateError&) {
        }
        if (!first || !last || *last < *first || f[4].empty()) throw why();
        table.spans.push_back({*first, *last, std::string(f[4]), "KMK"});
    }
    sortSpans(table.spans);  // as the table has them, most likely
    if (table.spans.empty()) return table;
    table.knownFrom = table.spans.front().first;
    // Known to the end of the last summer holidays in the table: later rows (a school
    // year begun, a single day ahead) would make an incomplete year look complete.
    DateSerial summerStart = 0;
    for (const SchoolSpan& s : table.spans)
        if (s.name == "Sommerferien" && s.first >= summerStart) summerStart = s.first;
    table.knownTo = table.spans.back().last;
    if (summerStart != 0) {
        table.knownTo = summerStart;
        for (const SchoolSpan& s : table.spans)
            if (s.name == "Sommerferien" && s.first == summerStart)
                table.knownTo = std::max(table.knownTo, s.last);
        std::erase_if(table.spans, [&](const SchoolSpan& s) { return s.first > table.knownTo; });
    }
    return table;
}

SchoolHolidays austrianSchoolHolidays(State land) {
    const unsigned i = land.index();
    SchoolHolidays h;
    for (int y = kFirstAustrianSchoolYear; y <= kLastAustrianSchoolYear; ++y) {
        const int spring = y + 1;
        // Herbstferien 27 to 31 October, and Allerseelen a school-free day (§ 2 Abs. 5).
        addSpan(h.spans, encodeDate(y, 10, 27), encodeDate(y, 10, 31), "Herbstferien");
        addSpan(h.spans, encodeDate(y, 11, 2), encodeDate(y, 11, 2), "Allerseelen (schulfrei)");
        // Weihnachtsferien 24 December to 6 January, from 23 December when it is a Monday.
        const DateSerial eve = encodeDate(y, 12, 24);
        addSpan(h.spans, dayOfWeek(eve - 1) == 2 ? eve - 1 : eve, encodeDate(spring, 1, 6),
                "Weihnachtsferien");
        // Semesterferien a week (Monday to Sunday) from the first, second or third
        // Monday of February.
        int week = kSemesterWeek[i];
        for (const MovedWeek& m : kMovedWeeks)
            if (m.springYear == spring && m.lands[i]) week = m.week;
        const DateSerial monday = nthMonday(spring, 2, week);
        addSpan(h.spans, monday, monday + 6, "Semesterferien");
        // Osterferien from the Saturday before Palm Sunday to Easter Monday, Pfingstferien
        // from the Saturday before Whit Sunday to Whit Monday.
        const YearMonthDay e = *easterSunday(spring);
        const DateSerial easter = encodeDate(e);
        addSpan(h.spans, easter - 8, easter + 1, "Osterferien");
        addSpan(h.spans, easter + 48, easter + 50, "Pfingstferien");
        // Sommerferien from the Saturday between 28 June and 4 July (the east) or 5 and 11
        // July to the start of the next school year.
        const DateSerial summer =
            onOrAfter(isEast(i) ? encodeDate(spring, 6, 28) : encodeDate(spring, 7, 5), 7);
        addSpan(h.spans, summer, schoolYearStart(spring, i) - 1, "Sommerferien");
    }
    // The Land's patrons' days, school-free by the Länder's laws (the holiday catalogue's
    // school-free rows).
    for (int year = kFirstAustrianSchoolYear; year <= kLastAustrianSchoolYear + 1; ++year) {
        const CalendarYear days(year, Scope::of(land));
        for (int doy = 1; doy <= days.dayCount(); ++doy)
            for (const Feast& f : days.feasts(doy))
                if (f.schoolFree)
                    addSpan(h.spans, days.dateAt(doy), days.dateAt(doy),
                            std::string(days.nameOf(f.kind)) + " (schulfrei)");
    }
    h.knownFrom = schoolYearStart(kFirstAustrianSchoolYear, i);
    h.knownTo = schoolYearStart(kLastAustrianSchoolYear + 1, i) - 1;
    std::erase_if(h.spans,
                  [&](const SchoolSpan& s) { return s.last < h.knownFrom || s.first > h.knownTo; });
    sortSpans(h.spans);
    return h;
}

namespace {

// What is not known of first..last; empty when all of it is.
std::string unknownPart(const SchoolHolidays& h, State state, DateSerial first, DateSerial last) {
    const std::string of = "Schulferien für " + std::string(name(state));
    if (!h.knownAtAll())
        return "für " + std::string(name(state)) +
               " sind keine Schulferien bekannt (einlesen: tagweiser --import-school-holidays "
               "DATEI --state " +
               std::string(code(state)) + ")";
    if (last > h.knownTo) return of + " sind nur bis " + dottedDate(h.knownTo) + " bekannt";
    if (first < h.knownFrom) return of + " sind erst ab " + dottedDate(h.knownFrom) + " bekannt";
    return {};
}

}  // namespace

void requireKnownSchoolYear(const SchoolHolidays& holidays, State state, int year) {
    if (std::string unknown =
            unknownPart(holidays, state, encodeDate(year, 1, 1), encodeDate(year, 12, 31));
        !unknown.empty())
        throw DateError(unknown);
}

LayerDays schoolLayer(const SchoolHolidays& holidays, State state, int year) {
    LayerDays layer{Layer::SchoolHolidays, "Schulferien", "Schulferien", {}, {}};
    const DateSerial first = encodeDate(year, 1, 1), last = encodeDate(year, 12, 31);
    // A day of another year says its year.
    const auto dated = [&](DateSerial day) {
        std::string text = weekdayAndDate(day);
        if (day < first || day > last) text += std::to_string(decodeDate(day).year);
        return text;
    };
    for (const SchoolSpan* s : holidays.between(first, last)) {
        std::string text = dated(s->first);
        if (s->last != s->first) text += "–" + dated(s->last);
        layer.spans.push_back({std::max(s->first, first), std::min(s->last, last),
                               DayRole::SchoolHoliday, text + " " + s->name});
    }
    // Years before the known ones are history: nothing to plan, nothing to say.
    if (holidays.knownAtAll() && last >= holidays.knownFrom)
        layer.note = unknownPart(holidays, state, first, last);
    return layer;
}

SchoolHolidays withImport(SchoolHolidays known, const SchoolHolidays& imported) {
    std::set<int> years;
    for (const SchoolSpan& s : imported.spans) years.insert(schoolYearOf(s.first));
    std::erase_if(known.spans,
                  [&](const SchoolSpan& s) { return years.contains(schoolYearOf(s.first)); });
    known.spans.insert(known.spans.end(), imported.spans.begin(), imported.spans.end());
    sortSpans(known.spans);
    if (!imported.knownAtAll()) return known;
    if (!known.knownAtAll()) return {known.spans, imported.knownFrom, imported.knownTo};
    known.knownFrom = std::min(known.knownFrom, imported.knownFrom);
    known.knownTo = std::max(known.knownTo, imported.knownTo);
    return known;
}

}  // namespace tagweiser
