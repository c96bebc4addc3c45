// SPDX-License-Identifier: GPL-3.0-or-later
// The notification area through QSystemTrayIcon.
//
// On X11 without a D-Bus status notifier host, Qt embeds a small widget into the tray
// (XEmbed) and reports a left *press* as Trigger.  The icon's contract is a click on
// release, so there we watch the embedded widget's own mouse events instead and ignore
// Qt's activation reasons.  Elsewhere (Windows, D-Bus hosts) the reasons are mapped.
#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QResizeEvent>
#include <QSet>
#include <QSystemTrayIcon>
#include <QWidget>

#include "platform/tray_host_watch.hpp"
#include "tray/tray_icon.hpp"

namespace tagweiser {
namespace {

class SystemTrayBackend final : public QObject, public TrayBackend {
    Q_OBJECT
  public:
    bool add(const QIcon& icon, const QString& toolTip) override {
        if (!platform::trayPresent() || !QSystemTrayIcon::isSystemTrayAvailable()) return false;
        if (!tray_) {
            tray_ = new QSystemTrayIcon(this);
            tray_->setContextMenu(menu_);
            connect(tray_, &QSystemTrayIcon::activated, this, &SystemTrayBackend::activated);
        }
        tray_->setIcon(icon);
        tray_->setToolTip(toolTip);
        const QWidgetList before = QApplication::topLevelWidgets();
        tray_->show();
        watchEmbeddedWidgets(before);
        return tray_->isVisible();
    }

    bool modify(const QIcon& icon, const QString& toolTip) override {
        if (!tray_ || !tray_->isVisible()) return false;
        tray_->setIcon(icon);
        tray_->setToolTip(toolTip);
        return true;
    }

    bool remove() override {
        if (!tray_ || !tray_->isVisible()) return false;
        tray_->hide();
        return true;
    }

    void setMenu(QMenu* menu) override {
        menu_ = menu;
        if (tray_) tray_->setContextMenu(menu);
    }

  protected:
    // Reports after the event is delivered: a handler may hide the icon, which deletes
    // the very widget whose event is still being processed.
    void reportLater(TrayNotification n) {
        QMetaObject::invokeMethod(
            this, [this, n] { report(n); }, Qt::QueuedConnection);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!watched->isWidgetType()) return QObject::eventFilter(watched, event);
        // Qt asks the X11 tray for 22 pixels; a taller panel (trayer) gives the height it
        // has and keeps the width asked for.  The icon takes a square of the height the
        // host gives, and is drawn for that size.
        if (event->type() == QEvent::Resize) {
            auto* w = static_cast<QWidget*>(watched);
            const QSize size = static_cast<QResizeEvent*>(event)->size();
            if (size.height() > size.width() && size.height() <= 128)
                w->setMinimumSize(size.height(), size.height());
        }
        const auto button = [event] { return static_cast<QMouseEvent*>(event)->button(); };
        if (event->type() == QEvent::MouseButtonRelease && button() == Qt::LeftButton)
            reportLater(TrayNotification::LeftUp);
        else if (event->type() == QEvent::MouseButtonRelease && button() == Qt::RightButton)
            reportLater(TrayNotification::RightUp);
        else if (event->type() == QEvent::MouseButtonDblClick && button() == Qt::LeftButton)
            reportLater(TrayNotification::LeftDoubleClick);
        return QObject::eventFilter(watched, event);
    }

  private:
    void watchEmbeddedWidgets(const QWidgetList& before) {
        const QSet<QWidget*> old(before.begin(), before.end());
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (old.contains(w) || watched_.contains(w)) continue;
            w->installEventFilter(this);
            watched_.insert(w);
            connect(w, &QObject::destroyed, this, [this, w] { watched_.remove(w); });
        }
    }

    void activated(QSystemTrayIcon::ActivationReason reason) {
        if (!watched_.isEmpty()) return;  // the embedded widget reports for itself
        switch (reason) {
            case QSystemTrayIcon::Trigger:
                reportLater(TrayNotification::LeftUp);
                break;
            case QSystemTrayIcon::DoubleClick:
                reportLater(TrayNotification::LeftDoubleClick);
                break;
            case QSystemTrayIcon::Context:
                reportLater(TrayNotification::RightUp);
                break;
            default:
                break;
        }
    }

    QSystemTrayIcon* tray_ = nullptr;
    QPointer<QMenu> menu_;
    QSet<QWidget*> watched_;
};

}  // namespace

std::unique_ptr<TrayBackend> makeSystemTrayBackend() {
    return std::make_unique<SystemTrayBackend>();
}

}  // namespace tagweiser

#include "system_tray_backend.moc"
