// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/day_look.hpp"

#include "calendar/plan_text.hpp"
#include "platform/qt_text.hpp"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace tagweiser {

// Turns a day's roles into colours and flags, and paints the marks those flags stand for.
// lookOfRoles makes the base look; yearLookOfRoles adds a weekend's ground to it and adjusts the
// text, while dayLookOf adds the tooltip. A colour left invalid means the view's default, so the
// steps test isValid() to learn whether a ground is already taken. The painters are separate: the
// view calls them with its own cell and colour.
void paintPartialBar(QPainter& p, const QRectF& cell, const QColor& colour, qreal width,
                     qreal thickness) {
    const qreal w = cell.width() * width, h = std::max<qreal>(2, cell.height() * thickness);
    // The bar's top lies a sixth of the cell above the bottom, or the bar's own height if that is
    // more, so it never hangs out below. In a cell 28 high with thickness 1/14 the bar is 2 high
    // and starts about 4.7 above the bottom.
    p.fillRect(
        QRectF(cell.center().x() - w / 2, cell.bottom() - std::max(h, cell.height() / 6), w, h),
        colour);
}

void paintSchoolBand(QPainter& p, const QRectF& cell, const QColor& colour, qreal share) {
    p.fillRect(QRectF(cell.left(), cell.top(), cell.width(),
                      std::max<qreal>(2, std::round(cell.height() * share))),
               colour);
}

void paintLeaveMark(QPainter& p, const QRectF& cell, const QColor& colour) {
    const qreal size = std::max<qreal>(4, cell.height() / 4);
    const qreal inset = std::max<qreal>(1.5, cell.height() / 12);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(QRectF(cell.left() + inset, cell.bottom() - inset - size, size, size));
    p.restore();
}

DayLook lookOfRoles(DayRoles roles, const ColourScheme& c) {
    DayLook look;
    look.leaveMark = roles.has(DayRole::Leave);
    look.schoolBand = roles.has(DayRole::SchoolHoliday);
    switch (textRole(roles)) {
        case TextRole::Holiday:
            look.text = c.holidayText;
            look.background = c.holiday;
            break;
        case TextRole::PartialHoliday:
            look.text = c.workingFeast;
            look.partialBar = true;
            break;
        case TextRole::Sunday:
        case TextRole::Feast:
            look.text = c.feast;
            break;
        case TextRole::WorkingFeast:
            look.text = c.workingFeast;
            break;
        case TextRole::Plain:
            break;
    }
    // A holiday's ground wins over a bridge's. A partial holiday has set only its text, so it can
    // still get the bridge's ground.
    if (!look.background.isValid() &&
        (roles.has(DayRole::Bridge) || roles.has(DayRole::BridgeLight))) {
        look.background = roles.has(DayRole::Bridge) ? c.bridge : c.bridgeLight;
        look.text = readableOn(look.text.isValid() ? look.text : c.dayText, look.background);
    }
    return look;
}

DayLook yearLookOfRoles(DayRoles roles, const ColourScheme& c) {
    DayLook look = lookOfRoles(roles, c);
    if (!look.background.isValid() && (roles.has(DayRole::Saturday) || roles.has(DayRole::Sunday)))
        look.background = c.weekend;
    // Reaches a holiday's text too, which lookOfRoles takes from the scheme unchanged.
    if (look.background.isValid())
        look.text = readableOn(look.text.isValid() ? look.text : c.dayText, look.background);
    return look;
}

DayLook dayLookOf(const YearPlan& plan, DateSerial day, const ColourScheme& colours) {
    DayLook look = lookOfRoles(plan.roles(day), colours);
    look.toolTip = toQString(dayNoteWithSpans(plan, day));
    return look;
}

}  // namespace tagweiser
