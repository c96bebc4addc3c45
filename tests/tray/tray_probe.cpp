// SPDX-License-Identifier: GPL-3.0-or-later
// Shows the tray icon on the real desktop and reports what happens, for the end-to-end
// test.  Prints "add 1" (or "add 0" and exits 3 without a tray), then "clicked", "menu"
// and "menu closed" as they happen; the first left click deactivates the icon
// ("removed 1") and ends the program.  "moved" says that a motion with a button held
// has reached the icon: everything before it, the press included, has been handled.
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QTimer>
#include <cstdio>

#include "tray/tray_icon.hpp"

using namespace tagweiser;

namespace {
void say(const QString& line) {
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}
// Reports a motion with a button held, after the icon has handled what came before.
class MotionReport : public QObject {
  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseMove &&
            static_cast<QMouseEvent*>(event)->buttons() != Qt::NoButton && watched->isWidgetType())
            QTimer::singleShot(0, this, [] { say("moved"); });
        return QObject::eventFilter(watched, event);
    }
};
}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    MotionReport motion;
    app.installEventFilter(&motion);
    TrayIcon tray;
    QPixmap pm(22, 22);
    pm.fill(Qt::red);
    tray.setIcon(QIcon(pm));
    tray.setToolTip(QStringLiteral("Woche 7"));
    const bool added = tray.setActive(true);
    say(QStringLiteral("add %1").arg(added ? 1 : 0));
    if (!added) return 3;
    QMenu menu;
    menu.addAction(QStringLiteral("Beenden"));
    tray.setMenu(&menu);
    QObject::connect(&menu, &QMenu::aboutToShow, [] { say("menu"); });
    QObject::connect(&menu, &QMenu::aboutToHide, [] { say("menu closed"); });
    QObject::connect(&tray, &TrayIcon::clicked, [&] {
        say("clicked");
        say(QStringLiteral("removed %1").arg(tray.setActive(false) ? 1 : 0));
        QTimer::singleShot(300, &app, &QApplication::quit);
    });
    QTimer::singleShot(30000, &app, [] { QApplication::exit(4); });
    return app.exec();
}
