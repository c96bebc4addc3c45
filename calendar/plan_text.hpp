// SPDX-License-Identifier: GPL-3.0-or-later
// The lists under an overview of a period, as the terminal's overview and the printed
// year say them: its public holidays with their weekday and full names («Do 06.05.
// Christi Himmelfahrt»), its partial ones («So 15.08. Mariä Himmelfahrt (teilweise:
// …)»), then each layer the plan draws («Fr 07.05. · 1 Urlaubstag → 4 freie Tage»,
// «Mi 23.12.–Di 05.01. Weihnachtsferien»: every span that touches the period, and what
// the layer does not know in brackets).  None before the country's holidays are known.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "calendar/day_text.hpp"
#include "calendar/year_plan.hpp"

namespace tagweiser {

struct PlanList {
    std::string_view heading;  // «Feiertage», «Brückentage»
    std::vector<std::string> lines;
};

// What a day's tooltip says: its feasts with their status (dayNote), then the spans of
// the layers that hold it («Christtag (Feiertag in Wien), Fr 24.12.–Do 06.01.2028
// Weihnachtsferien»); a school-free feast, which is also a day of the school holidays,
// is named once.
std::string dayNoteWithSpans(const YearPlan& plan, DateSerial day,
                             CalendarYear::Naming naming = CalendarYear::Naming::Short);

// The lists that have lines, holidays first; partial holidays worded as asked.
std::vector<PlanList> planLists(const YearPlan& plan, DateSerial first, DateSerial last,
                                Wording wording = Wording::Phrases);

}  // namespace tagweiser
