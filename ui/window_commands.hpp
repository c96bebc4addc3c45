// SPDX-License-Identifier: GPL-3.0-or-later
// The window's commands that more than one place offers: one row each (its German
// text, its key and where it is listed), read by the key map, the window's context
// menu and the tray's menu, so the three cannot drift apart.
#pragma once

#include <QKeyCombination>
#include <QString>
#include <functional>
#include <vector>

class QKeyEvent;
class QMenu;

namespace tagweiser {

struct WindowCommand {
    enum Place : unsigned { KeysOnly = 0, ContextMenu = 1, TrayMenu = 2 };

    QString text;  // «Jahresübersicht…»
    QKeyCombination key;
    unsigned places = KeysOnly;
    std::function<void()> run;
};

using WindowCommands = std::vector<WindowCommand>;

// The command whose key the event is (exactly its modifiers), or null.
const WindowCommand* commandOfKey(const WindowCommands& commands, const QKeyEvent* e);

// Adds the commands listed in a place to the menu, each with its key shown beside it;
// triggered runs the command.
void addToMenu(QMenu& menu, const WindowCommands& commands, WindowCommand::Place place,
               const std::function<void(const WindowCommand&)>& triggered);

}  // namespace tagweiser
