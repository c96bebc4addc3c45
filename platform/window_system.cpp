// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window_system.hpp"

#include <QGuiApplication>
#include <QKeyEvent>

namespace tagweiser::platform {

bool onWayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

bool minimisingIsReported() {
    return !onWayland();
}

bool isKeypadFive(const QKeyEvent* e) {
    if (e->key() != Qt::Key_5 && e->key() != Qt::Key_Clear) return false;
    return (e->modifiers() & Qt::KeypadModifier) || isKeypadFiveKeyCode(e->nativeVirtualKey());
}

}  // namespace tagweiser::platform
