// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shade_panel.hpp"

#include <qdrawutil.h>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace tagweiser {
namespace {

// A one-pixel line from (x1, y1) to (x2, y2), both ends included, horizontal or vertical.
void line(QPainter& p, int x1, int y1, int x2, int y2, const QColor& c) {
    p.fillRect(QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
                     QPoint(std::max(x1, x2), std::max(y1, y2))),
               c);
}

}  // namespace

void drawShadePanel(QPainter& p, QRect r, const QPalette& pal, bool sunken, int lineWidth) {
    const qreal ratio = p.device()->devicePixelRatio();
    if (!qFuzzyCompare(ratio, std::round(ratio))) {
        // Between whole ratios Qt's lines and rectangles round pixel edges differently;
        // rare enough to leave to Qt.
        qDrawShadePanel(&p, r, pal, sunken, lineWidth);
        return;
    }
    int x = r.x(), y = r.y(), w = r.width(), h = r.height();
    if (w <= 0 || h <= 0 || lineWidth <= 0) return;
    const bool scaled = ratio > 1;
    if (scaled) {
        // In device pixels, as Qt does, so the lines keep their width in pixels.
        p.save();
        p.scale(1 / ratio, 1 / ratio);
        x = qRound(ratio * x);
        y = qRound(ratio * y);
        w = static_cast<int>(ratio * w);
        h = static_cast<int>(ratio * h);
        lineWidth = qRound(ratio * lineWidth);
    }
    const QColor shade = pal.dark().color(), light = pal.light().color();
    const QColor& topLeft = sunken ? shade : light;
    const QColor& bottomRight = sunken ? light : shade;
    // All top and left edges first: where the rings' corners overlap, the bottom and
    // right edges are drawn over them, as in Qt.
    for (int i = 0; i < lineWidth; ++i) {
        line(p, x, y + i, x + w - 2 - i, y + i, topLeft);
        line(p, x + i, y + h - 2, x + i, y + lineWidth - i, topLeft);
    }
    for (int i = 0; i < lineWidth; ++i) {
        line(p, x + i, y + h - 1 - i, x + w - 1, y + h - 1 - i, bottomRight);
        line(p, x + w - 1 - i, y + i, x + w - 1 - i, y + h - lineWidth - 1, bottomRight);
    }
    if (scaled) p.restore();
}

}  // namespace tagweiser
