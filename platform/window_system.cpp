#include "platform/window_system.hpp"

#include <QGuiApplication>
#include <QKeyEvent>

namespace tagweiser::platform {

bool minimisingIsReported() {
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

bool isKeypadFive(const QKeyEvent* e) {
    if (e->key() != Qt::Key_5 && e->key() != Qt::Key_Clear) return false;
    if (e->modifiers() & Qt::KeypadModifier) return true;
#ifndef _WIN32
    constexpr quint32 kKeysymKp5 = 0xffb5, kKeysymKpBegin = 0xff9d;  // xkbcommon's keysyms
    return e->nativeVirtualKey() == kKeysymKp5 || e->nativeVirtualKey() == kKeysymKpBegin;
#else
    constexpr quint32 kVkNumpad5 = 0x65, kVkClear = 0x0c;  // VK_CLEAR: keypad 5 without Num Lock
    return e->nativeVirtualKey() == kVkNumpad5 || e->nativeVirtualKey() == kVkClear;
#endif
}

}  // namespace tagweiser::platform
