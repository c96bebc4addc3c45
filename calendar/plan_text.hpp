// SPDX-License-Identifier: GPL-3.0-or-later
// The lists under an overview of a period, as the terminal's overview and the printed
// year say them: its public holidays with their weekday and full names («Do 06.05.
// Christi Himmelfahrt»), its partial ones («So 15.08. Mariä Himmelfahrt (teilweise:
// …)») and its bridges («Fr 07.05. · 1 Urlaubstag → 4 freie Tage»).  None before 1991.
#pragma once

#include <string>
#include <vector>

#include "calendar/year_plan.hpp"

namespace tagweiser {

struct PlanLists {
    std::vector<std::string> holidays;  // under «Feiertage»
    std::vector<std::string> bridges;   // under «Brückentage»
    bool empty() const noexcept { return holidays.empty() && bridges.empty(); }
};

PlanLists planLists(const YearPlan& plan, DateSerial first, DateSerial last);

// A bridge as one line: «Fr 07.05. · 1 Urlaubstag → 4 freie Tage», a longer one «Mo
// 03.05.–Mi 05.05. · 3 Urlaubstage → 6 freie Tage».
std::string bridgeText(const Bridge& bridge);

// «TT.MM.»
std::string dayAndMonth(DateSerial day);
// «Fr 07.05.»
std::string weekdayAndDate(DateSerial day);

}  // namespace tagweiser
