// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/month_grid.hpp"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "date/iso8601.hpp"
#include "ui/keys.hpp"
#include "ui/month_grid_accessible.hpp"
#include "ui/shade_panel.hpp"

namespace tagweiser {

// Paints a month as a grid and turns clicks, modified arrow keys and date calls into one selected
// day. Selection changes end in setDate(), which derives year, month, day, month length and the
// column of the 1st together; painting, hit testing and the accessible table compute their cells
// from these fields. Pixels come from cellRect() and are mapped back to days by dayAt(). Laid-out
// texts are cached, so whatever changes the font, the names, the month or the week start must
// empty the matching cache before the next paint.
MonthGrid::MonthGrid(DateSerial date, DateSerial today, QWidget* parent)
    : QWidget(parent), today_(today) {
    installDayTableAccessibility();
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    weekdayNames_ = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
    setDate(date);
}

// The date is decoded before a member is written, so a DateError leaves the grid as it was.
// Choosing the same date again still announces and emits changed().
void MonthGrid::setDate(DateSerial date) {
    const YearMonthDay r = decodeDate(date);  // raises DateError outside the range
    const bool sameMonth = r.year == year_ && r.month == month_;
    const int oldDay = day_;
    // Taken before the fields change, because the index is computed from day_ and firstColumn_.
    // During construction monthLength_ is still 0 and there is no earlier selection, so 0 stands
    // in.
    const int oldIndex = monthLength_ > 0 ? selectedChildIndex() : 0;
    date_ = date;
    year_ = r.year;
    month_ = r.month;
    day_ = r.day;
    monthLength_ = daysInMonth(r.year, r.month);
    const int oldFirstColumn = firstColumn_;
    // Counts from the weekday of the 1st (1 Sunday .. 7 Saturday); the + 7 keeps the remainder
    // from going negative. A 1st on a Sunday gives (1 - 2 + 7) % 7 = 6 with Monday first, and 0
    // with Sunday first.
    firstColumn_ = (dayOfWeek(date - (day_ - 1)) - (mondayFirst_ ? 2 : 1) + 7) % 7;
    // Week numbers belong to one month's rows. Within a month they stay valid, unless the week
    // start changes, and setMondayFirst() empties them itself.
    if (!sameMonth) weekTexts_ = {};
    // The column is compared too, since setMondayFirst() comes here with an unchanged date but
    // every day shifted; then the whole grid must be repainted.
    if (sameMonth && oldFirstColumn == firstColumn_) {  // only the selection moved
        updateCellOfDay(oldDay);
        updateCellOfDay(day_);
    } else {
        update();
    }
    announceSelection(this, oldIndex, selectedChildIndex(), !sameMonth);
    emit changed();
}

// Body rows count from 0 for the accessible table but from 1 in the grid, where row 0 is the
// header, hence the - 1 here and the + 1 in dayCellName().
int MonthGrid::selectedChildIndex() const {
    const QPoint c = cellOfDay(day_);
    return dayCellIndex(*this, c.y() - 1, c.x());
}

QString MonthGrid::dayCellName(int row, int column) const {
    const int day = dayOfCell(column, row + 1);
    return day >= 1 && day <= monthLength_ ? spokenName(serialOfDay(day)) : QString();
}

std::optional<QPoint> MonthGrid::selectedCell() const {
    const QPoint c = cellOfDay(day_);
    return QPoint(c.x(), c.y() - 1);
}

QString MonthGrid::rowName(int row) const {
    const int week = weekOfRow(row + 1);
    return week == 0 ? QString() : QStringLiteral("Kalenderwoche %1").arg(week);
}

void MonthGrid::focusInEvent(QFocusEvent* e) {
    QWidget::focusInEvent(e);
    announceFocus(this, selectedChildIndex());
}

// Falls back to the short name while no full names are set. With Monday first, column 0 is weekday
// 2, so index 1 of the Sunday-first lists.
QString MonthGrid::headerName(int column) const {
    const int index = weekdayOfColumn(column) - 1;
    const QString full = fullWeekdayNames_.value(index);
    return full.isEmpty() ? weekdayNames_.value(index) : full;
}

int MonthGrid::weekOfRow(int row) const {
    if (!mondayFirst_ || row < 1 || row >= kRows) return 0;
    const int first = dayOfCell(0, row), last = dayOfCell(kColumns - 1, row);
    if (last < 1 || first > monthLength_) return 0;
    // A first row with leading blanks starts below day 1, so the 1st stands for its week. With the
    // 1st in column 6, first is -5 and last is 1, and both lie in the same Monday-to-Sunday week.
    return weekOfYear(serialOfDay(std::max(first, 1)));
}

QString MonthGrid::spokenName(DateSerial day) const {
    // Without a provider the name is the bare day number, reckoned from the selection: with the
    // 15th selected, a serial two higher gives 17.
    return nameProvider_ ? nameProvider_(day) : QString::number(day - date_ + day_);
}

void MonthGrid::updateCellOfDay(int day) {
    const QPoint c = cellOfDay(day);
    update(cellRect(c.x(), c.y()));
}

namespace {

// Lays out text once, when first drawn.
const QStaticText& prepared(QStaticText& t, const QString& text, const QFont& font) {
    // An empty text marks an entry not yet laid out. Once filled it is returned whatever text and
    // font are passed, so a change shows only after the cache array is reset. Rows without a week
    // number stay empty and simply pass through.
    if (t.text().isEmpty() && !text.isEmpty()) {
        t.setText(text);
        t.setTextFormat(Qt::PlainText);
        t.prepare(QTransform(), font);
    }
    return t;
}

}  // namespace

const QStaticText& MonthGrid::dayText(int day) {
    // Indexed by the day number itself, so the 32 entries reach day 31 and entry 0 is not used.
    return prepared(dayTexts_[static_cast<std::size_t>(day)], QString::number(day), font());
}

const QStaticText& MonthGrid::headerText(int column) {
    return prepared(headerTexts_[static_cast<std::size_t>(column)],
                    weekdayNames_.value(weekdayOfColumn(column) - 1), font());
}

const QStaticText& MonthGrid::weekText(int row) {
    const int week = weekOfRow(row);
    const QString text = row == 0    ? QStringLiteral("KW")
                         : week != 0 ? QString::number(week)
                                     : QString();
    QFont small = font();  // the classic fonts are set in pixels
    // pixelSize() is -1 for a font set in points, and then the point size is scaled instead. 12 px
    // becomes 9 px, and the max keeps tiny fonts at 1 px or more.
    if (small.pixelSize() > 0)
        small.setPixelSize(std::max(1, small.pixelSize() * 3 / 4));
    else
        small.setPointSizeF(small.pointSizeF() * 0.75);
    return prepared(weekTexts_[static_cast<std::size_t>(row)], text, small);
}

void MonthGrid::drawCentred(QPainter& p, const QRect& cell, const QStaticText& text) {
    const QSizeF size = text.size();
    // Whole pixels, so the glyphs come from the glyph cache (see TextLabel).
    p.drawStaticText(QPointF(std::round(cell.x() + (cell.width() - size.width()) / 2.0),
                             std::round(cell.y() + (cell.height() - size.height()) / 2.0)),
                     text);
}

void MonthGrid::changeEvent(QEvent* e) {
    // Each cached text was laid out in the old font, and prepared() would go on returning it.
    if (e->type() == QEvent::FontChange) {
        dayTexts_ = {};
        headerTexts_ = {};
        weekTexts_ = {};
    }
    QWidget::changeEvent(e);
}

void MonthGrid::previousMonth() {
    moveMonth(-1);
}
void MonthGrid::nextMonth() {
    moveMonth(+1);
}

// Takes a single month either way, as one wrap at the year's edge is all it handles. The clamped
// day is not remembered: 31 January goes to 28 February in a common year, and the next step to 28
// March.
void MonthGrid::moveMonth(int delta) {
    int y = year_, m = month_ + delta;
    if (m < 1) {
        m = 12;
        --y;
    } else if (m > 12) {
        m = 1;
        ++y;
    }
    if (y < kMinYear || y > kMaxYear) throw DateError();
    const int d = std::min(day_, daysInMonth(y, m));
    setDate(encodeDate(y, m, d));
}

void MonthGrid::selectDay(int day) {
    // Day 0 from dayAt() and arrow targets outside the month end here without a signal, as does
    // the day already selected. Up from the 3rd asks for -4 and nothing moves.
    if (day < 1 || day > monthLength_ || day == day_) return;
    setDate(serialOfDay(day));
}

void MonthGrid::stepDays(int days) {
    // Added in 64 bits so that a large step cannot overflow, and checked before it is narrowed to
    // a serial again.
    const std::int64_t target = std::int64_t{date_} + days;
    if (target < kMinSerial || target > kMaxSerial) throw DateError();
    setDate(static_cast<DateSerial>(target));
}

void MonthGrid::setWeekdayNames(const QStringList& shortNames, const QStringList& fullNames) {
    // A list that does not have seven names is ignored and the earlier one kept, so leaving out
    // the full names does not clear them.
    if (shortNames.size() == kColumns) weekdayNames_ = shortNames;
    if (fullNames.size() == kColumns) fullWeekdayNames_ = fullNames;
    headerTexts_ = {};
    update();
}

void MonthGrid::setMondayFirst(bool mondayFirst) {
    if (mondayFirst == mondayFirst_) return;
    mondayFirst_ = mondayFirst;
    headerTexts_ = {};
    weekTexts_ = {};
    // firstColumn_ depends on mondayFirst_, so the flag must be set before this call. It also
    // emits changed(), although the date is the same.
    setDate(date_);  // the 1st moves to its new column
    update();
}

void MonthGrid::setDayLookProvider(DayLookProvider provider) {
    lookProvider_ = std::move(provider);
    update();
}

void MonthGrid::setColours(const ColourScheme& colours) {
    colours_ = colours;
    update();
}

void MonthGrid::setToday(DateSerial t) {
    if (t == today_) return;
    today_ = t;
    update();
}

QRect MonthGrid::contentsArea() const {
    return rect().adjusted(kFrameWidth, kFrameWidth, -kFrameWidth, -kFrameWidth);
}

QRect MonthGrid::daysArea() const {
    QRect a = contentsArea();
    // Moves only the left edge, so the right edge stays and the day columns get narrower.
    if (mondayFirst_) a.setLeft(a.left() + kWeekColumnWidth + kGridLineWidth);
    return a;
}

int MonthGrid::columnWidth() const {
    // Six lines lie between seven columns, and the division drops the remainder. At 318 px with
    // Monday first the area is 291 px, so (291 - 6) / 7 gives 40 and 5 px stay free at the right.
    return (daysArea().width() - (kColumns - 1) * kGridLineWidth) / kColumns;
}

int MonthGrid::rowHeight() const {
    return (contentsArea().height() - (kRows - 1) * kGridLineWidth) / kRows;
}

QRect MonthGrid::weekCellRect(int row) const {
    const QRect cell = cellRect(0, row);
    return {contentsArea().left(), cell.top(), kWeekColumnWidth, cell.height()};
}

QRect MonthGrid::cellRect(int column, int row) const {
    const QRect a = daysArea();
    const int w = columnWidth(), h = rowHeight();
    return {a.left() + column * (w + kGridLineWidth), a.top() + row * (h + kGridLineWidth), w, h};
}

QPoint MonthGrid::cellOfDay(int day) const {
    // Counts cells from the top left of the body. With the 1st in column 6, day 31 has index 36,
    // which is column 1 of row 6, so six body rows hold the longest month.
    const int index = firstColumn_ + day - 1;
    return {index % kColumns, 1 + index / kColumns};
}

int MonthGrid::dayAt(QPoint pos) const {
    const QRect a = daysArea();
    const int w = columnWidth() + kGridLineWidth, h = rowHeight() + kGridLineWidth;
    // In a very small widget the pitch can fall to zero or below; leaving here keeps the divisions
    // below valid.
    if (!a.contains(pos) || w <= 0 || h <= 0) return 0;
    const int column = (pos.x() - a.left()) / w, row = (pos.y() - a.top()) / h;
    // Pixels left over by the rounded cell size can yield a column or row past the last one; row 0
    // is the header.
    if (column >= kColumns || row < 1 || row >= kRows) return 0;
    if (!cellRect(column, row).contains(pos)) return 0;  // on a grid line
    const int day = dayOfCell(column, row);
    return day >= 1 && day <= monthLength_ ? day : 0;
}

void MonthGrid::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    const QPalette& pal = palette();
    const QRect area = daysArea();
    const QRegion& dirty = e->region();
    // Sunken frame, cells on grid lines, the header on button face.  Only what the
    // event asks for is drawn: a move of the selection repaints two cells.
    const QRect bounds = dirty.boundingRect();
    const QRect contents = contentsArea();
    // The frame is drawn only when the repaint reaches beyond the contents, which a change of
    // selection does not.
    if (!contents.contains(bounds)) drawShadePanel(p, rect(), pal, true, kFrameWidth);
    // Ends at the last pixel of the last column and row, so the leftover strip keeps the base
    // colour instead of the line colour.
    const QRect cells(
        contents.topLeft(),
        QPoint(area.left() + kColumns * (columnWidth() + kGridLineWidth) - kGridLineWidth - 1,
               area.top() + kRows * (rowHeight() + kGridLineWidth) - kGridLineWidth - 1));
    for (const QRect& r : dirty) {
        // The widget is declared opaque, so Qt does not clear it first. The base fill covers the
        // contents, the line colour goes over the cell block, and cells painted later leave just
        // the lines visible.
        p.fillRect(r.intersected(contents), colours_.gridBase);
        p.fillRect(r.intersected(cells), colours_.gridLines);
    }
    if (mondayFirst_) {  // the weeks' column, in the header's colours
        for (int row = 0; row < kRows; ++row) {
            const QRect cell = weekCellRect(row);
            if (!dirty.intersects(cell)) continue;
            p.fillRect(cell, colours_.header);
            p.setPen(colours_.headerText);
            drawCentred(p, cell, weekText(row));
        }
    }

