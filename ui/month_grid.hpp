// SPDX-License-Identifier: GPL-3.0-or-later
// A painted month grid: a header row with the weekday names (Sunday first, or Monday
// first with a narrow column of ISO week numbers beside the rows) and six rows of day
// numbers, the 1st under its weekday.  One day is selected at a time.
//
// The arrow keys without a modifier are the window's (its key map steps across month
// and year edges); with a modifier the grid moves the selection itself, stopping at the
// edges of the month.
#pragma once

#include <QColor>
#include <QStaticText>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <functional>

#include "date/civil_date.hpp"
#include "ui/colour_scheme.hpp"
#include "ui/day_look.hpp"
#include "ui/day_table_accessible.hpp"

namespace tagweiser {

class MonthGrid : public QWidget, public DayTable {
    Q_OBJECT
  public:
    // Seven columns (DayTable::kColumns).
    static constexpr int kRows = 7;
    static constexpr int kGridLineWidth = 1;
    static constexpr int kFrameWidth = 2;
    static constexpr int kWeekColumnWidth = 22;

    using DayLookProvider = std::function<DayLook(DateSerial)>;
    // How a day is named for a listener (a screen reader), e.g. its long date.
    using DayNameProvider = std::function<QString(DateSerial)>;

    // Starts on the given date, with today framed.
    MonthGrid(DateSerial date, DateSerial today, QWidget* parent = nullptr);

    DateSerial date() const { return date_; }
    // Lays out the month of the date, selects its day and always emits changed().
    // A date outside the supported range raises DateError and changes nothing.
    void setDate(DateSerial date);
    // The neighbouring month, crossing years; the day is clamped to the month's length.
    // Raises DateError beyond 1 January 1 .. 31 December 9999 and keeps the date.
    void previousMonth();
    void nextMonth();
    // Days on (or back), across month and year edges; DateError as above.
    void stepDays(int days);

    // The header's short names and, for screen readers, the full ones (Sunday first).
    void setWeekdayNames(const QStringList& shortNames, const QStringList& fullNames = {});
    // Whether the week starts on Monday (with week numbers) or on Sunday.
    void setMondayFirst(bool mondayFirst);
    bool mondayFirst() const { return mondayFirst_; }
    // The day of week (1 Sunday .. 7 Saturday) of a column.
    int weekdayOfColumn(int column) const { return (column + (mondayFirst_ ? 1 : 0)) % 7 + 1; }
    QString headerName(int column) const;
    // With Monday first: the ISO week of a body row (1..6) that holds a day of the month,
    // else 0.
    int weekOfRow(int row) const;
    void setDayNameProvider(DayNameProvider provider) { nameProvider_ = std::move(provider); }
    QString spokenName(DateSerial day) const;
    void setDayLookProvider(DayLookProvider provider);
    DayLook lookOf(DateSerial day) const { return lookProvider_ ? lookProvider_(day) : DayLook{}; }
    // The colours to paint with (from the window's palette).
    void setColours(const ColourScheme& colours);
    const ColourScheme& colours() const { return colours_; }

    DateSerial today() const { return today_; }
    void setToday(DateSerial today);

    int columnWidth() const;
    int rowHeight() const;
    // Cell rectangle of (column, row) in widget coordinates.
    QRect cellRect(int column, int row) const;
    // Grid cell of a day of the shown month.
    QPoint cellOfDay(int day) const;
    // Day number a cell of the body would hold; outside 1..monthLength() for empty cells.
    int dayOfCell(int column, int row) const {
        return (row - 1) * kColumns + column - firstColumn_ + 1;
    }
    DateSerial serialOfDay(int day) const { return date_ + (day - day_); }
    int selectedDay() const { return day_; }
    int monthLength() const { return monthLength_; }
    // The selected cell as a child of the grid's accessible table.
    int selectedChildIndex() const;

    // The grid as a table of days for screen readers: the weekday names a row of cells
    // of their own, then six rows of days.
    bool hasHeaderCells() const override { return true; }
    int dayRows() const override { return kRows - 1; }
    QString columnName(int column) const override { return headerName(column); }
    QString dayCellName(int row, int column) const override;
    QRect dayCellRect(int row, int column) const override { return cellRect(column, row + 1); }
    std::optional<QPoint> selectedCell() const override;
    // With Monday first each row is a week: «Kalenderwoche 13».
    QString rowName(int row) const override;

    QSize sizeHint() const override { return {318, 120}; }

    // Days an arrow key moves by (a week up or down), 0 for other keys.
    static int arrowStep(int key);

  signals:
    void changed();
    void doubleClicked();

  protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    bool event(QEvent*) override;
    void changeEvent(QEvent*) override;
    void focusInEvent(QFocusEvent*) override;

  private:
    // Day number at a widget position, 0 for the header, empty cells and lines.
    int dayAt(QPoint pos) const;
    // Day numbers and weekday names laid out once per font: painting a cell then only
    // places ready glyphs.
    const QStaticText& dayText(int day);
    const QStaticText& headerText(int column);
    void drawCentred(QPainter& p, const QRect& cell, const QStaticText& text);
    void updateCellOfDay(int day);
    void selectDay(int day);  // from the mouse or a key with a modifier
    void moveMonth(int delta);
    QRect contentsArea() const;
    // Where the day columns are: the contents less the week column.
    QRect daysArea() const;
    QRect weekCellRect(int row) const;
    const QStaticText& weekText(int row);

    DateSerial date_ = 0;
    DateSerial today_;
    int year_ = 0, month_ = 0, day_ = 0;
    int firstColumn_ = 0;  // column of the 1st
    int monthLength_ = 0;
    QStringList weekdayNames_;
    QStringList fullWeekdayNames_;
    std::array<QStaticText, 32> dayTexts_;
    std::array<QStaticText, kColumns> headerTexts_;
    std::array<QStaticText, kRows> weekTexts_;
    bool mondayFirst_ = false;
    DayLookProvider lookProvider_;
    DayNameProvider nameProvider_;
    ColourScheme colours_ = ColourScheme::from(QPalette());
};

}  // namespace tagweiser
