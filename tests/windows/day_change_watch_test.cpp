// SPDX-License-Identifier: GPL-3.0-or-later
// The day-change watch on Windows, with a real window to receive what Windows tells
// every top-level window: the clock or the time zone set, and a resume.
#include <windows.h>

#include <QSignalSpy>
#include <QWidget>
#include <QtTest>
#include <cstdlib>

#include "platform/day_change_watch.hpp"
#include "platform/local_time.hpp"

using tagweiser::platform::DayChangeWatch;

namespace {

void broadcast(UINT message, WPARAM w, LPARAM l) {
    DWORD_PTR result = 0;
    ::SendMessageTimeoutW(HWND_BROADCAST, message, w, l, SMTO_ABORTIFHUNG, 5000, &result);
}

}  // namespace

class DayChangeWatchTest : public QObject {
    Q_OBJECT
  private slots:
    void tellsOfTheClockTheZoneAndAResume() {
        _putenv("TZ=UTC0");
        _tzset();
        DayChangeWatch watch;
        QSignalSpy told(&watch, &DayChangeWatch::dayMayHaveChanged);
        QWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(tagweiser::platform::localTime(0).tm_hour, 0);

        // A new time zone (here through TZ, which the C library reads first), then the
        // broadcast that follows a change of the clock or the zone: today is asked for
        // again, in the new zone.
        _putenv("TZ=XYZ-5");
        broadcast(WM_TIMECHANGE, 0, 0);
        QTRY_COMPARE(told.count(), 1);
        QCOMPARE(tagweiser::platform::localTime(0).tm_hour, 5);

        ::SendMessageW(reinterpret_cast<HWND>(window.winId()), WM_POWERBROADCAST,
                       PBT_APMRESUMEAUTOMATIC, 0);
        QTRY_COMPARE(told.count(), 2);

        // Other broadcasts are not about the day; one tell per change, however many
        // windows the program has.
        QWidget second;
        second.show();
        QVERIFY(QTest::qWaitForWindowExposed(&second));
        broadcast(WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"));
        broadcast(WM_TIMECHANGE, 0, 0);
        QTRY_COMPARE(told.count(), 3);
        QCoreApplication::processEvents();
        QCOMPARE(told.count(), 3);
        _putenv("TZ=");
    }
};

QTEST_MAIN(DayChangeWatchTest)
#include "day_change_watch_test.moc"
