// SPDX-License-Identifier: GPL-3.0-or-later
// The program's place in the tray.  Where the window system reports minimising (X11,
// Windows) the icon is shown while the window is minimised: the window hides into the
// tray, a click on the icon brings it back and the icon goes.  Where it does not
// (Wayland) the icon stays for the whole run, and a click hides the window or brings it
// back if it is not the window in front.  Without a tray the window stays an ordinary
// window until a tray appears; a tray that goes away while the window is hidden in it
// gives the window back.  While a modal dialog of the window is open the window is not
// minimised, and whatever brings the window forward brings the dialog with it.  The
// icon's menu has
// «Anzeigen», the window's entries and «Beenden».
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "tray/tray_icon.hpp"

class QMenu;
class QWidget;

namespace tagweiser {

namespace platform {
class TrayHostWatch;
}  // namespace platform

class TrayController : public QObject {
    Q_OBJECT
  public:
    enum class Mode {
        WhileMinimised,  // the icon replaces the minimised window
        Resident,        // the icon stays while the program runs
    };
    // The mode the window system calls for.
    static Mode platformMode();

    // The window it hides and shows; without a backend the desktop's tray is used.
    TrayController(QWidget* window, std::unique_ptr<TrayBackend> backend, Mode mode,
                   QObject* parent = nullptr);
    ~TrayController() override;

    TrayIcon* icon() const { return icon_; }
    // The icon's menu; made when it is first needed.
    QMenu* menu();
    // An entry of the menu between «Anzeigen» and «Beenden»; before the menu is made.
    void addMenuEntry(const QString& text, std::function<void()> triggered);
    // The icon's tooltip, asked for whenever the icon is shown or toolTipChanged is called.
    void setToolTipSource(std::function<QString()> source);
    void toolTipChanged();
    // The icon's page: with the week (1..53) on it, or the program's icon (0).  A new
    // icon only when it changes; each size is drawn when the tray asks for it.
    void showWeek(int week);

    bool isInTray() const { return place_ == Place::Tray; }

    // Hides the window into the tray (a start with --tray); false, and nothing done, when
    // there is no tray.
    bool enterTray();
    // The window back from the tray (or from minimised), raised and focused.
    void restore();
    // Another start asked for the window: from the tray, from minimised or from behind
    // other windows.  Without an activation token, where minimising is not reported
    // (Wayland) the window is mapped anew, which the compositor puts in front.
    void bringToFront(bool withActivationToken = false);
    // The icon was clicked.
    void clicked();
    // The tray went away.
    void hostVanished();
    // A tray appeared: the icon is shown where it was wanted (a minimised window, a start
    // with --tray, the resident icon).
    void hostAppeared();

  signals:
    // The window is shown again by restore().
    void restored();
    // The window has gone into the tray.
    void wentToTray();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool showIcon();
    void hideIcon();
    void minimised();
    QWidget* openDialog() const;
    // The open dialog up again, in front of the window.
    void showDialog();

    QWidget* window_;
    TrayIcon* icon_;
    platform::TrayHostWatch* hostWatch_;
    Mode mode_;
    QMenu* menu_ = nullptr;
    std::vector<std::pair<QString, std::function<void()>>> entries_;
    std::function<QString()> toolTip_;
    int week_ = -1;  // the week on the icon, 0 for the program's icon
    // Where the window is: shown (or minimised), hidden in the tray, or waiting for a
    // tray to go into (asked to when none was there, or its tray went away).
    enum class Place { Window, Tray, WaitingForTray };
    Place place_ = Place::Window;
    bool resident_ = false;        // the icon is shown for the whole run
    bool broughtForward_ = false;  // brought forward since it was last deactivated
};

}  // namespace tagweiser
