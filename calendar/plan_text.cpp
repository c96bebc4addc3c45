// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/plan_text.hpp"

#include "calendar/day_text.hpp"

namespace tagweiser {

// Words a year plan for a single day and for a period. Both functions take the feasts from the
// plan's calendar, which is asked by day index and not by date, and then add the texts the layers'
// spans already carry. The day's note joins them with commas; the lists give each its own line.
std::string dayNoteWithSpans(const YearPlan& plan, DateSerial day, CalendarYear::Naming naming) {
    const CalendarYear& y = plan.days();
    const int doy = y.dayIndex(day);
    std::string note = dayNote(y, doy, naming);
    // A span has no link to its feast, so the match is by text: a single day ending in the name
    // and " (schulfrei)", as austrianSchoolHolidays writes it. Change both together.
    const auto isSchoolFreeFeast = [&](const Span& s) {
        if (s.role != DayRole::SchoolHoliday || s.first != s.last) return false;
        for (const Feast& f : y.feasts(doy))
            if (f.schoolFree &&
                s.text.ends_with(" " + std::string(y.nameOf(f.kind)) + " (schulfrei)"))
                return true;
        return false;
    };
    for (const Span* s : plan.spansOn(day)) {
        if (isSchoolFreeFeast(*s)) continue;
        if (!note.empty()) note += ", ";
        note += s->text;
    }
    return note;
}

std::vector<PlanList> planLists(const YearPlan& plan, DateSerial first, DateSerial last,
                                Wording wording) {
    std::vector<PlanList> lists;
    const CalendarYear& y = plan.days();
    // In the order of the year, as a planner reads them.
    PlanList holidays{"Feiertage", {}};
    for (DateSerial d = first; d <= last; ++d)
        if (std::string entry = holidayEntry(y, y.dayIndex(d), wording); !entry.empty())
            holidays.lines.push_back(weekdayAndDate(d) + " " + entry);
    if (!holidays.lines.empty()) lists.push_back(std::move(holidays));
    for (const LayerDays& layer : plan.layers()) {
        PlanList list{layer.heading, {}};
        for (const Span& s : layer.spans)
            if (s.last >= first && s.first <= last) list.lines.push_back(s.text);
        // A note is enough to list a layer without spans.
        if (!layer.note.empty()) list.lines.push_back("(" + layer.note + ")");
        if (!list.lines.empty()) lists.push_back(std::move(list));
    }
    return lists;
}

}  // namespace tagweiser
