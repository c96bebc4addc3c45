// SPDX-License-Identifier: GPL-3.0-or-later
// A sunken or raised panel frame, the same pixels as Qt's qDrawShadePanel without a
// fill, but drawn as filled rectangles: Qt draws its lines one pixel span at a time,
// which is most of a month change's cost for the grid's frame.
// At a device pixel ratio between whole numbers it is Qt's.
#pragma once

#include <QPainter>
#include <QPalette>
#include <QRect>

namespace tagweiser {

void drawShadePanel(QPainter& p, QRect r, const QPalette& pal, bool sunken, int lineWidth);

}  // namespace tagweiser
