// SPDX-License-Identifier: GPL-3.0-or-later
// The window's place in the tray, as sequences of what the user and the desktop do:
// minimising, clicks on the icon, the menu, a second start, the tray going away; in
// both modes, with and without a tray.
#include <QApplication>
#include <QMenu>
#include <QWidget>
#include <QtTest>

#include "tests/support/recording_tray_backend.hpp"
#include "ui/tray_controller.hpp"

using namespace tagweiser;
using tagweiser::testing::RecordingTrayBackend;
using Mode = TrayController::Mode;

Q_DECLARE_METATYPE(TrayController::Mode)

namespace {

// What the window and the icon look like after a step, in a word each: the window
// shown / minimised / hidden, the icon on / off.
QString stateOf(const QWidget& window, const TrayController& tray) {
    const QString w = !window.isVisible()                            ? QStringLiteral("hidden")
                      : (window.windowState() & Qt::WindowMinimized) ? QStringLiteral("minimised")
                                                                     : QStringLiteral("shown");
    return w + (tray.icon()->isActive() ? QStringLiteral(" on") : QStringLiteral(" off")) +
           (tray.isInTray() ? QStringLiteral(" in tray") : QString());
}

void settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

}  // namespace

class TrayControllerTest : public QObject {
    Q_OBJECT
  private slots:
    // steps: minimise, click, vanish, appear (a tray starts), front (a second start), tray
    // (a start with --tray), show, cover (another window in front), menu:ENTRY.  states: the state
    // after each step.
    void sequences_data() {
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<bool>("trayWorks");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("states");
        QTest::addColumn<QStringList>("calls");
        const QString menu = QStringLiteral("menu(Anzeigen, Einstellungen…, Beenden)");
        QTest::newRow("minimise into the tray, a click brings it back")
            << Mode::WhileMinimised << true << QStringList{"minimise", "click"}
            << QStringList{"hidden on in tray", "shown off"}
            << QStringList{menu, "add(Woche 7, icon)", "remove"};
        QTest::newRow("the menu's «Anzeigen» brings it back")
            << Mode::WhileMinimised << true << QStringList{"minimise", "menu:Anzeigen"}
            << QStringList{"hidden on in tray", "shown off"}
            << QStringList{menu, "add(Woche 7, icon)", "remove"};
        QTest::newRow("no tray: an ordinary minimised window")
            << Mode::WhileMinimised << false << QStringList{"minimise"}
            << QStringList{"minimised off"} << QStringList{menu, "add(Woche 7, icon)"};
        QTest::newRow("the tray goes away: back as a minimised window")
            << Mode::WhileMinimised << true << QStringList{"minimise", "vanish"}
            << QStringList{"hidden on in tray", "minimised off"}
            << QStringList{menu, "add(Woche 7, icon)", "remove"};
        QTest::newRow("a second start brings it back from the tray")
            << Mode::WhileMinimised << true << QStringList{"minimise", "front"}
            << QStringList{"hidden on in tray", "shown off"}
            << QStringList{menu, "add(Woche 7, icon)", "remove"};
        QTest::newRow("a second start un-minimises a window without a tray")
            << Mode::WhileMinimised << false << QStringList{"minimise", "front"}
            << QStringList{"minimised off", "shown off"} << QStringList{menu, "add(Woche 7, icon)"};
        QTest::newRow("--tray starts in the tray")
            << Mode::WhileMinimised << true << QStringList{"tray", "click"}
            << QStringList{"hidden on in tray", "shown off"}
            << QStringList{menu, "add(Woche 7, icon)", "remove"};
        QTest::newRow("--tray without a tray: a window, into the tray when one appears")
            << Mode::WhileMinimised << false << QStringList{"tray", "appear", "click"}
            << QStringList{"shown off", "hidden on in tray", "shown off"}
            << QStringList{menu, "add(Woche 7, icon)", "add(Woche 7, icon)", "remove"};
        QTest::newRow("the tray goes away and comes back: into the tray again")
            << Mode::WhileMinimised << true << QStringList{"minimise", "vanish", "appear"}
            << QStringList{"hidden on in tray", "minimised off", "hidden on in tray"}
            << QStringList{menu, "add(Woche 7, icon)", "remove", "add(Woche 7, icon)"};
        QTest::newRow("a tray that appears leaves a shown window alone")
            << Mode::WhileMinimised << false << QStringList{"appear"} << QStringList{"shown off"}
            << QStringList{};
        QTest::newRow("resident: the icon from the start, clicks hide and show")
            << Mode::Resident << true << QStringList{"show", "click", "click", "click"}
            << QStringList{"shown on", "hidden on in tray", "shown on", "hidden on in tray"}
            << QStringList{menu, "add(Woche 7, icon)"};
        QTest::newRow("resident: the host goes while hidden: the window comes back")
            << Mode::Resident << true << QStringList{"show", "click", "vanish"}
            << QStringList{"shown on", "hidden on in tray", "shown off"}
            << QStringList{menu, "add(Woche 7, icon)", "remove"};
        QTest::newRow("resident: the host goes while shown: an ordinary window")
            << Mode::Resident << true << QStringList{"show", "vanish"}
            << QStringList{"shown on", "shown off"}
            << QStringList{menu, "add(Woche 7, icon)", "remove"};
        QTest::newRow("resident without a tray")
            << Mode::Resident << false << QStringList{"show", "click"}
            << QStringList{"shown off", "shown off"} << QStringList{menu, "add(Woche 7, icon)"};
        QTest::newRow("resident: a click brings a covered window forward, the next hides it")
            << Mode::Resident << true << QStringList{"show", "cover", "click", "click"}
            << QStringList{"shown on", "shown on", "shown on", "hidden on in tray"}
            << QStringList{menu, "add(Woche 7, icon)"};
        QTest::newRow("resident: the icon comes with a tray that starts later")
            << Mode::Resident << false << QStringList{"show", "appear", "click"}
            << QStringList{"shown off", "shown on", "hidden on in tray"}
            << QStringList{menu, "add(Woche 7, icon)", "add(Woche 7, icon)"};
        QTest::newRow("resident: the host goes and comes back, the window back in the tray")
            << Mode::Resident << true << QStringList{"show", "click", "vanish", "appear"}
            << QStringList{"shown on", "hidden on in tray", "shown off", "hidden on in tray"}
            << QStringList{menu, "add(Woche 7, icon)", "remove", "add(Woche 7, icon)"};
        QTest::newRow("resident: a window used while the host was gone stays")
            << Mode::Resident << true << QStringList{"show", "click", "vanish", "front", "appear"}
            << QStringList{"shown on", "hidden on in tray", "shown off", "shown off", "shown on"}
            << QStringList{menu, "add(Woche 7, icon)", "remove", "add(Woche 7, icon)"};
        QTest::newRow("resident: a shown window stays shown when the host comes back")
            << Mode::Resident << true << QStringList{"show", "vanish", "appear"}
            << QStringList{"shown on", "shown off", "shown on"}
            << QStringList{menu, "add(Woche 7, icon)", "remove", "add(Woche 7, icon)"};
    }
    void sequences() {
        QFETCH(Mode, mode);
        QFETCH(bool, trayWorks);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, states);
        QFETCH(QStringList, calls);
        QStringList recorded;
        auto backend = std::make_unique<RecordingTrayBackend>(&recorded, trayWorks);
        RecordingTrayBackend* desktop = backend.get();
        QWidget window;
        window.resize(100, 100);
        TrayController tray(&window, std::move(backend), mode);
        tray.setToolTipSource([] { return QStringLiteral("Woche 7"); });
        tray.addMenuEntry(QStringLiteral("Einstellungen…"), [] {});
        tray.icon()->setIcon(QIcon(QPixmap(16, 16)));
        if (steps.value(0) != "tray") {
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
        }
        settle();
        QStringList seen;
        QWidget cover;
        for (const QString& step : steps) {
            if (step == "cover") {  // another window in front
                cover.show();
                cover.activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(&cover));
            } else if (step == "appear") {
                desktop->setAddSucceeds(true);
                tray.hostAppeared();
            } else if (step == "minimise") {
                window.setWindowState(Qt::WindowMinimized);
            } else if (step == "click") {
                desktop->send(TrayNotification::LeftUp);
            } else if (step == "vanish") {
                tray.hostVanished();
            } else if (step == "front") {
                tray.bringToFront();
            } else if (step == "tray") {
                if (!tray.enterTray()) window.show();  // as the program's start does
            } else if (step.startsWith("menu:")) {
                const QString entry = step.mid(5);
                for (QAction* a : tray.menu()->actions())
                    if (a->text() == entry) a->trigger();
            }
            settle();
            // A desktop's window system activates the window brought up; the offscreen
            // platform does so only at a window's first show.
            if (step != "cover" && window.isVisible() &&
                !(window.windowState() & Qt::WindowMinimized) && !window.isActiveWindow())
                QApplication::setActiveWindow(&window);
            seen << stateOf(window, tray);
        }
        QCOMPARE(seen, states);
        QCOMPARE(recorded, calls);
    }

    // The right button and double-clicks do not toggle the window; the desktop shows the
    // menu on a right click.
    void onlyAClickToggles() {
        QStringList recorded;
        auto backend = std::make_unique<RecordingTrayBackend>(&recorded);
        RecordingTrayBackend* desktop = backend.get();
        QWidget window;
        TrayController tray(&window, std::move(backend), Mode::WhileMinimised);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(tray.enterTray());
        for (TrayNotification n : {TrayNotification::RightUp, TrayNotification::LeftDoubleClick})
            desktop->send(n);
        settle();
        QVERIFY(tray.isInTray());
        QVERIFY(!window.isVisible());
        QVERIFY(!tray.menu()->isVisible());
    }
};

QTEST_MAIN(TrayControllerTest)
#include "tray_controller_test.moc"
