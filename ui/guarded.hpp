// SPDX-License-Identifier: GPL-3.0-or-later
// Runs an event handler so that no exception crosses Qt's event loop: what it raises
// becomes the German text of an error box.
#pragma once

#include <QString>
#include <exception>
#include <functional>

namespace tagweiser {

// Runs handler; an error it raises is handed to failed with its message.
inline void runGuarded(const std::function<void()>& handler,
                       const std::function<void(const QString&)>& failed) {
    try {
        handler();
    } catch (const std::exception& e) {
        failed(QString::fromUtf8(e.what()));
    } catch (...) {
        failed(QStringLiteral("Unbekannter Fehler"));
    }
}

}  // namespace tagweiser
