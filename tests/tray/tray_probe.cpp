// SPDX-License-Identifier: GPL-3.0-or-later
// Shows the tray icon on the real desktop and reports what happens, for the end-to-end
// test.  Prints "add 1" (or "add 0" and exits 3 without a tray), then "clicked", "menu"
// and "menu closed" as they happen; the first left click deactivates the icon
// ("removed 1") and ends the program.
#include <QApplication>
#include <QMenu>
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
}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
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
