// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/year_month.hpp"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <array>
#include <bit>
#include <vector>

#include "calendar/day_text.hpp"
#include "calendar/plan_text.hpp"
#include "date/date_format.hpp"
#include "date/iso8601.hpp"
#include "platform/qt_text.hpp"
#include "ui/classic_style.hpp"
#include "ui/day_look.hpp"

namespace tagweiser {
namespace {

// The weekday head of a column, Monday first.
QString head(int column) {
    return toQString(
        LocaleData::germanOnce().shortDayNames[static_cast<std::size_t>(column + 1) % 7]);
}

QString monthNameOf(int month) {
    return toQString(LocaleData::germanOnce().longMonthNames[static_cast<std::size_t>(month - 1)]);
}
constexpr int kLayoutRows = 8;     // the name, the heads, six weeks
constexpr int kLayoutColumns = 8;  // the week, seven days

DateSerial firstMonday(int year, int month) {
    return mondayOfWeek(encodeDate(year, month, 1));
}

QRectF cell(const QRectF& area, int layoutRow, int layoutColumn) {
    const qreal w = area.width() / kLayoutColumns, h = area.height() / kLayoutRows;
    return {area.x() + layoutColumn * w, area.y() + layoutRow * h, w, h};
}

}  // namespace

bool drawsSchoolHolidays(const YearPlan& plan) {
    const LayerDays* school = plan.layer(Layer::SchoolHolidays);
    return school != nullptr && !school->spans.empty();
}

bool drawsLeave(const YearPlan& plan) {
    const LayerDays* leave = plan.layer(Layer::Leave);
    return leave != nullptr && !leave->spans.empty();
}

QFont dayNumberFont(QFont base, DayRoles roles) {
    const TextRole text = textRole(roles);
    if (text == TextRole::Holiday) base.setBold(true);
    if (text == TextRole::WorkingFeast) base.setItalic(true);
    return base;
}

void paintBridgeCorner(QPainter& p, const QRectF& r, DayRoles roles, const ColourScheme& c) {
    if (!roles.has(DayRole::Bridge) && !roles.has(DayRole::BridgeLight)) return;
    const qreal size = std::min(r.width(), r.height()) * (roles.has(DayRole::Bridge) ? 0.42 : 0.26);
    const QPointF corner = r.topRight() + QPointF(-0.5, 0.5);
    const std::array<QPointF, 3> triangle = {corner, corner - QPointF(size, 0),
                                             corner + QPointF(0, size)};
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(c.bridgeMark);
    p.drawPolygon(triangle.data(), static_cast<int>(triangle.size()));
    p.restore();
}

qreal partialShareOf(const YearPlan& plan, DateSerial day) {
    const CalendarYear& year = plan.days();
    if (year.scope().state()) return 0.5;
    const auto areas = statesOf(year.scope().country()).size();
    if (areas == 0) return 0.5;
    return static_cast<qreal>(std::popcount(year.keptBy(year.dayIndex(day)))) /
           static_cast<qreal>(areas);
}

void paintYearDay(QPainter& p, const QRectF& r, int day, DayRoles roles, const YearLook& look,
                  qreal partialShare) {
    const ColourScheme& c = look.colours;
    // The selected day and today are framed, never filled: a holiday stays one.
    DayLook colours = yearLookOfRoles(roles, c);
    if (!colours.text.isValid()) colours.text = c.dayText;
    if (colours.background.isValid())
        p.fillRect(r.adjusted(0.5, 0.5, -0.5, -0.5), colours.background);
    if (colours.schoolBand) paintSchoolBand(p, r.adjusted(0, 0.5, 0, 0), c.schoolBand, 0.16);
    paintBridgeCorner(p, r, roles, c);
    p.setPen(colours.text);
    const QFont font = p.font();
    p.setFont(dayNumberFont(font, roles));
    p.drawText(r, Qt::AlignCenter, QString::number(day));
    p.setFont(font);
    // From a fifth of the cell for a day one area keeps to four fifths for one nearly
    // all keep.
    if (colours.partialBar)
        paintPartialBar(p, r, colours.text, 0.2 + 0.6 * std::clamp<qreal>(partialShare, 0, 1),
                        1.0 / 9);
    if (colours.leaveMark) paintLeaveMark(p, r, c.leaveMark);
    p.setBrush(Qt::NoBrush);
    qreal inset = 0;
    if (roles.has(DayRole::Selected)) {
        const qreal width = std::max<qreal>(2, r.height() / 9);
        p.setPen(QPen(c.selection, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.drawRect(r.adjusted(width / 2, width / 2, -width / 2, -width / 2));
        inset = width;
    }
    if (roles.has(DayRole::Today)) {
        const qreal width = std::max<qreal>(1.5, r.height() / 12);
        p.setPen(QPen(c.today, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        const qreal at = inset + 1 + width / 2;
        p.drawRect(r.adjusted(at, at, -at, -at));
    }
}

namespace {

// The keys' day: a dotted frame inside the cell, in the text's colour.
void paintCursor(QPainter& p, const QRectF& r, const QColor& colour) {
    QPen pen(colour, std::max<qreal>(1, r.height() / 16), Qt::DotLine);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const qreal inset = std::max<qreal>(3, r.height() / 7);
    p.drawRect(r.adjusted(inset, inset, -inset, -inset));
}

}  // namespace

std::vector<LegendEntry> legendEntries(bool withToday, bool withSchool, bool withLeave) {
    const DayRoles none;
    std::vector<LegendEntry> entries = {
        {none.with(DayRole::Holiday), 6, QStringLiteral("Feiertag")},
        {none.with(DayRole::PartialHoliday), 15, QStringLiteral("teilweise Feiertag")},
        // Heiligabend, Silvester, Rosenmontag: feasts on which most people work.
        {none.with(DayRole::WorkingFeast), 24, QStringLiteral("Festtag, Werktag")},
        {none.with(DayRole::Saturday), 8, QStringLiteral("Wochenende")},
        {none.with(DayRole::Bridge), 7, QStringLiteral("Brückentag")},
        {none.with(DayRole::BridgeLight), 4, QStringLiteral("Brückentag mit wenig Gewinn")}};
    if (withSchool)
        entries.push_back({none.with(DayRole::SchoolHoliday), 3, QStringLiteral("Schulferien")});
    if (withLeave) entries.push_back({none.with(DayRole::Leave), 5, QStringLiteral("Urlaub")});
    if (withToday) entries.push_back({none.with(DayRole::Today), 12, QStringLiteral("heute")});
    return entries;
}

qreal yearLegendWidth(QPainter& p, qreal height, const YearLook& look, bool withToday) {
    p.save();
    QFont font = p.font();
    font.setPixelSize(std::max(1, static_cast<int>(height * 0.62)));
    p.setFont(font);
    qreal w = 0;
    for (const LegendEntry& e : legendEntries(withToday, look.schoolHolidays, look.leave))
        w += height * 2.6 + p.fontMetrics().horizontalAdvance(e.text);
    p.restore();
    return w;
}

qreal paintYearLegend(QPainter& p, const QRectF& area, const YearLook& look, bool withToday) {
    const ColourScheme& c = look.colours;
    p.save();
    qreal box = area.height();
    QFont font = p.font();
    const auto setSize = [&] {
        font.setPixelSize(std::max(1, static_cast<int>(box * 0.62)));
        p.setFont(font);
    };
    setSize();
    const std::vector<LegendEntry> entries =
        legendEntries(withToday, look.schoolHolidays, look.leave);
    // Smaller where the line would not fit.
    const auto widthAt = [&] {
        qreal w = 0;
        for (const LegendEntry& e : entries)
            w += box * 2.6 + p.fontMetrics().horizontalAdvance(e.text);
        return w;
    };
    for (int i = 0; i < 8 && widthAt() > area.width(); ++i) {
        box *= std::max(0.5, area.width() / widthAt());
        setSize();
    }
    qreal x = area.x();
    const qreal y = area.y() + (area.height() - box) / 2;
    for (const LegendEntry& e : entries) {
        const QRectF sample(x, y, box * 1.3, box);
        p.fillRect(sample, c.gridBase);
        paintYearDay(p, sample, e.day, e.roles, look);
        p.setPen(c.gridLines);
        p.drawRect(sample);
        p.setPen(c.windowText);
        p.drawText(QRectF(x + box * 1.6, y, area.width(), box), Qt::AlignLeft | Qt::AlignVCenter,
                   e.text);
        x += box * 1.6 + p.fontMetrics().horizontalAdvance(e.text) + box;
    }
    p.restore();
    return x - area.x();
}

void paintYearMonth(QPainter& p, const QRectF& area, const YearPlan& plan, int month,
                    const YearLook& look) {
    const ColourScheme& c = look.colours;
    p.save();
    const int pixels = std::max(1, static_cast<int>(look.fontPixels));
    const QFont font = classicFont(pixels);
    // The heads and the week numbers smaller, on the header's ground: never read as days.
    const QFont small = classicFont(std::max(1, pixels * 4 / 5));
    p.setFont(classicFont(pixels, Weight::Bold));
    p.setPen(c.windowText);
    const QRectF title(area.x(), area.y(), area.width(), area.height() / kLayoutRows);
    p.drawText(title, Qt::AlignCenter, monthNameOf(month));
    p.fillRect(QRectF(cell(area, 1, 0).topLeft(), cell(area, 7, 7).bottomRight()), c.gridBase);
    p.fillRect(QRectF(cell(area, 1, 0).topLeft(), cell(area, 1, 7).bottomRight()), c.header);
    p.setFont(small);
    p.setPen(c.headerText);
    p.drawText(cell(area, 1, 0), Qt::AlignCenter, QStringLiteral("KW"));
    for (int i = 0; i < 7; ++i) p.drawText(cell(area, 1, i + 1), Qt::AlignCenter, head(i));
    const int year = plan.year();
    const DateSerial monday = firstMonday(year, month);
    const DateSerial first = encodeDate(year, month, 1);
    const DateSerial last = first + daysInMonth(year, month) - 1;
    for (int row = 0; row < YearMonthView::kRows; ++row) {
        const DateSerial rowMonday = monday + 7 * row;
        if (rowMonday > last) break;
        p.setFont(small);
        p.setPen(c.headerText);
        p.fillRect(cell(area, row + 2, 0), c.header);
        p.drawText(cell(area, row + 2, 0), Qt::AlignCenter, QString::number(weekOfYear(rowMonday)));
        p.setFont(font);
        for (int col = 0; col < 7; ++col) {
            const DateSerial d = rowMonday + col;
            if (d < first || d > last) continue;
            const DayRoles roles = plan.roles(d)
                                       .withIf(DayRole::Today, d == look.today)
                                       .withIf(DayRole::Selected, d == look.selected);
            paintYearDay(p, cell(area, row + 2, col + 1), decodeDate(d).day, roles, look,
                         roles.has(DayRole::PartialHoliday) ? partialShareOf(plan, d) : 0.5);
            if (d == look.cursor) paintCursor(p, cell(area, row + 2, col + 1), c.dayText);
        }
    }
    p.setPen(c.gridLines);
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(cell(area, 1, 0).topLeft(), cell(area, 7, 7).bottomRight()));
    p.restore();
}

YearMonthView::YearMonthView(std::shared_ptr<const YearPlan> plan, int month, QWidget* parent)
    : QWidget(parent), plan_(std::move(plan)), month_(month) {
    installDayTableAccessibility();
    setMinimumSize(8 * 22, 8 * 18);
    setAccessibleName(monthName());
}

void YearMonthView::setPlan(std::shared_ptr<const YearPlan> plan) {
    plan_ = std::move(plan);
    update();
}

void YearMonthView::setLook(const YearLook& look) {
    look_ = look;
    update();
}

QString YearMonthView::monthName() const {
    return monthNameOf(month_);
}

DateSerial YearMonthView::dayOfCell(int row, int column) const {
    if (!plan_) return 0;
    const int year = plan_->year();
    const DateSerial d = firstMonday(year, month_) + 7 * row + column;
    const YearMonthDay ymd = decodeDate(d);
    return ymd.month == month_ && ymd.year == year ? d : 0;
}

QRect YearMonthView::cellRect(int row, int column) const {
    return cell(QRectF(rect()), row + 2, column + 1).toAlignedRect();
}

DateSerial YearMonthView::dayAt(QPoint pos) const {
    for (int row = 0; row < kRows; ++row)
        for (int col = 0; col < kColumns; ++col)
            if (cellRect(row, col).contains(pos)) return dayOfCell(row, col);
    return 0;
}

QString YearMonthView::toolTipOf(DateSerial day) const {
    return toQString(dayNoteWithSpans(*plan_, day, CalendarYear::Naming::Full));
}

QString YearMonthView::spokenName(DateSerial day) const {
    QString name = toQString(formatDate("dddddd", day, LocaleData::germanOnce()));
    for (const LayerDays& layer : plan_->layers())
        for (const Span& s : layer.spans)
            if (day >= s.first && day <= s.last)
                name += QStringLiteral(", ") + toQString(layer.dayWord);
    if (const QString tip = toolTipOf(day); !tip.isEmpty()) name += QStringLiteral(", ") + tip;
    return name;
}

void YearMonthView::paintEvent(QPaintEvent*) {
    if (!plan_) return;
    QPainter p(this);
    // The type grows with the cells (the look's size is the least): digits of about
    // half a row's height, two of them still inside a cell.
    YearLook look = look_;
    const qreal row = height() / qreal(kLayoutRows), column = width() / qreal(kLayoutColumns);
    look.fontPixels = std::max(look_.fontPixels, std::min(row * 0.45, column * 0.42));
    paintYearMonth(p, QRectF(rect()), *plan_, month_, look);
}

void YearMonthView::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    if (const DateSerial d = dayAt(e->position().toPoint()); d != 0)
        emit dayClicked(d, e->modifiers());
}

void YearMonthView::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    if (const DateSerial d = dayAt(e->position().toPoint()); d != 0) {
        // The first click marked the day: a double-click goes to it and changes nothing.
        emit dayClicked(d, e->modifiers());
        emit dayActivated(d);
    }
}

bool YearMonthView::event(QEvent* e) {
    if (e->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(e);
        const DateSerial d = dayAt(help->pos());
        const QString tip = d != 0 ? toolTipOf(d) : QString();
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tip, this);
        return true;
    }
    return QWidget::event(e);
}

QString YearMonthView::columnName(int column) const {
    return head(column);
}

QString YearMonthView::dayCellName(int row, int column) const {
    const DateSerial d = dayOfCell(row, column);
    return d == 0 ? QString() : spokenName(d);
}

}  // namespace tagweiser