    const QColor textColour = colours_.dayText;
    // Only the cells under the repainted area are looked at: a key repaints two.
    const int pitchX = columnWidth() + kGridLineWidth, pitchY = rowHeight() + kGridLineWidth;
    const auto span = [](int from, int to, int origin, int pitch, int count) {
        // Maps pixels to cells: with a pitch of 41, offsets 82 to 121 both give column 2. A
        // repaint of the week column alone clamps to column 0, and the intersection test in the
        // loop then skips those cells.
        return std::pair(std::clamp((from - origin) / pitch, 0, count - 1),
                         std::clamp((to - origin) / pitch, 0, count - 1));
    };
    const auto [firstColumn, lastColumn] =
        span(std::max(bounds.left(), area.left()), bounds.right(), area.left(), pitchX, kColumns);
    const auto [firstRow, lastRow] =
        span(std::max(bounds.top(), area.top()), bounds.bottom(), area.top(), pitchY, kRows);
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            const QRect cell = cellRect(column, row);
            if (!dirty.intersects(cell)) continue;
            if (row == 0) {
                p.fillRect(cell, colours_.header);
                p.setPen(colours_.headerText);
                drawCentred(p, cell, headerText(column));
                continue;
            }
            const int day = dayOfCell(column, row);
            const bool valid = day >= 1 && day <= monthLength_;
            const bool selected = valid && day == day_;
            if (!valid) {
                p.fillRect(cell, colours_.gridBase);
                continue;
            }
            const DateSerial serial = serialOfDay(day);
            const DayLook look = lookOf(serial);
            // The selection's colour wins over the day's own background. The marks drawn
            // afterwards lie on top of this fill, so it has to come first.
            p.fillRect(cell, selected                    ? colours_.selection
                             : look.background.isValid() ? look.background
                                                         : colours_.gridBase);
            // Lightly, as a thin line: the grid is for the day, the year for planning.
            if (look.schoolBand) paintSchoolBand(p, QRectF(cell), colours_.schoolBand, 0.08);
            QColor colour = look.text.isValid() ? look.text : textColour;
            if (selected) colour = colours_.selectedText;
            p.setPen(colour);
            drawCentred(p, cell, dayText(day));
            if (look.partialBar) paintPartialBar(p, QRectF(cell), colour);
            if (look.leaveMark) paintLeaveMark(p, QRectF(cell), colours_.leaveMark);
            if (serial == today_) {
                // On the selected day the frame takes the text colour for selections instead of
                // the colour for today.
                p.setPen(QPen(selected ? colour : colours_.today, 1));
                // drawRect() with a 1 px pen covers one pixel more than the rectangle's size, so
                // it is shrunk to stay off the grid lines.
                p.drawRect(cell.adjusted(0, 0, -1, -1));
            }
        }
    }
}

