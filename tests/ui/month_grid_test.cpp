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

    // From Monday: the 1st under its weekday, the header from Monday, the rows' ISO weeks
    // (the first row of January 2027 is week 53 of 2026) and the week column beside
    // the days; a click there selects nothing.
    void mondayFirst_data() {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<QPoint>("firstCell");
        QTest::addColumn<QList<int>>("weeks");
        QTest::newRow("March 2024, from a Friday")
            << 2024 << 3 << QPoint(4, 1) << QList<int>{9, 10, 11, 12, 13, 0};
        QTest::newRow("January 2027, in the last year's week")
            << 2027 << 1 << QPoint(4, 1) << QList<int>{53, 1, 2, 3, 4, 0};
        QTest::newRow("a Monday 1st") << 2024 << 1 << QPoint(0, 1) << QList<int>{1, 2, 3, 4, 5, 0};
        QTest::newRow("a Sunday 1st, six rows")
            << 2026 << 3 << QPoint(6, 1) << QList<int>{9, 10, 11, 12, 13, 14};
    }
    void mondayFirst() {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(QPoint, firstCell);
        QFETCH(QList<int>, weeks);
        MonthGrid grid(day(year, month, 1), day(2024, 5, 17));
        grid.resize(318, 120);
        grid.setWeekdayNames(
            {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"},
            {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"});
        grid.setMondayFirst(true);
        QCOMPARE(grid.cellOfDay(1), firstCell);
        QCOMPARE(grid.headerName(0), QStringLiteral("Montag"));
        QCOMPARE(grid.headerName(6), QStringLiteral("Sonntag"));
        QList<int> got;
        for (int row = 1; row < MonthGrid::kRows; ++row) got << grid.weekOfRow(row);
        QCOMPARE(got, weeks);
        QVERIFY(grid.cellRect(0, 1).left() >= MonthGrid::kFrameWidth + MonthGrid::kWeekColumnWidth);
        QCOMPARE(grid.columnWidth(), (318 - 4 - MonthGrid::kWeekColumnWidth - 7) / 7);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        QSignalSpy changes(&grid, &MonthGrid::changed);
        QTest::mouseClick(&grid, Qt::LeftButton, {},
                          QPoint(MonthGrid::kFrameWidth + 5, grid.cellRect(0, 3).center().y()));
        QCOMPARE(changes.count(), 0);
        grid.setMondayFirst(false);
        QCOMPARE(grid.headerName(0), QStringLiteral("Sonntag"));
        QCOMPARE(grid.weekOfRow(1), 0);
        QCOMPARE(grid.cellOfDay(1).x(), (firstCell.x() + 1) % 7);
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
