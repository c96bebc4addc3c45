// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive technology hears when the month grid's selection moves: the grid is a
// table of days (day_table_accessible.hpp) with the weekday names as its first row of
// cells; the selected day is the selected cell and, while the grid has the focus, the
// focused one.
#pragma once

namespace tagweiser {

class MonthGrid;

// Tells assistive technology what changed after the selected day moved: the states of
// the old and new cell, a selection event and, with the focus in the grid, a focus
// event on the new cell; after a change of month also the names of all cells.
void announceSelection(MonthGrid* grid, int oldIndex, int newIndex, bool monthChanged);
// The focus came into the grid: it is on the selected cell.
void announceFocus(MonthGrid* grid, int index);

}  // namespace tagweiser
