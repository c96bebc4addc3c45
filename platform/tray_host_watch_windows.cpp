// SPDX-License-Identifier: GPL-3.0-or-later
// Windows' taskbar comes back by itself when Explorer restarts, and Qt puts the icon
// back into it: there is nothing to watch.
#include <QAbstractNativeEventFilter>

#include "platform/tray_host_watch.hpp"

namespace tagweiser::platform {

class TrayHostWatch::Filter : public QAbstractNativeEventFilter {
  public:
    bool nativeEventFilter(const QByteArray&, void*, qintptr*) override { return false; }
};

bool trayPresent() {
    return true;
}

TrayHostWatch::TrayHostWatch(QObject* parent) : QObject(parent) {}

TrayHostWatch::~TrayHostWatch() = default;

bool TrayHostWatch::start() {
    return false;
}

bool TrayHostWatch::watchX11Tray() {
    return false;
}

void TrayHostWatch::stop() {}

void TrayHostWatch::watchArrivals() {}

void TrayHostWatch::stopArrivals() {}

void TrayHostWatch::hostRegistered() {}

void TrayHostWatch::hostUnregistered() {}

void TrayHostWatch::nameOwnerChanged(const QString&, const QString&, const QString&) {}

void TrayHostWatch::listenToBus() {}

}  // namespace tagweiser::platform