void MonthGrid::mousePressEvent(QMouseEvent* e) {
    setFocus(Qt::MouseFocusReason);
    if (e->button() == Qt::LeftButton) selectDay(dayAt(e->position().toPoint()));
}

void MonthGrid::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    const int day = dayAt(e->position().toPoint());
    // Double-clicks on the header, an empty cell or a grid line emit nothing. Otherwise the day is
    // selected first, so listeners already find it in date().
    if (day == 0) return;
    selectDay(day);
    emit doubleClicked();
}

int MonthGrid::arrowStep(int key) {
    switch (key) {
        case Qt::Key_Left:
            return -1;
        case Qt::Key_Right:
            return +1;
        case Qt::Key_Up:
            return -kColumns;
        case Qt::Key_Down:
            return +kColumns;
        default:
            return 0;
    }
}

void MonthGrid::keyPressEvent(QKeyEvent* e) {
    // Without a modifier the window has taken the arrows already.
    const int step = arrowStep(e->key());
    if (step == 0 || heldModifiers(e) == Qt::NoModifier) {
        QWidget::keyPressEvent(e);
        return;
    }
    selectDay(day_ + step);  // within the month, stopping at its edges
    // Accepted even when the month's edge stopped the move, so the key does not pass on to the
    // parent.
    e->accept();
}

bool MonthGrid::event(QEvent* e) {
    if (e->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(e);
        const int day = dayAt(help->pos());
        QString tip;
        if (day != 0) tip = lookOf(serialOfDay(day)).toolTip;
        if (tip.isEmpty()) {
            QToolTip::hideText();
            e->ignore();
        } else {
            const QPoint cell = cellOfDay(day);
            // The cell's rectangle makes Qt hide the tip once the pointer leaves that day.
            QToolTip::showText(help->globalPos(), tip, this, cellRect(cell.x(), cell.y()));
        }
        return true;
    }
    return QWidget::event(e);
}

}  // namespace tagweiser
