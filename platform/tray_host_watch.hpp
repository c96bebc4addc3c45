// SPDX-License-Identifier: GPL-3.0-or-later
// Tells when the desktop's tray goes away while the program sits in it, so that the
// window can come back instead of staying unreachable, and when a tray appears, so that
// a program started before its panel (autostart) or outliving a panel's restart gets
// its icon.  Event-driven, it never polls: on X11 it hears the tray manager's window
// being destroyed and a new manager's MANAGER broadcast; on the session bus the
// StatusNotifier watcher's name and its hosts (the panels) coming and going.  The hosts
// are followed by their bus names: Plasma's watcher (in kded) outlives the panel and
// neither signals a host's coming or going nor ever reports that none is left.
#pragma once

#include <QObject>
#include <memory>

namespace tagweiser::platform {

// Whether a tray is there to take an icon now: a StatusNotifier watcher with a host,
// or an X11 tray manager.  Asked before Qt is asked: Qt decides once per process, at
// its first question, whether it ever uses a StatusNotifier tray, so a program started
// before its panel would otherwise never get an icon on Wayland.
bool trayPresent();

class TrayHostWatch : public QObject {
    Q_OBJECT
  public:
    explicit TrayHostWatch(QObject* parent = nullptr);
    ~TrayHostWatch() override;

    // Starts watching the tray that holds the icon now: an X11 tray manager, a
    // StatusNotifier watcher and its hosts.  Where there is neither (a test's tray, or on
    // Windows, whose taskbar comes back by itself) there is nothing to hear.
    void start();
    void stop();
    // Starts listening for a tray to appear (until stopArrivals).
    void watchArrivals();
    void stopArrivals();

  signals:
    void vanished();
    void appeared();

  private:
    // The system's watches (tray_host_watch_linux.cpp; on Windows there is nothing to
    // watch).
    class System;
    std::unique_ptr<System> system_;
};

}  // namespace tagweiser::platform
