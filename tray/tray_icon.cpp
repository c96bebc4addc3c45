// SPDX-License-Identifier: GPL-3.0-or-later
#include "tray/tray_icon.hpp"

#include <QMenu>

namespace tagweiser {

void TrayBackend::report(TrayNotification n) {
    if (sink_ != nullptr) sink_->notify(n);
}

QString truncateToCodePoints(const QString& text, int maxChars) {
    qsizetype i = 0;
    for (int chars = 0; i < text.size() && chars < maxChars; ++chars) {
        const bool pair =
            text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        i += pair ? 2 : 1;
    }
    return text.left(i);
}

TrayIcon::TrayIcon(std::unique_ptr<TrayBackend> backend, QObject* parent)
    : QObject(parent), backend_(backend ? std::move(backend) : makeSystemTrayBackend()) {
    backend_->attach(this);
}

TrayIcon::~TrayIcon() {
    if (active_) backend_->remove();
}

bool TrayIcon::setActive(bool active) {
    if (active == active_) return true;
    if (active) {
        active_ = backend_->add(icon_, toolTip_);
        return active_;
    }
    active_ = false;
    return backend_->remove();
}

void TrayIcon::setIcon(const QIcon& icon) {
    icon_ = icon;
    modify();
}

void TrayIcon::setToolTip(const QString& text) {
    toolTip_ = truncateToCodePoints(text, kMaxToolTipLength);
    modify();
}

QMenu* TrayIcon::menu() const {
    return menu_;
}

void TrayIcon::setMenu(QMenu* menu) {
    menu_ = menu;
    backend_->setMenu(menu);
}

bool TrayIcon::modify() {
    return active_ ? backend_->modify(icon_, toolTip_) : true;
}

void TrayIcon::notify(TrayNotification n) {
    // A left click is the only thing the program answers; the right button opens the
    // menu in the backend.
    if (n == TrayNotification::LeftUp) emit clicked();
}

}  // namespace tagweiser
