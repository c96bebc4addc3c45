// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window_commands.hpp"

#include <QKeyEvent>
#include <QMenu>

#include "ui/keys.hpp"

namespace tagweiser {

const WindowCommand* commandOfKey(const WindowCommands& commands, const QKeyEvent* e) {
    for (const WindowCommand& c : commands)
        if (c.key.key() == e->key() && c.key.keyboardModifiers() == heldModifiers(e)) return &c;
    return nullptr;
}

void addToMenu(QMenu& menu, const WindowCommands& commands, WindowCommand::Place place,
               const std::function<void(const WindowCommand&)>& triggered) {
    for (const WindowCommand& c : commands) {
        if ((c.places & place) == 0) continue;
        QAction* action = menu.addAction(c.text);
        action->setShortcut(QKeySequence(c.key));  // shown beside it; the key map acts
        QObject::connect(action, &QAction::triggered, &menu, [triggered, c] { triggered(c); });
    }
}

}  // namespace tagweiser
