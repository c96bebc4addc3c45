// SPDX-License-Identifier: GPL-3.0-or-later
// The lines under an overview of a period: its public holidays («06.05. Himmelfahrt»),
// its partial ones («15.08. Mariä Himmelf. (teilweise: …)») and, after an empty line,
// its bridges («07.05.–07.05. 1 Urlaubstag → 4 freie Tage»).  The terminal's overview
// and the printed year say them alike.  None before 1991.
#pragma once

#include <string>
#include <vector>

#include "calendar/year_plan.hpp"

namespace tagweiser {

std::vector<std::string> planLines(const YearPlan& plan, DateSerial first, DateSerial last);

// «TT.MM.»
std::string dayAndMonth(DateSerial day);

}  // namespace tagweiser
