// SPDX-License-Identifier: GPL-3.0-or-later
// The painted month grid: what a mouse click selects, which changes it reports, and
// how its cells follow its size.
#include <QSignalSpy>
#include <QtTest>

#include "ui/month_grid.hpp"

using namespace tagweiser;

namespace {

DateSerial day(int y, int m, int d) {
    return encodeDate(y, m, d);
}

}  // namespace

class MonthGridTest : public QObject {
    Q_OBJECT
  private slots:
    void mouseSelectsDaysOnlyAndReportsRealChanges() {
        MonthGrid grid(day(2024, 3, 10), day(2024, 5, 17));  // March 2024 starts on a Friday
        grid.resize(318, 120);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        MonthGrid* g = &grid;
        QCOMPARE(g->cellOfDay(1), QPoint(5, 1));
        QSignalSpy changes(g, &MonthGrid::changed);
        QTest::mouseClick(g, Qt::LeftButton, {}, g->cellRect(0, 1).center());  // empty cell
        QTest::mouseClick(g, Qt::LeftButton, {}, g->cellRect(3, 0).center());  // header
        QTest::mouseClick(g, Qt::LeftButton, {}, g->cellRect(3, 6).center());  // after the 31st
        QCOMPARE(changes.count(), 0);
        QCOMPARE(g->date(), day(2024, 3, 10));
        const QPoint c10 = g->cellOfDay(10);
        QTest::mouseClick(g, Qt::LeftButton, {}, g->cellRect(c10.x(), c10.y()).center());
        QCOMPARE(changes.count(), 0);  // the same day: no change event
        const QPoint c1 = g->cellOfDay(1);
        QTest::mouseClick(g, Qt::LeftButton, {}, g->cellRect(c1.x(), c1.y()).center());
        QCOMPARE(changes.count(), 1);
        QCOMPARE(g->date(), day(2024, 3, 1));
        g->setDate(day(2024, 3, 1));  // from the program: always an event
        QCOMPARE(changes.count(), 2);

        QSignalSpy doubles(g, &MonthGrid::doubleClicked);
        const QPoint c20 = g->cellOfDay(20);
        QTest::mouseDClick(g, Qt::LeftButton, {}, g->cellRect(c20.x(), c20.y()).center());
        QCOMPARE(doubles.count(), 1);
        QCOMPARE(g->date(), day(2024, 3, 20));
        QTest::mouseDClick(g, Qt::LeftButton, {}, g->cellRect(0, 1).center());
        QCOMPARE(doubles.count(), 1);
    }

    void cellSizesFollowTheGridSize() {
        MonthGrid grid(day(2024, 3, 10), day(2024, 5, 17));
        grid.resize(318, 120);
        MonthGrid* g = &grid;
        QCOMPARE(g->columnWidth(), (318 - 4 - 6) / 7);
        QCOMPARE(g->rowHeight(), (120 - 4 - 6) / 7);
        g->resize(354, 151);
        QCOMPARE(g->columnWidth(), (354 - 4 - 6) / 7);
        QCOMPARE(g->rowHeight(), (151 - 4 - 6) / 7);
    }
};

QTEST_MAIN(MonthGridTest)
#include "month_grid_test.moc"
