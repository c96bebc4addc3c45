// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/year_planner.hpp"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <vector>

#include "date/iso8601.hpp"
#include "date/locale_data.hpp"
#include "platform/qt_text.hpp"
#include "ui/classic_style.hpp"
#include "ui/day_look.hpp"
#include "ui/year_month.hpp"
#include "ui/year_print.hpp"

namespace tagweiser {
namespace {

// The printable width of A4 landscape between margins of 12 mm, in points: the page the
// sizes are made for.
constexpr qreal kA4Width = (297.0 - 24.0) / 25.4 * 72.0;

// The lines of a name: the first line first wide (the room left of a bridge's corner),
// the second second wide (the room beside the week at a Monday), any others width.
// Broken at spaces; a word that does not fit a line of its own is broken with a hyphen,
// keeping three letters at least on either side.
QStringList flowed(const QString& text, const QFontMetricsF& metrics, qreal first, qreal second,
                   qreal width) {
    QStringList lines{QString()};
    const auto room = [&] {
        return lines.size() == 1 ? first : lines.size() == 2 ? second : width;
    };
    const auto fits = [&](const QString& s) { return metrics.horizontalAdvance(s) <= room(); };
    for (QString word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString line = lines.last();
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (fits(longer)) {
            lines.last() = longer;
            continue;
        }
        lines << QString();
        if (fits(word)) {
            lines.last() = word;
            continue;
        }
        lines.removeLast();
        // Too long for any line: as much as fits here, the rest on the next lines.
        QString head = line.isEmpty() ? QString() : line + QLatin1Char(' ');
        while (true) {
            qsizetype cut = word.size() - 3;
            while (cut >= 3 && !fits(head + word.left(cut) + QLatin1Char('-'))) --cut;
            if (cut < 3) {
                if (head.isEmpty()) break;  // not even three letters here: a new line
                lines.last() = head.trimmed();
                lines << QString();
                head.clear();
                continue;
            }
            lines.last() = head + word.left(cut) + QLatin1Char('-');
            word = word.mid(cut);
            lines << QString();
            head.clear();
            if (fits(word)) break;
        }
        lines.last() = word;
    }
    return lines;
}

// What the planner writes into a day's row: the names of its feasts where they mark
// the day (holidays, partial ones, feasts that are working days, the red feasts); with
// holidaysOnly, of its holidays alone.
QString nameOfDay(const YearPlan& plan, DateSerial day, bool holidaysOnly = false) {
    switch (textRole(plan.roles(day))) {
        case TextRole::Plain:
        case TextRole::Sunday:
            return {};
        default:
            break;
    }
    const CalendarYear& year = plan.days();
    const int doy = year.dayIndex(day);
    if (holidaysOnly && isHoliday(year.holiday(doy)))
        return toQString(year.feastNames(doy, year.holiday(doy)));
    return toQString(year.feastNames(doy));
}

}  // namespace

void paintPlannerPage(QPagedPaintDevice& device, const YearPlan& plan, const YearLook& screenLook) {
    QPainter p(&device);
    const QRectF page(0, 0, device.width(), device.height());
    // Device units per point of the type: a larger page scales it.
    const qreal pt = device.logicalDpiY() / 72.0;
    const qreal scale = std::max<qreal>(1, page.width() / (kA4Width * pt));
    const qreal u = pt * scale;
    const auto pixels = [u](qreal points) { return pointPixels(points, u); };
    const YearLook look = paperLook(screenLook, plan);
    const ColourScheme& c = look.colours;

    const qreal headTop = paintPageHead(p, page.width(), plan, look, u);
    const qreal headHeight = 12 * u;
    const qreal rowsTop = headTop + headHeight;
    const qreal rowHeight = (page.height() - rowsTop) / 31;
    const qreal columnWidth = page.width() / 12;
    const QFont monthFont = classicFont(pixels(9), Weight::Bold);
    const QFont dayFont = classicFont(pixels(9));
    // The names and weekdays in a narrower cut of the type: a day's room is short.
    QFont smallFont = classicFont(pixels(6.5));
    smallFont.setStretch(82);
    const QFontMetricsF small(smallFont, &device);
    const QFontMetricsF days(classicFont(pixels(9), Weight::Bold), &device);
    const qreal pad = 1.5 * u;
    qreal weekdayWidth = 0;
    for (const std::string& d : LocaleData::germanOnce().shortDayNames)
        weekdayWidth = std::max(weekdayWidth, small.horizontalAdvance(toQString(d).left(2)));
    const qreal numberWidth = days.horizontalAdvance(QStringLiteral("28"));
    const qreal nameLeft = pad + weekdayWidth + 1.5 * u + numberWidth + 2 * u;
    const int year = plan.year();
    const LocaleData& german = LocaleData::germanOnce();

    for (int month = 1; month <= 12; ++month) {
        const qreal x = (month - 1) * columnWidth;
        const QRectF head(x, headTop, columnWidth, headHeight);
        p.fillRect(head, c.header);
        p.setFont(monthFont);
        p.setPen(c.headerText);
        p.drawText(head, Qt::AlignCenter,
                   toQString(german.longMonthNames[static_cast<std::size_t>(month - 1)]));
        const int length = daysInMonth(year, month);
        for (int d = 1; d <= 31; ++d) {
            const QRectF cell(x, rowsTop + (d - 1) * rowHeight, columnWidth, rowHeight);
            if (d > length) {
                p.fillRect(cell, c.header);  // no such day
                continue;
            }
            const DateSerial date = encodeDate(year, month, d);
            const DayRoles roles = plan.roles(date);
            DayLook colours = yearLookOfRoles(roles, c);
            if (!colours.text.isValid()) colours.text = c.dayText;
            p.fillRect(cell, colours.background.isValid() ? colours.background : c.gridBase);
            if (colours.schoolBand) paintSchoolBand(p, cell, c.schoolBand, 0.14);
            paintBridgeCorner(p, cell, roles, c);
            // Weekday, number, and the name (or at a Monday the week first) beside them.
            const int weekday = dayOfWeek(date);  // 1 Sunday
            p.setFont(smallFont);
            p.setPen(c.headerText);
            const QRectF weekdayRect(x + pad, cell.top(), weekdayWidth, rowHeight);
            p.drawText(
                weekdayRect, Qt::AlignLeft | Qt::AlignVCenter,
                toQString(german.shortDayNames[static_cast<std::size_t>(weekday - 1)]).left(2));
            p.setFont(dayNumberFont(dayFont, roles));
            p.setPen(colours.text);
            const QRectF numberRect(weekdayRect.right() + 1.5 * u, cell.top(), numberWidth,
                                    rowHeight);
            p.drawText(numberRect, Qt::AlignRight | Qt::AlignVCenter, QString::number(d));
            if (colours.partialBar)
                paintPartialBar(p, numberRect, colours.text,
                                0.3 + 0.7 * std::clamp<qreal>(partialShareOf(plan, date), 0, 1),
                                1.0 / 10);
            if (colours.leaveMark) paintLeaveMark(p, cell, c.leaveMark);
            // The name beside the number in two lines of small type, at a Monday the
            // week at the right of the second.
            const qreal room = columnWidth - nameLeft - pad;
            const QString week =
                weekday == 2 ? QStringLiteral("KW %1").arg(weekOfYear(date)) : QString();
            const qreal weekWidth = week.isEmpty() ? 0 : small.horizontalAdvance(week) + 2 * u;
            const bool corner = roles.has(DayRole::Bridge) || roles.has(DayRole::BridgeLight);
            const qreal first = room - (corner ? 0.45 * rowHeight : 0);
            const QString name = nameOfDay(plan, date);
            QStringList lines =
                name.isEmpty() ? QStringList() : flowed(name, small, first, room - weekWidth, room);
            // Two feasts too long for the two lines: the holiday's name alone.
            if (lines.size() > 2)
                lines = flowed(nameOfDay(plan, date, true), small, first, room - weekWidth, room);
            p.setFont(smallFont);
            const qreal lineHeight = rowHeight / 2;
            const qreal top =
                cell.top() + (lines.size() == 1 && week.isEmpty() ? lineHeight / 2 : 0);
            if (!week.isEmpty()) {
                p.setPen(c.headerText);
                p.drawText(QRectF(x + nameLeft, cell.top() + lineHeight, room, lineHeight),
                           Qt::AlignRight | Qt::AlignVCenter, week);
            }
            p.setPen(colours.text);
            for (qsizetype i = 0; i < lines.size(); ++i)
                p.drawText(QRectF(x + nameLeft, top + static_cast<qreal>(i) * lineHeight, room,
                                  lineHeight),
                           Qt::AlignLeft | Qt::AlignVCenter, lines[i]);
        }
    }
    // The grid over it all: the months' columns, the days' rows.
    p.setPen(QPen(c.gridLines, 0.5 * pt));
    for (int month = 0; month <= 12; ++month)
        p.drawLine(QPointF(month * columnWidth, headTop),
                   QPointF(month * columnWidth, page.height()));
    for (int d = 0; d <= 31; ++d)
        p.drawLine(QPointF(0, rowsTop + d * rowHeight),
                   QPointF(page.width(), rowsTop + d * rowHeight));
    p.drawLine(QPointF(0, headTop), QPointF(page.width(), headTop));
}

}  // namespace tagweiser
