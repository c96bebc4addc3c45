// SPDX-License-Identifier: GPL-3.0-or-later
// The year overview: opened from the main window (Ctrl+J, both menus), one window, the
// year changed by keys and buttons, a double-click selecting the day in the main
// window, what screen readers read, and the print dialog's path into a file.
#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QPrintDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "tests/support/dark_palette.hpp"
#include "tests/support/main_window_fixture.hpp"
#include "ui/main_window.hpp"
#include "ui/month_grid.hpp"
#include "ui/tray_controller.hpp"
#include "ui/year_legend.hpp"
#include "ui/year_overview.hpp"
#include "ui/year_print.hpp"

using namespace tagweiser;
using namespace tagweiser::testing;

namespace {

DateSerial day(int y, int m, int d) {
    return encodeDate(y, m, d);
}

QPoint centreOfDay(YearMonthView* view, DateSerial d) {
    for (int row = 0; row < YearMonthView::kRows; ++row)
        for (int col = 0; col < YearMonthView::kColumns; ++col)
            if (view->dayOfCell(row, col) == d) return view->cellRect(row, col).center();
    return {};
}

}  // namespace

class YearOverviewTest : public QObject {
    Q_OBJECT
  private slots:
    void init() { platform::setTodayOverride(day(2027, 5, 12)); }

