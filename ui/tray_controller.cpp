// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tray_controller.hpp"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QTimer>
#include <QWidget>

#include "platform/tray_host_watch.hpp"
#include "platform/window_system.hpp"
#include "ui/icons.hpp"

namespace tagweiser {

TrayController::Mode TrayController::platformMode() {
    return platform::minimisingIsReported() ? Mode::WhileMinimised : Mode::Resident;
}

TrayController::TrayController(QWidget* window, std::unique_ptr<TrayBackend> backend, Mode mode,
                               QObject* parent)
    : QObject(parent),
      window_(window),
      icon_(new TrayIcon(std::move(backend), this)),
      hostWatch_(new platform::TrayHostWatch(this)),
      mode_(mode) {
    connect(icon_, &TrayIcon::clicked, this, &TrayController::clicked);
    connect(hostWatch_, &platform::TrayHostWatch::vanished, this, &TrayController::hostVanished);
    connect(hostWatch_, &platform::TrayHostWatch::appeared, this, &TrayController::hostAppeared);
    window_->installEventFilter(this);
    // The resident icon is shown once the window is up, when there is a tray.
    if (mode_ == Mode::Resident)
        QTimer::singleShot(0, this, [this] {
            if (!resident_ && !showIcon()) hostWatch_->watchArrivals();
        });
}

TrayController::~TrayController() = default;

QMenu* TrayController::menu() {
    if (menu_) return menu_;  // made when first needed: most runs never use the tray
    menu_ = new QMenu(window_);
    menu_->addAction(QStringLiteral("Anzeigen"), this, &TrayController::restore);
    for (const auto& [text, triggered] : entries_) menu_->addAction(text, this, triggered);
    menu_->addAction(QStringLiteral("Beenden"), this, [this] {
        window_->close();
        QCoreApplication::quit();  // a hidden window's closing alone does not end it
    });
    icon_->setMenu(menu_);
    return menu_;
}

void TrayController::addMenuEntry(const QString& text, std::function<void()> triggered) {
    entries_.emplace_back(text, std::move(triggered));
}

void TrayController::setToolTipSource(std::function<QString()> source) {
    toolTip_ = std::move(source);
}

void TrayController::toolTipChanged() {
    if (icon_->isActive() && toolTip_) icon_->setToolTip(toolTip_());
}

void TrayController::showWeek(int week) {
    if (week == week_) return;
    week_ = week;
    icon_->setIcon(week != 0 ? weekIcon(week) : programIcon());
}

bool TrayController::showIcon() {
    menu();
    if (toolTip_) icon_->setToolTip(toolTip_());
    if (!icon_->setActive(true)) return false;
    hostWatch_->start();
    if (mode_ == Mode::Resident) resident_ = true;
    return true;
}

void TrayController::hideIcon() {
    hostWatch_->stop();
    icon_->setActive(false);
}

bool TrayController::enterTray() {
    if (!resident_ && !showIcon()) {
        // It goes there once a tray appears (a start from autostart before the panel).
        place_ = Place::WaitingForTray;
        hostWatch_->watchArrivals();
        return false;
    }
    broughtForward_ = false;
    place_ = Place::Tray;
    window_->hide();
    emit wentToTray();
    return true;
}

bool TrayController::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::WindowDeactivate) broughtForward_ = false;
    if (watched == window_ && event->type() == QEvent::WindowStateChange &&
        (window_->windowState() & Qt::WindowMinimized) && place_ != Place::Tray) {
        // Hidden after the state change has been handled by the window system.
        QTimer::singleShot(0, this, &TrayController::minimised);
    }
    return QObject::eventFilter(watched, event);
}

// A modal dialog of the window (the settings) that is open: the window waits for it.
QWidget* TrayController::openDialog() const {
    QWidget* modal = QApplication::activeModalWidget();
    return modal != nullptr && modal != window_ ? modal : nullptr;
}

void TrayController::showDialog() {
    if (QWidget* dialog = openDialog()) {
        dialog->setWindowState(dialog->windowState() & ~Qt::WindowMinimized);
        dialog->show();
        dialog->raise();
        dialog->activateWindow();
    }
}

void TrayController::minimised() {
    if (!(window_->windowState() & Qt::WindowMinimized) || place_ == Place::Tray) return;
    if (openDialog() != nullptr) {
        // Hidden behind a dialog it waits for, the window could not be used again: it
        // is not minimised while one is open.
        window_->setWindowState(window_->windowState() & ~Qt::WindowMinimized);
        window_->show();
        showDialog();
        return;
    }
    // Without a tray the window stays an ordinary minimised window, never unreachable,
    // until a tray appears.
    enterTray();
}

void TrayController::clicked() {
    if (resident_ && place_ != Place::Tray) {
        // Only the window in front hides; one minimised or behind others comes forward.
        // A desktop that never tells the program its window is active (no keyboard on
        // the seat) gets the window hidden by the next click.
        const bool inFront =
            window_->isVisible() && !(window_->windowState() & Qt::WindowMinimized) &&
            (window_->isActiveWindow() || broughtForward_) && openDialog() == nullptr;
        if (inFront)
            enterTray();
        else
            bringToFront();
        return;
    }
    restore();
}

void TrayController::restore() {
    place_ = Place::Window;
    broughtForward_ = true;
    window_->setWindowState(window_->windowState() & ~Qt::WindowMinimized);
    window_->show();
    window_->raise();
    window_->activateWindow();
    showDialog();
    emit restored();
    if (!resident_) hideIcon();  // the resident icon stays
}

void TrayController::bringToFront(bool withActivationToken) {
    const bool fromTray = place_ == Place::Tray;
    place_ = Place::Window;
    broughtForward_ = true;
    if (fromTray || !window_->isVisible()) {
        restore();
        return;
    }
    // A client may not raise itself on Wayland, and it is not told whether it is
    // minimised; a window mapped anew comes up in front.
    if (!withActivationToken && !platform::minimisingIsReported() && !window_->isActiveWindow()) {
        window_->hide();
        window_->show();
    }
    window_->setWindowState(window_->windowState() & ~Qt::WindowMinimized);
    window_->show();
    window_->raise();
    window_->activateWindow();
    showDialog();
}

void TrayController::hostVanished() {
    if (resident_) {
        // The icon is gone with its host: the window is an ordinary window again, and
        // the icon comes back with a tray.  A window that was in the tray goes back
        // into it then (GNOME's extensions go while the screen is locked) unless it
        // has been used meanwhile.
        resident_ = false;
        hideIcon();
        if (place_ == Place::Tray) {
            place_ = Place::WaitingForTray;
            window_->show();
        }
        hostWatch_->watchArrivals();
        return;
    }
    if (place_ != Place::Tray) return;
    // Back as an ordinary minimised window: never unreachable.  A tray that comes back
    // takes it again.
    place_ = Place::Window;
    hideIcon();
    window_->showMinimized();
    hostWatch_->watchArrivals();
}

void TrayController::hostAppeared() {
    if (mode_ == Mode::Resident) {
        if (!resident_ && !showIcon()) return;
        hostWatch_->stopArrivals();
        if (place_ == Place::WaitingForTray) enterTray();
        return;
    }
    if (place_ == Place::Tray) return;
    if (place_ != Place::WaitingForTray && !(window_->windowState() & Qt::WindowMinimized)) return;
    if (enterTray()) hostWatch_->stopArrivals();
}

}  // namespace tagweiser
