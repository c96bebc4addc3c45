// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive technology (screen readers, over AT-SPI on Linux) sees of the month
// grid: a table of seven columns with the weekday names as column headers and six week
// rows, one cell per day, named so that it is understood on its own («Sonntag, 31. März
// 2024, Ostersonntag»).  The selected day is the selected cell and, while the grid has
// the focus, the focused one.
//
// Cells are fixed positions: 7 header cells (children 0..6), then 42 body cells row by
// row.  When the month changes the cells keep their objects and report new names.
#pragma once

class QWidget;

namespace tagweiser {

class MonthGrid;

// Makes Qt build the table interface for every MonthGrid (once per process).
void installMonthGridAccessibility();

// The child index of a cell of the grid (row 0 is the header row).
constexpr int accessibleChildIndex(int column, int row) {
    return row * 7 + column;
}

// Tells assistive technology what changed after the selected day moved: the states of
// the old and new cell, a selection event and, with the focus in the grid, a focus
// event on the new cell; after a change of month also the names of all cells.
void announceSelection(MonthGrid* grid, int oldIndex, int newIndex, bool monthChanged);
// The focus came into the grid: it is on the selected cell.
void announceFocus(MonthGrid* grid, int index);

}  // namespace tagweiser
