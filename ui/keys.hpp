// SPDX-License-Identifier: GPL-3.0-or-later
// Which modifier keys an event holds: Shift, Ctrl, Alt and Meta.  The keypad flag is
// not a modifier here (keypad 5 and the keypad's Enter count as plain keys).
#pragma once

#include <QKeyEvent>

namespace tagweiser {

inline Qt::KeyboardModifiers heldModifiers(const QKeyEvent* e) {
    return e->modifiers() &
           (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}

}  // namespace tagweiser
