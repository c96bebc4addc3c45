// SPDX-License-Identifier: GPL-3.0-or-later
// How a day's roles are drawn, the same in every view that draws days (the month grid,
// the year overview and its printed page): red text for Sundays and feasts, a ground of
// its own with red text for a public holiday, orange text for a feast that is a working
// day, a bar under the number for a partial holiday, a ground of its own for a bridge
// day, a band along the top for the school holidays, which hides none of the others.
// Light, dark and paper differ only in the scheme's colours.
#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

#include "calendar/year_plan.hpp"
#include "ui/colour_scheme.hpp"

class QPainter;

namespace tagweiser {

struct DayLook {
    QColor text;              // invalid: the normal text colour
    QColor background;        // invalid: the grid's base
    bool partialBar = false;  // a bar under the number, in the text's colour
    bool schoolBand = false;  // a band along the top: a day of the school holidays
    bool leaveMark = false;   // a dot in the lower left corner: a day of leave
    QString toolTip;          // empty: none
};

// The bar under a partial holiday's number, in the text's colour: width of the cell's
// width (the year's views grade it by how widely the day is kept), thickness of its
// height, at least two pixels high.
void paintPartialBar(QPainter& p, const QRectF& cell, const QColor& colour, qreal width = 1.0 / 3,
                     qreal thickness = 1.0 / 14);

// The band along the top of a day of the school holidays, share of the cell's height
// (at least two pixels), the cell's whole width so that the days of a span join.
void paintSchoolBand(QPainter& p, const QRectF& cell, const QColor& colour, qreal share);

// The dot in the lower left corner of a day of leave: a quarter of the cell high, at least
// four pixels.
void paintLeaveMark(QPainter& p, const QRectF& cell, const QColor& colour);

// The look of the roles (bridge, today and selection are the views' own frames and
// grounds; the bridge's ground is here).
DayLook lookOfRoles(DayRoles roles, const ColourScheme& colours);

// The same in the year's views (the year window, the printed page): also a weekend's
// ground, and every text readable on its ground.
DayLook yearLookOfRoles(DayRoles roles, const ColourScheme& colours);

// A day of the window's year: its look by the plan's roles and, as the tooltip, its
// feasts with what kind of holiday each is («1.Mai, Himmelfahrt (Feiertag in Bayern)»)
// and the spans of the layers the plan draws.
DayLook dayLookOf(const YearPlan& plan, DateSerial day, const ColourScheme& colours);

}  // namespace tagweiser
