#include "platform/window_system.hpp"

#include <QGuiApplication>
#include <QKeyEvent>

namespace tagweiser::platform {

bool minimisingIsReported() {
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

bool isKeypadFive(const QKeyEvent* e) {
    if (e->key() != Qt::Key_5 && e->key() != Qt::Key_Clear) return false;
    return (e->modifiers() & Qt::KeypadModifier) || isKeypadFiveKeyCode(e->nativeVirtualKey());
}

}  // namespace tagweiser::platform
