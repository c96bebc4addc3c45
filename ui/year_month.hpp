// SPDX-License-Identifier: GPL-3.0-or-later
// One month of the year overview, Monday first with the ISO week at the start of each
// row: painted by us (also onto a PDF page), a table for screen readers.
#pragma once

#include <QWidget>
#include <memory>
#include <vector>

#include "calendar/year_plan.hpp"
#include "ui/colour_scheme.hpp"
#include "ui/day_table_accessible.hpp"

namespace tagweiser {

// What the year's days are drawn with.
struct YearLook {
    ColourScheme colours;
    DateSerial today = 0;
    DateSerial selected = 0;  // the main window's selected day, marked
    qreal fontPixels = 12;
    bool schoolHolidays = false;  // the plan draws school holidays: the legend names them
    bool leave = false;           // the plan draws leave: the legend names it
    DateSerial cursor = 0;        // the day the keys mark, framed dotted; 0: none
};

// Whether the plan draws school holidays in its year, or leave (the legend then names
// them).
bool drawsSchoolHolidays(const YearPlan& plan);
bool drawsLeave(const YearPlan& plan);

// Paints one day's cell: its ground (a weekend's too), the school holidays' band, its
// number, the bridge's corner, the partial holiday's bar and today's frame, as the roles
// say.
// The number in dayNumberFont; partialShare (0..1, how many of the country's areas keep a partial
// holiday) grades the partial holiday's bar.
void paintYearDay(QPainter& p, const QRectF& r, int day, DayRoles roles, const YearLook& look,
                  qreal partialShare = 0.5);

// The font of a day's number in the year's views: a holiday's bold, a working-day
// feast's italic, so that they read apart in grey too; any other base.
QFont dayNumberFont(QFont base, DayRoles roles);

// A bridge day's corner, besides its ground: whole for a bridge worth taking, small for
// another; nothing for any other day.
void paintBridgeCorner(QPainter& p, const QRectF& r, DayRoles roles, const ColourScheme& c);

// How widely a partial holiday of the plan is kept: the share of the country's areas
// that keep it, or a half where one area is planned for (its own parts are not counted).
qreal partialShareOf(const YearPlan& plan, DateSerial day);

// An entry of the legend: a sample day with its roles, and what they mean.
struct LegendEntry {
    DayRoles roles;
    int day = 0;
    QString text;
};
// The legend's entries, in its order; «Schulferien» only with withSchool, «heute» only
// with withToday.
std::vector<LegendEntry> legendEntries(bool withToday, bool withSchool = false,
                                       bool withLeave = false);

// Paints the legend, one sample cell drawn as the days are, on a line of the area's
// height (the heights of a cell); «Schulferien» when the look has them, «heute» only
// with withToday.  Returns the width used.
qreal paintYearLegend(QPainter& p, const QRectF& area, const YearLook& look, bool withToday);
// The width the legend takes on a line of height at its full size.
qreal yearLegendWidth(QPainter& p, qreal height, const YearLook& look, bool withToday);

// Paints month (1..12) of the plan into area: the month's name, the weekday heads and
// six week rows.  Used for the screen and for print.
void paintYearMonth(QPainter& p, const QRectF& area, const YearPlan& plan, int month,
                    const YearLook& look);

class YearMonthView : public QWidget, public DayTable {
    Q_OBJECT
  public:
    static constexpr int kRows = 6;  // week rows
    // Seven columns of days (DayTable::kColumns), Monday first.

    YearMonthView(std::shared_ptr<const YearPlan> plan, int month, QWidget* parent);

    void setPlan(std::shared_ptr<const YearPlan> plan);
    void setLook(const YearLook& look);
    int month() const { return month_; }
    // The day in a cell (row 0..5, column 0..6), 0 for an empty cell.
    DateSerial dayOfCell(int row, int column) const;
    QRect cellRect(int row, int column) const;
    // «Donnerstag, 6. Mai 2027, Christi Himmelfahrt», bridge days «…, Brückentag, Fr
    // 07.05. · 1 Urlaubstag → 4 freie Tage».
    QString spokenName(DateSerial day) const;
    QString monthName() const;

    // The month as a table of days for screen readers: six week rows, Monday first.
    bool hasHeaderCells() const override { return false; }
    int dayRows() const override { return kRows; }
    QString columnName(int column) const override;
    QString dayCellName(int row, int column) const override;
    QRect dayCellRect(int row, int column) const override { return cellRect(row, column); }

  signals:
    void dayActivated(tagweiser::DateSerial day);
    // A click on a day: to mark it as leave or not (with Shift: up to it; with Alt: half).
    void dayClicked(tagweiser::DateSerial day, Qt::KeyboardModifiers modifiers);

  protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    bool event(QEvent* e) override;

  private:
    DateSerial dayAt(QPoint pos) const;
    QString toolTipOf(DateSerial day) const;

    std::shared_ptr<const YearPlan> plan_;
    int month_;
    YearLook look_;
};

}  // namespace tagweiser
