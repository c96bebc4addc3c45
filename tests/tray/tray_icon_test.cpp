// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCursor>
#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

#include "tests/support/recording_tray_backend.hpp"
#include "tray/tray_icon.hpp"

using namespace tagweiser;
using tagweiser::testing::RecordingTrayBackend;

Q_DECLARE_METATYPE(TrayNotification)

namespace {

QIcon someIcon() {
    QPixmap pm(16, 16);
    pm.fill(Qt::red);
    return QIcon(pm);
}

}  // namespace

class TrayIconTest : public QObject {
    Q_OBJECT
  private slots:
    // Each step: on, off, tip:TEXT, icon, destroy.
    void propertySequences_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("calls");
        const QString x70(70, u'x'), x62(62, u'x');
        const QString a70(70, u'ä'), a62(62, u'ä');
        QString emoji70, emoji62;
        for (int i = 0; i < 70; ++i) emoji70 += QString::fromUtf8("😀");
        for (int i = 0; i < 62; ++i) emoji62 += QString::fromUtf8("😀");
        QTest::newRow("activate twice adds once")
            << QStringList{"on", "on"} << QStringList{"add()"};
        QTest::newRow("deactivate twice deletes once")
            << QStringList{"on", "off", "off"} << QStringList{"add()", "remove"};
        QTest::newRow("deactivate while inactive") << QStringList{"off"} << QStringList{};
        QTest::newRow("tooltip while inactive reaches the next add")
            << QStringList{"tip:Woche 7", "on"} << QStringList{"add(Woche 7)"};
        QTest::newRow("tooltip while active")
            << QStringList{"on", "tip:Woche 8"} << QStringList{"add()", "modify(Woche 8)"};
        QTest::newRow("icon while inactive, then active")
            << QStringList{"icon", "on", "icon"} << QStringList{"add(, icon)", "modify(, icon)"};
        QTest::newRow("changes after deactivation wait")
            << QStringList{"on", "off", "tip:Woche 9", "on"}
            << QStringList{"add()", "remove", "add(Woche 9)"};
        QTest::newRow("destroy while active removes")
            << QStringList{"on", "destroy"} << QStringList{"add()", "remove"};
        QTest::newRow("destroy while inactive")
            << QStringList{"on", "off", "destroy"} << QStringList{"add()", "remove"};
        QTest::newRow("70 characters cut to 62")
            << QStringList{"tip:" + x70, "on"} << QStringList{"add(" + x62 + ")"};
        QTest::newRow("62 characters kept")
            << QStringList{"tip:" + x62, "on"} << QStringList{"add(" + x62 + ")"};
        QTest::newRow("umlauts counted as characters")
            << QStringList{"tip:" + a70, "on"} << QStringList{"add(" + a62 + ")"};
        QTest::newRow("surrogate pairs never split")
            << QStringList{"tip:" + emoji70, "on"} << QStringList{"add(" + emoji62 + ")"};
    }

    void propertySequences() {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, calls);
        QStringList made;
        auto tray = std::make_unique<TrayIcon>(std::make_unique<RecordingTrayBackend>(&made));
        for (const QString& step : steps) {
            if (step == "on") {
                QVERIFY(tray->setActive(true));
                QVERIFY(tray->isActive());
            } else if (step == "off") {
                tray->setActive(false);
                QVERIFY(!tray->isActive());
            } else if (step.startsWith("tip:")) {
                tray->setToolTip(step.mid(4));
            } else if (step == "icon") {
                tray->setIcon(someIcon());
            } else if (step == "destroy") {
                tray.reset();
            }
        }
        QCOMPARE(made, calls);
    }

    void storedToolTipIsTheCutText() {
        QStringList made;
        TrayIcon tray(std::make_unique<RecordingTrayBackend>(&made));
        tray.setToolTip(QString(70, u'y'));
        QCOMPARE(tray.toolTip(), QString(62, u'y'));
        QCOMPARE(truncateToCodePoints(QString::fromUtf8("a😀b"), 2), QString::fromUtf8("a😀"));
        QCOMPARE(truncateToCodePoints(QString(), 62), QString());
    }

    void failedAddLeavesTheIconInactive() {
        QStringList made;
        TrayIcon tray(std::make_unique<RecordingTrayBackend>(&made, false));
        QVERIFY(!tray.setActive(true));
        QVERIFY(!tray.isActive());
        QVERIFY(!tray.setActive(true));  // tried again, not taken as already active
        QCOMPARE(made, (QStringList{"add()", "add()"}));
    }

    // Only a left release is a click: a double click's second release is one too, the
    // right button belongs to the menu.
    void notifications_data() {
        QTest::addColumn<TrayNotification>("notification");
        QTest::addColumn<int>("clicks");
        QTest::newRow("left release") << TrayNotification::LeftUp << 1;
        QTest::newRow("left double click") << TrayNotification::LeftDoubleClick << 0;
        QTest::newRow("right release") << TrayNotification::RightUp << 0;
    }

    void notifications() {
        QFETCH(TrayNotification, notification);
        QFETCH(int, clicks);
        QStringList made;
        auto backend = std::make_unique<RecordingTrayBackend>(&made);
        RecordingTrayBackend* desktop = backend.get();
        TrayIcon tray(std::move(backend));
        tray.setActive(true);
        made.clear();
        QSignalSpy c(&tray, &TrayIcon::clicked);
        desktop->send(notification);
        QCOMPARE(c.count(), clicks);
        QCOMPARE(made, QStringList{});  // a notification changes nothing on the desktop
    }

    void withoutATrayActivatingReportsFailure() {
        TrayIcon tray;  // the real desktop backend; the offscreen platform has no tray
        QVERIFY(!tray.setActive(true));
        QVERIFY(!tray.isActive());
    }
};

QTEST_MAIN(TrayIconTest)
#include "tray_icon_test.moc"
