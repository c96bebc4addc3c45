// SPDX-License-Identifier: GPL-3.0-or-later
// The wall planner: the year as twelve columns of months by 31 rows of days on one
// landscape page, each day with its weekday, its number, the short name of its feast,
// the ISO week at each Monday, the marks of the year's views (weekends, holidays,
// bridges, school holidays, leave) and room to write.
#pragma once

#include "calendar/year_plan.hpp"

class QPagedPaintDevice;

namespace tagweiser {

struct YearLook;

// Paints the planner into the device's page rectangle.  The type keeps its sizes on A4
// (days 9 pt, the rest at least 6.5 pt) and grows with a larger page; a name longer
// than its cell's room goes on over two lines, a word too long for one broken with a
// hyphen: never cut.
void paintPlannerPage(QPagedPaintDevice& device, const YearPlan& plan, const YearLook& look);

}  // namespace tagweiser
