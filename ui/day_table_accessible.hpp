// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive technology (screen readers, over AT-SPI on Linux) sees of a painted
// table of days, the month grid's and each month of the year window's: a table of seven
// columns named by their weekdays, one cell per day position, named so that it is
// understood on its own («Sonntag, 31. März 2024, Ostersonntag (…)»).  A widget that
// paints such a table describes it by being a DayTable; one accessible table serves
// every such widget.
//
// The children are fixed positions: the weekday names as cells of their own where the
// table has them (children 0..6), then the day cells row by row.  When the days change
// the cells keep their objects and report new names.
#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <optional>

class QWidget;

namespace tagweiser {

class DayTable {
  public:
    static constexpr int kColumns = 7;

    DayTable() = default;
    DayTable(const DayTable&) = delete;
    DayTable& operator=(const DayTable&) = delete;
    virtual ~DayTable() = default;

    // Whether the weekday names are cells of their own, before the days.
    virtual bool hasHeaderCells() const = 0;
    virtual int dayRows() const = 0;
    virtual QString columnName(int column) const = 0;
    // The name of a day cell (rows of days count from 0); empty for an empty cell.
    virtual QString dayCellName(int row, int column) const = 0;
    // In the widget's coordinates.
    virtual QRect dayCellRect(int row, int column) const = 0;
    virtual QRect headerCellRect(int column) const { return dayCellRect(-1, column); }
    // The selected day's cell as (column, row); none where days are not selected.
    virtual std::optional<QPoint> selectedCell() const { return std::nullopt; }
    // What a row of days is called («Kalenderwoche 13»); empty for none.
    virtual QString rowName(int row) const {
        (void)row;
        return {};
    }
};

// The child index of a day cell of a table.
constexpr int dayCellIndex(const DayTable& table, int row, int column) {
    return (table.hasHeaderCells() ? DayTable::kColumns : 0) + row * DayTable::kColumns + column;
}

// Makes Qt build the table interface for every widget that is a DayTable (once per
// process).
void installDayTableAccessibility();

}  // namespace tagweiser
