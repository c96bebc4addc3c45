// SPDX-License-Identifier: GPL-3.0-or-later
// Windows' taskbar comes back by itself when Explorer restarts, and Qt puts the icon
// back into it: there is nothing to watch.
#include "platform/tray_host_watch.hpp"

namespace tagweiser::platform {

class TrayHostWatch::System {};

bool trayPresent() {
    return true;
}

TrayHostWatch::TrayHostWatch(QObject* parent) : QObject(parent) {}

TrayHostWatch::~TrayHostWatch() = default;

void TrayHostWatch::start() {}

void TrayHostWatch::stop() {}

void TrayHostWatch::watchArrivals() {}

void TrayHostWatch::stopArrivals() {}

}  // namespace tagweiser::platform
