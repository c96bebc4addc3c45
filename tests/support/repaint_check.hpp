// SPDX-License-Identifier: GPL-3.0-or-later
// Whether what the screen shows of a window is what a whole repaint of it draws: the
// window repaints only what changed, and the parts must add up.  On the offscreen
// platform the screen's picture of a window is its backing store.
#pragma once

#include <QCoreApplication>
#include <QImage>
#include <QScreen>
#include <QString>
#include <QWidget>

namespace tagweiser::testing {

// Paints now what the window would paint from the event loop: its posted layout and
// update requests.
inline void deliverRepaints(QWidget& w) {
    QCoreApplication::sendPostedEvents(&w, QEvent::LayoutRequest);
    QCoreApplication::sendPostedEvents(&w, QEvent::UpdateRequest);
}

// Empty when they are the same; else the first pixel that differs.
inline QString screenDiffersFromWholePaint(QWidget& w) {
    const QImage onScreen =
        w.screen()->grabWindow(w.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage whole = w.grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (onScreen.size() != whole.size()) return QStringLiteral("the picture's size differs");
    for (int y = 0; y < whole.height(); ++y)
        for (int x = 0; x < whole.width(); ++x)
            if (onScreen.pixel(x, y) != whole.pixel(x, y))
                return QStringLiteral("(%1, %2): on the screen %3, repainted %4")
                    .arg(x)
                    .arg(y)
                    .arg(onScreen.pixelColor(x, y).name(), whole.pixelColor(x, y).name());
    return {};
}

}  // namespace tagweiser::testing