    void opensOnceFromTheKeysAndMenus() {
        ConfigDir config;
        config.write("Bundesland=BY\n");
        Window w;
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.w.get()));
        QVERIFY(w->yearOverview() == nullptr);  // nothing of it before it is asked for
        w->setDate(day(2027, 3, 3));
        QTest::keyClick(w->grid(), Qt::Key_J, Qt::ControlModifier);
        YearOverview* o = w->yearOverview();
        QVERIFY(o != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(o));
        QCOMPARE(o->title(), QStringLiteral("Jahr 2027 — Bayern"));
        QVERIFY(o->width() > w->width());  // the screen's area, not the classic layout
        // The tray menu's entry raises the same window.
        QAction* entry = nullptr;
        for (QAction* a : w->tray()->menu()->actions())
            if (a->text() == QStringLiteral("Jahresübersicht…")) entry = a;
        QVERIFY(entry != nullptr);
        entry->trigger();
        QCOMPARE(w->yearOverview(), o);

        QTest::keyClick(o, Qt::Key_PageDown);
        QCOMPARE(o->title(), QStringLiteral("Jahr 2028 — Bayern"));
        // Beyond the Easter table the overview says its holidays are not all there.
        QCOMPARE(yearTitle(2200, std::nullopt),
                 QStringLiteral("Jahr 2200 — bundesweit (Feiertage nur bis 2199)"));
        QTest::mouseClick(o->previousButton(), Qt::LeftButton);
        QTest::mouseClick(o->previousButton(), Qt::LeftButton);
        QCOMPARE(o->year(), 2026);
        QTest::keyClick(o, Qt::Key_PageUp);
        QCOMPARE(o->year(), 2025);
        QTest::mouseClick(o->nextButton(), Qt::LeftButton);
        QTest::mouseClick(o->nextButton(), Qt::LeftButton);

        // A double-click selects the day in the main window.
        YearMonthView* may = o->month(5);
        QTest::mouseDClick(may, Qt::LeftButton, Qt::NoModifier, centreOfDay(may, day(2027, 5, 7)));
        QCOMPARE(w->date(), day(2027, 5, 7));
        QVERIFY(w->isVisible());

        QTest::keyClick(o, Qt::Key_Escape);
        QVERIFY(!o->isVisible());
        QVERIFY(w->isVisible());  // Escape closed only the overview
    }

    // Each month a table named after it; each day named as in the main grid, bridge
    // days saying so.
    void screenReadersReadTablesOfNamedDays() {
        YearOverview o;
        o.showYear(2027, areaFromCode("BY"), day(2027, 5, 12), day(2027, 5, 12));
        o.show();
        QVERIFY(QTest::qWaitForWindowExposed(&o));
        QAccessibleInterface* may = QAccessible::queryAccessibleInterface(o.month(5));
        QVERIFY(may != nullptr);
        QCOMPARE(may->role(), QAccessible::Table);
        QCOMPARE(may->text(QAccessible::Name), QStringLiteral("Mai 2027"));
        auto* table = static_cast<QAccessibleTableInterface*>(
            may->interface_cast(QAccessible::TableInterface));
        QVERIFY(table != nullptr);
        QCOMPARE(table->columnCount(), 7);
        QCOMPARE(table->columnDescription(0), QStringLiteral("Mo"));
        // 1 May 2027 is a Saturday: row 0, column 5.
        QCOMPARE(table->cellAt(0, 5)->text(QAccessible::Name),
                 QStringLiteral("Samstag, 1. Mai 2027, 1. Mai (Feiertag in Bayern)"));
        QCOMPARE(table->cellAt(0, 0)->text(QAccessible::Name), QString());  // April's Monday
        QCOMPARE(
            table->cellAt(1, 3)->text(QAccessible::Name),
            QStringLiteral("Donnerstag, 6. Mai 2027, Christi Himmelfahrt (Feiertag in Bayern)"));
        QCOMPARE(
            table->cellAt(1, 4)->text(QAccessible::Name),
            QStringLiteral("Freitag, 7. Mai 2027, Brückentag, Fr 07.05. · 1 Urlaubstag → 4 freie "
                           "Tage"));
        // The legend says every mark it shows.
        const auto* legend = o.findChild<YearLegend*>();
        QVERIFY(legend != nullptr);
        QCOMPARE(legend->accessibleName(),
                 QStringLiteral("Legende: Feiertag, teilweise Feiertag, Festtag, Werktag, "
                                "Wochenende, Brückentag, Brückentag mit wenig Gewinn, heute"));
        QAccessibleInterface* august = QAccessible::queryAccessibleInterface(o.month(8));
        auto* aug = static_cast<QAccessibleTableInterface*>(
            august->interface_cast(QAccessible::TableInterface));
        QVERIFY(aug->cellAt(2, 6)
                    ->text(QAccessible::Name)
                    .startsWith(QStringLiteral(
                        "Sonntag, 15. August 2027, Mariä Himmelfahrt (Feiertag nur in ")));
    }

    // The print path: the platform's dialog, accepted, prints into the file set for it.
    void printsThroughTheDialog() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("gedruckt.pdf"));
        qputenv("TAGWEISER_PRINT_MODULE", TAGWEISER_PRINT_MODULE);
        qputenv("TAGWEISER_PRINT_TO_FILE", file.toLocal8Bit());
        YearOverview o;
        o.showYear(2027, areaFromCode("BY"), day(2027, 5, 12), 0);
        o.show();
        QVERIFY(QTest::qWaitForWindowExposed(&o));
        QVERIFY(o.printButton()->isVisible());
        bool dialogSeen = false;
        QTimer::singleShot(0, &o, [&] {
            QTRY_VERIFY(qobject_cast<QPrintDialog*>(QApplication::activeModalWidget()) != nullptr);
            dialogSeen = true;
            QApplication::activeModalWidget()->setProperty("accepted", true);
            qobject_cast<QDialog*>(QApplication::activeModalWidget())->accept();
        });
        QTest::mouseClick(o.printButton(), Qt::LeftButton);
        QVERIFY(dialogSeen);
        QFile printed(file);
        QVERIFY(printed.open(QIODevice::ReadOnly));
        QVERIFY(printed.read(5) == "%PDF-");
        qunsetenv("TAGWEISER_PRINT_TO_FILE");
    }

    // Pictures of the light and a dark palette, for a look (build/screenshots).
    void screenshots() {
        for (const bool dark : {false, true}) {
            const QPalette before = QApplication::palette();
            if (dark) QApplication::setPalette(darkPalette());
            YearOverview o;
            o.resize(1400, 900);
            o.showYear(2027, areaFromCode("BY"), day(2027, 5, 12), day(2027, 5, 7));
            o.show();
            QVERIFY(QTest::qWaitForWindowExposed(&o));
            QDir().mkpath(QStringLiteral(TAGWEISER_SCREENSHOTS));
            // For a look; a test run as another user may not write there.
            o.grab().save(
                QStringLiteral(TAGWEISER_SCREENSHOTS) +
                (dark ? QStringLiteral("/year-dark.png") : QStringLiteral("/year-light.png")));
            QApplication::setPalette(before);
        }
    }
};

QTEST_MAIN(YearOverviewTest)
#include "year_overview_test.moc"
