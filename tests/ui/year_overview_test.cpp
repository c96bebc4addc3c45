// SPDX-License-Identifier: GPL-3.0-or-later
// The year overview: opened from the main window (Ctrl+J, both menus), one window, the
// year changed by keys and buttons, a double-click selecting the day in the main
// window, what screen readers read, and the print dialog's path into a file.
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "tests/support/dark_palette.hpp"
#include "tests/support/main_window_fixture.hpp"
#include "ui/main_window.hpp"
#include "ui/month_grid.hpp"
#include "ui/tray_controller.hpp"
#include "ui/year_legend.hpp"
#include "ui/year_list.hpp"
#include "ui/year_overview.hpp"
#include "ui/year_print.hpp"

#include "date/iso8601.hpp"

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

// The year 2027's kept plan of leave in the test's data folder, holding text.
QString keptPlanWith(const ConfigDir& config, const QByteArray& text) {
    QDir().mkpath(config.path() + QStringLiteral("/data/Brennholt/Tagweiser"));
    const QString file =
        config.path() + QStringLiteral("/data/Brennholt/Tagweiser/urlaub-2027.txt");
    QFile f(file);
    if (f.open(QIODevice::WriteOnly)) f.write(text);
    return file;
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

    // The digits grow with the window: about half a row high on a small and a large
    // screen, not one size for both.  Measured on the painted ink of a plain day.
    void typeGrowsWithTheCells_data() {
        QTest::addColumn<QSize>("window");
        QTest::newRow("1024 x 768") << QSize(1024, 740);
        QTest::newRow("1920 x 1080") << QSize(1920, 1050);
    }
    void typeGrowsWithTheCells() {
        QFETCH(QSize, window);
        YearOverview o;
        o.resize(window);
        o.showYear(2027, areaFromCode("BY"), day(2027, 5, 12), day(2027, 5, 12));
        o.show();
        QVERIFY(QTest::qWaitForWindowExposed(&o));
        YearMonthView* march = o.month(3);
        const QImage image = march->grab().toImage();
        const DateSerial plain = day(2027, 3, 10);  // a Wednesday, «10»
        QRect cell;
        for (int row = 0; row < YearMonthView::kRows; ++row)
            for (int col = 0; col < YearMonthView::kColumns; ++col)
                if (march->dayOfCell(row, col) == plain) cell = march->cellRect(row, col);
        QVERIFY(cell.isValid());
        const QColor ground = image.pixelColor(cell.left() + 2, cell.top() + 2);
        int top = cell.bottom(), bottom = cell.top();
        for (int y = cell.top() + 1; y < cell.bottom(); ++y)
            for (int x = cell.left() + 1; x < cell.right(); ++x)
                if (qGray(image.pixel(x, y)) < qGray(ground.rgb()) - 100) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        const int ink = bottom - top + 1;
        // Digits of a font of 45 % of the row are about a third of it high.
        QVERIFY2(ink >= cell.height() * 0.28,
                 qPrintable(
                     QStringLiteral("digits %1 px in a row of %2 px").arg(ink).arg(cell.height())));
        QVERIFY(ink < cell.height() * 0.6);
    }

    // The list beside the months names the year's holidays and bridges under their
    // headings, follows the year, and hides with its button.
    void listsTheYearBesideTheMonths() {
        YearOverview o;
        o.resize(1400, 900);
        o.showYear(2027, areaFromCode("BY"), day(2027, 5, 12), day(2027, 5, 12));
        o.show();
        QVERIFY(QTest::qWaitForWindowExposed(&o));
        QListWidget* list = o.list();
        QVERIFY(list->isVisible());
        QTRY_VERIFY(list->count() > 0);  // filled once the months are shown
        QStringList lines;
        for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
        QCOMPARE(lines.value(0), QStringLiteral("Feiertage"));
        QVERIFY(lines.contains(QStringLiteral("Do 06.05. Christi Himmelfahrt")));
        QVERIFY(lines.contains(QStringLiteral("Brückentage")));
        QVERIFY(lines.contains(QStringLiteral("Fr 07.05. · 1 Urlaubstag → 4 freie Tage")));
        QVERIFY(list->item(0)->font().bold());
        // Beside the months, not over them.
        QVERIFY(list->geometry().left() > o.month(4)->geometry().right());
        QTest::keyClick(&o, Qt::Key_PageDown);
        QCOMPARE(o.year(), 2028);
        QTRY_VERIFY(list->item(1)->text().startsWith(QStringLiteral("Sa 01.01.")));
        bool ascension2028 = false;
        for (int i = 0; i < list->count(); ++i)
            ascension2028 |=
                list->item(i)->text() == QStringLiteral("Do 25.05. Christi Himmelfahrt");
        QVERIFY(ascension2028);
        // Closed and opened again on another year: the list is that year's.
        o.close();
        o.open(2030, areaFromCode("BY"), day(2027, 5, 12), 0);
        QVERIFY(QTest::qWaitForWindowExposed(&o));
        QTRY_VERIFY(list->count() > 1 &&
                    list->item(1)->text() == QStringLiteral("Di 01.01. Neujahr"));
        const int monthsWide = o.month(4)->width();
        o.listButton()->click();
        QVERIFY(!list->isVisible());
        QTRY_VERIFY(o.month(4)->width() > monthsWide);  // the months take the room
        o.listButton()->click();
        QVERIFY(list->isVisible());
    }

    // Leave marked by the mouse: a click marks a working day and a second one removes it,
    // Shift marks every working day up to the last one marked, Alt a half day; weekends
    // and holidays take none.  Each click is kept in the year's file at once, which keeps
    // the user's comments; the line above the months counts the days.
    void marksLeaveByMouse() {
        ConfigDir config;
        const QString file = keptPlanWith(config, "# mein Urlaub\n");
        YearOverview o;
        o.setLeaveAllowance(60);
        o.showYear(2027, areaFromCode("BY"), day(2027, 5, 12), 0);
        o.show();
        QVERIFY(QTest::qWaitForWindowExposed(&o));
        YearMonthView* may = o.month(5);
        const auto click = [&](DateSerial d, Qt::KeyboardModifiers m = Qt::NoModifier) {
            QTest::mouseClick(may, Qt::LeftButton, m, centreOfDay(may, d));
        };
        click(day(2027, 5, 7));                      // Friday after Ascension
        click(day(2027, 5, 8));                      // a Saturday: nothing
        click(day(2027, 5, 6));                      // Ascension: nothing
        click(day(2027, 5, 18));                     // Tuesday
        click(day(2027, 5, 21), Qt::ShiftModifier);  // to Friday
        click(day(2027, 5, 31), Qt::AltModifier);    // a half day
        click(day(2027, 5, 19));                     // removed again
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("# mein Urlaub\n2027-05-07\n2027-05-18\n2027-05-20\n"
                                         "2027-05-21\n2027-05-31 halb\n"));
        QCOMPARE(o.leaveLabel()->text(),
                 QStringLiteral("Urlaub 2027: 4,5 von 30 Tagen verplant · 15 freie Tage"));
        // Friday 7 May: four free days; Whit Monday to Friday a stretch of its own.
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(may);
        auto* cells = static_cast<QAccessibleTableInterface*>(
            table->interface_cast(QAccessible::TableInterface));
        QVERIFY2(cells->cellAt(1, 4)
                     ->text(QAccessible::Name)
                     .contains(QStringLiteral("Urlaub, Fr 07.05. · 1 Urlaubstag → 4 freie Tage")),
                 qPrintable(cells->cellAt(1, 4)->text(QAccessible::Name)));
        QVERIFY(o.findChild<YearLegend*>()->accessibleName().contains(QStringLiteral("Urlaub")));
    }

    // The main window's grid marks the kept leave as the year window does, and follows
    // a day marked there.
    void theGridMarksKeptLeave() {
        ConfigDir config;
        keptPlanWith(config, "2027-05-18\n");
        config.write("Bundesland=BY\n");
        Window w;
        w->setDate(day(2027, 5, 12));
        QVERIFY(w->grid()->lookOf(day(2027, 5, 18)).leaveMark);
        QVERIFY(!w->grid()->lookOf(day(2027, 5, 7)).leaveMark);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.w.get()));
        w->openYearOverview();
        auto* o = w->findChild<YearOverview*>();
        QVERIFY(o != nullptr);
        QTRY_VERIFY(o->isVisible());
        YearMonthView* may = o->month(5);
        QTest::mouseClick(may, Qt::LeftButton, {}, centreOfDay(may, day(2027, 5, 7)));
        QVERIFY(w->grid()->lookOf(day(2027, 5, 7)).leaveMark);
        QTest::mouseClick(may, Qt::LeftButton, {}, centreOfDay(may, day(2027, 5, 18)));
        QVERIFY(!w->grid()->lookOf(day(2027, 5, 18)).leaveMark);
    }

    // Leave marked by the keys: the arrows move a dotted frame from the selected day,
    // Space marks as a click does, with Shift up to the last day marked, with Alt half.
    void marksLeaveByKeys() {
        ConfigDir config;
        YearOverview o;
        o.showYear(2027, areaFromCode("BY"), day(2027, 5, 12), day(2027, 5, 7));
        o.show();
        QVERIFY(QTest::qWaitForWindowExposed(&o));
        o.setFocus();
        QCOMPARE(o.cursor(), day(2027, 5, 7));
        QTest::keyClick(&o, Qt::Key_Space);                     // Friday 7 May
        QTest::keyClick(&o, Qt::Key_Down);                      // Friday 14 May
        QTest::keyClick(&o, Qt::Key_Space, Qt::ShiftModifier);  // 10 to 14 May with it
        QTest::keyClick(&o, Qt::Key_Right);                     // a Saturday: nothing
        QTest::keyClick(&o, Qt::Key_Space);
        QTest::keyClick(&o, Qt::Key_Right);
        QTest::keyClick(&o, Qt::Key_Right);  // Whit Monday: nothing
        QTest::keyClick(&o, Qt::Key_Space);
        QTest::keyClick(&o, Qt::Key_Right);  // Tuesday, half
        QTest::keyClick(&o, Qt::Key_Space, Qt::AltModifier);
        QCOMPARE(o.cursor(), day(2027, 5, 18));
        std::vector<std::string> marked;
        for (const LeaveDay& l : o.leave())
            marked.push_back(isoDate(l.day) + (l.half ? " halb" : ""));
        QCOMPARE(marked,
                 (std::vector<std::string>{"2027-05-07", "2027-05-10", "2027-05-11", "2027-05-12",
                                           "2027-05-13", "2027-05-14", "2027-05-18 halb"}));
        // The arrows stop at the year's ends; the next year keeps the frame's day.
        for (int i = 0; i < 40; ++i) QTest::keyClick(&o, Qt::Key_Up);
        QCOMPARE(o.cursor(), day(2027, 1, 1));
        QTest::keyClick(&o, Qt::Key_PageDown);
        QCOMPARE(o.cursor(), day(2028, 1, 1));
    }

    // A file with a line that is no day is not overwritten: the click says why.
    void aBrokenPlanIsNotOverwritten() {
        ConfigDir config;
        const QString file = keptPlanWith(config, "2027-05-07\nMontag\n");
        YearOverview o;
        QStringList said;
        connect(&o, &YearOverview::failed, &o, [&said](const QString& m, const QString& r) {
            said << m + QStringLiteral(" | ") + r;
        });
        o.showYear(2027, areaFromCode("BY"), day(2027, 5, 12), 0);
        o.show();
        QVERIFY(QTest::qWaitForWindowExposed(&o));
        QCOMPARE(said.size(), 1);
        QVERIFY2(said[0].startsWith(QStringLiteral("Konnte den Urlaub 2027 nicht lesen | „")) &&
                     said[0].endsWith(
                         QStringLiteral("“, Zeile 2: „Montag“ ist kein Urlaubstag "
                                        "(JJJJ-MM-TT, ein halber Tag mit „halb“ dahinter)")),
                 qPrintable(said[0]));
        QTest::mouseClick(o.month(5), Qt::LeftButton, Qt::NoModifier,
                          centreOfDay(o.month(5), day(2027, 5, 18)));
        QCOMPARE(said.size(), 2);
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("2027-05-07\nMontag\n"));
    }

    // «Vorschlag…» fills the days still free with the best plan, shown before it is kept:
    // dropped, nothing changes; kept, the days are in the file.
    void suggestsTheBestPlan_data() {
        QTest::addColumn<bool>("keep");
        QTest::newRow("dropped") << false;
        QTest::newRow("kept") << true;
    }
    void suggestsTheBestPlan() {
        QFETCH(bool, keep);
        ConfigDir config;
        YearOverview o;
        o.setLeaveAllowance(6);  // three days
        o.showYear(2027, areaFromCode("BY"), day(2027, 5, 12), 0);
        o.show();
        QVERIFY(QTest::qWaitForWindowExposed(&o));
        QString question;
        QTimer::singleShot(0, &o, [&] {
            QTRY_VERIFY(qobject_cast<QMessageBox*>(QApplication::activeModalWidget()));
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            question = box->text();
            // Shown in the year while asked.
            QVERIFY(o.leaveLabel()->text().contains(QStringLiteral("3 von 3 Tagen")));
            for (QAbstractButton* b : box->buttons())
                if (b->text() ==
                    (keep ? QStringLiteral("Übernehmen") : QStringLiteral("Verwerfen")))
                    b->click();
        });
        o.suggestButton()->click();
        QCOMPARE(question,
                 QStringLiteral("3 Urlaubstage dazu: 15 freie Tage statt 0. Übernehmen?"));
        const QString file =
            config.path() + QStringLiteral("/data/Brennholt/Tagweiser/urlaub-2027.txt");
        QFile f(file);
        if (keep) {
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(),
                     QByteArray("2027-01-04\n2027-03-25\n2027-12-24 halb\n2027-12-31 halb\n"));
            QCOMPARE(o.leave().size(), std::size_t{4});  // the eves as half days
        } else {
            QVERIFY(!f.exists());
            QVERIFY(o.leave().empty());
        }
    }

    // The print path: the platform's dialog, accepted, prints into the file set for it.
    // «Drucken…» and «Als Jahresplaner drucken…» through the print dialog into a file:
    // the overview (full names in its lists) or the planner (short names in the rows,
    // the week at each Monday).
    void printsThroughTheDialog_data() {
        QTest::addColumn<bool>("planner");
        QTest::addColumn<QString>("printed");
        QTest::newRow("the overview") << false << "Heilige Drei Könige";
        QTest::newRow("the planner") << true << "Hl. 3 Könige";
    }
    void printsThroughTheDialog() {
        QFETCH(bool, planner);
        QFETCH(QString, printed);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("gedruckt.pdf"));
        qputenv("TAGWEISER_PRINT_MODULE", TAGWEISER_PRINT_MODULE);
        qputenv("TAGWEISER_PRINT_TO_FILE", file.toLocal8Bit());
        YearOverview o;
        o.showYear(2027, areaFromCode("BY"), day(2027, 5, 12), 0);
        o.show();
        QVERIFY(QTest::qWaitForWindowExposed(&o));
        QPushButton* button = planner ? o.plannerButton() : o.printButton();
        QVERIFY(button->isVisible());
        bool dialogSeen = false;
        QTimer::singleShot(0, &o, [&] {
            QTRY_VERIFY(qobject_cast<QPrintDialog*>(QApplication::activeModalWidget()) != nullptr);
            dialogSeen = true;
            QApplication::activeModalWidget()->setProperty("accepted", true);
            qobject_cast<QDialog*>(QApplication::activeModalWidget())->accept();
        });
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(dialogSeen);
        QFile pdf(file);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.read(5) == "%PDF-");
        QProcess text;
        text.start(QStringLiteral("pdftotext"),
                   {QStringLiteral("-raw"), file, QStringLiteral("-")});
        QVERIFY(text.waitForFinished(20000));
        const QString words = QString::fromUtf8(text.readAllStandardOutput()).simplified();
        QVERIFY2(words.contains(printed), qPrintable(words.left(400)));
        QCOMPARE(words.contains(QStringLiteral("KW 18")), planner);
        qunsetenv("TAGWEISER_PRINT_TO_FILE");
    }

    // A page saved from the window shows nothing of the moment: not the day the keys
    // are on (a dotted frame on screen), as the command line's page.
    void aSavedPageHasNoCursor() {
        QTemporaryDir dir;
        YearOverview o;
        o.showYear(2027, areaFromCode("BY"), 0, day(2027, 5, 12));
        QCOMPARE(o.cursor(), day(2027, 5, 12));
        const QString saved = dir.filePath(QStringLiteral("fenster.pdf"));
        QVERIFY(o.savePdf(saved).isEmpty());
        const std::vector<LeaveDay> none;
        const YearPlan plan(2027, areaFromCode("BY"),
                            Layers(Layer::Bridges).with(Layer::SchoolHolidays).with(Layer::Leave),
                            nullptr, &none);
        YearLook plain;
        plain.colours = ColourScheme::paper();
        const QString alone = dir.filePath(QStringLiteral("allein.pdf"));
        QVERIFY(writeYearPdf(alone, plan, plain).isEmpty());
        const auto picture = [&dir](const QString& pdf, const QString& name) {
            QProcess render;
            render.start(QStringLiteral("pdftoppm"),
                         {QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-gray"), pdf,
                          dir.filePath(name)});
            render.waitForFinished(20000);
            QFile f(dir.filePath(name + QStringLiteral("-1.pgm")));
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        const QByteArray a = picture(saved, QStringLiteral("a")),
                         b = picture(alone, QStringLiteral("b"));
        QVERIFY(!a.isEmpty());
        QVERIFY(a == b);
    }

    // Pictures of the light and a dark palette on a small and a large screen, for a
    // look (build/screenshots).
    void screenshots() {
        for (const bool dark : {false, true}) {
            for (const QSize size : {QSize(1024, 740), QSize(1920, 1050)}) {
                const QPalette before = QApplication::palette();
                if (dark) QApplication::setPalette(darkPalette());
                YearOverview o;
                o.resize(size);
                o.showYear(2027, areaFromCode("BY"), day(2027, 5, 12), day(2027, 5, 7));
                o.show();
                QVERIFY(QTest::qWaitForWindowExposed(&o));
                QTRY_VERIFY(o.list()->count() > 0);
                QTRY_VERIFY(o.list()->width() > 150);  // as wide as its lines now
                QDir().mkpath(QStringLiteral(TAGWEISER_SCREENSHOTS));
                // For a look; a test run as another user may not write there.
                o.grab().save(QStringLiteral(TAGWEISER_SCREENSHOTS "/year-%1-%2.png")
                                  .arg(dark ? QStringLiteral("dark") : QStringLiteral("light"))
                                  .arg(size.width()));
                QApplication::setPalette(before);
            }
        }
    }
};

QTEST_MAIN(YearOverviewTest)
#include "year_overview_test.moc"
