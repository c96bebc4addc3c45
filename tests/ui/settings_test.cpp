// SPDX-License-Identifier: GPL-3.0-or-later
// The chosen state's public holidays in the window, and the settings dialog: its
// preview, saving (the file keeps every other byte), cancelling, the autostart entry,
// and the ways to open it.
#include <signal.h>
#include <sys/resource.h>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QtTest>

#include "tests/support/dark_palette.hpp"
#include "tests/support/error_box_catcher.hpp"
#include "tests/support/main_window_fixture.hpp"
#include "ui/colour_scheme.hpp"
#include "ui/icons.hpp"
#include "ui/main_window.hpp"
#include "ui/month_grid.hpp"
#include "ui/settings_dialog.hpp"
#include "ui/state_box.hpp"
#include "ui/text_label.hpp"
#include "ui/tray_controller.hpp"

using namespace tagweiser;
using tagweiser::testing::ErrorBoxCatcher;
using Config = tagweiser::testing::ConfigDir;
using tagweiser::testing::Window;

namespace {

DateSerial day(int y, int m, int d) {
    return encodeDate(y, m, d);
}

// Runs action once the settings dialog is open (it runs its own event loop).
// Types text key by key, umlauts too (which QTest::keyClicks refuses).
void typeInto(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

void whenDialogOpen(MainWindow* w, std::function<void(SettingsDialog*)> action) {
    QTimer::singleShot(0, w, [w, action = std::move(action)] {
        QTRY_VERIFY(w->settingsDialog() != nullptr);
        action(w->settingsDialog());
    });
}

}  // namespace

class SettingsTest : public QObject {
    Q_OBJECT
  private slots:
    void init() { platform::setTodayOverride(day(2024, 10, 31)); }

    // The window is never left behind its hidden dialog: minimising it while the
    // settings are open is undone, and the dialog does not stay minimised either.
    void theSettingsDialogIsNeverLeftHidden() {
        Config config;
        Window w;
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.w.get()));
        bool checked = false;
        whenDialogOpen(w.w.get(), [&](SettingsDialog* d) {
            QTRY_VERIFY(d->isVisible());
            w->showMinimized();
            QTRY_VERIFY(!(w->windowState() & Qt::WindowMinimized));
            QVERIFY(w->isVisible());
            QVERIFY(!w->tray()->isInTray());
            QVERIFY(d->isVisible());
            d->showMinimized();
            QTRY_VERIFY(!(d->windowState() & Qt::WindowMinimized));
            QVERIFY(d->isVisible());
            // A second start (or the tray) brings the window forward, and the dialog.
            w->tray()->bringToFront();
            QVERIFY(d->isVisible());
            checked = true;
            d->reject();
        });
        w->openSettings();
        QVERIFY(checked);
        // Without the dialog the window goes into the tray as before.
        w->showMinimized();
        QTRY_VERIFY(w->tray()->isInTray());
    }

    // With a state the feast line names its own holidays, and the grid tells its
    // holidays from working days.
    void stateHolidays_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("feastLine");
        QTest::addColumn<QString>("look");  // holiday, partly, working, plain
        QTest::addColumn<QString>("toolTip");
        // Without a state the grid reads Germany as a whole, as every other view; the feast
        // line keeps the table's one kind.
        QTest::newRow("no state: Reformation Day in some states")
            << QByteArray("DateFormat=d\n") << QDate(2024, 10, 31) << ""
            << "partly"
            << "Reformationstag (Feiertag in allen Bundesländern außer Baden-Württemberg, "
               "Bayern, Berlin, Hessen, Nordrhein-Westfalen, Rheinland-Pfalz und dem Saarland)";
        QTest::newRow("no state: Reformation Day 2017 everywhere")
            << QByteArray("DateFormat=d\n") << QDate(2017, 10, 31) << ""
            << "holiday"
            << "Reformationstag (Feiertag)";
        QTest::newRow("no state: Repentance Day 1994 everywhere")
            << QByteArray("DateFormat=d\n") << QDate(1994, 11, 16) << ""
            << "holiday"
            << "Buß- und Bettag (Feiertag)";
        QTest::newRow("Saxony: Reformation Day") << QByteArray("DateFormat=d\nBundesland=SN\n")
                                                 << QDate(2024, 10, 31) << "Reformationstag"
                                                 << "holiday"
                                                 << "Reformationstag (Feiertag in Sachsen)";
        QTest::newRow("Saxony: Repentance Day")
            << QByteArray("Bundesland=SN\n") << QDate(2024, 11, 20) << "Buß- und Bettag"
            << "holiday"
            << "Buß- und Bettag (Feiertag in Sachsen)";
        QTest::newRow("Berlin: Corpus Christi is a working day")
            << QByteArray("Bundesland=BE\n") << QDate(2024, 5, 30) << "Fronleichnam"
            << "working"
            << "Fronleichnam";
        QTest::newRow("Bavaria: the Assumption in parts")
            << QByteArray("Bundesland=BY\n") << QDate(2024, 8, 15) << "Mariä Himmelf."
            << "partly"
            << "Mariä Himmelf. (Feiertag nur in Gemeinden mit überwiegend katholischer "
               "Bevölkerung)";
        QTest::newRow("Hesse: Unity Day")
            << QByteArray("Bundesland=HE\n") << QDate(2024, 10, 3) << "Dt.Einheit"
            << "holiday"
            << "Dt.Einheit (Feiertag in Hessen)";
        QTest::newRow("Vienna: Christmas as Austrians name it")
            << QByteArray("Bundesland=AT-9\n") << QDate(2027, 12, 25) << "Christtag"
            << "holiday"
            << "Christtag (Feiertag in Wien), Fr 24.12.–Do 06.01.2028 Weihnachtsferien";
        QTest::newRow("Vienna: Leopold, for schools and offices")
            << QByteArray("Bundesland=AT-9\n") << QDate(2027, 11, 15) << "Leopolditag"
            << "partly"
            << "Leopolditag (Feiertag nur für Schulen und Landesbedienstete)";
        QTest::newRow("Geneva: the Genfer Bettag")
            << QByteArray("Bundesland=CH-GE\n") << QDate(2027, 9, 9) << "Genfer Bettag"
            << "holiday"
            << "Genfer Bettag (Feiertag im Kanton Genf)";
        QTest::newRow("Zürich: no German Unity Day")
            << QByteArray("Bundesland=CH-ZH\n") << QDate(2026, 10, 3) << ""
            << "plain"
            << "";
        QTest::newRow("Austria as a whole: Leopold in two Länder")
            << QByteArray("Bundesland=AT\n") << QDate(2027, 11, 15) << "Leopolditag"
            << "partly"
            << "Leopolditag (Feiertag in Niederösterreich und Wien, nur für Schulen und "
               "Landesbedienstete)";
        QTest::newRow("the Saarland: the Assumption")
            << QByteArray("Bundesland=SL\n") << QDate(2024, 8, 15) << "Mariä Himmelf."
            << "holiday"
            << "Mariä Himmelf. (Feiertag im Saarland)";
        QTest::newRow("Zürich: the federal day of prayer named, a Sunday")
            << QByteArray("Bundesland=CH-ZH\n") << QDate(2027, 9, 19) << "Eidg. Bettag"
            << "sunday"
            << "Eidg. Bettag";
        QTest::newRow("before 3 October 1990: as without a state")
            << QByteArray("Bundesland=BY\n") << QDate(1985, 6, 6) << "Fronleichnam"
            << "regional"
            << "Fronleichnam (regional)";
    }
    void stateHolidays() {
        QFETCH(QByteArray, file);
        QFETCH(QDate, date);
        QFETCH(QString, feastLine);
        QFETCH(QString, look);
        QFETCH(QString, toolTip);
        Config config;
        config.write(file);
        Window w;
        w->setDate(day(date.year(), date.month(), date.day()));
        QCOMPARE(w->feastLabel()->text(), feastLine);
        const DayLook l = w->grid()->lookOf(w->date());
        const ColourScheme& c = w->colours();
        QCOMPARE(l.toolTip, toolTip);
        if (look == "holiday") {
            QCOMPARE(l.background, c.holiday);
            QCOMPARE(l.text, c.holidayText);
        } else {
            QVERIFY(!l.background.isValid());
        }
        if (look == "partly" || look == "working" || look == "regional")
            QCOMPARE(l.text, c.workingFeast);
        if (look == "plain") QVERIFY(!l.text.isValid());
        if (look == "sunday") QCOMPARE(l.text, c.feast);
        // A screen reader hears the same as the tooltip says.
        if (!toolTip.isEmpty()) QVERIFY(w->grid()->spokenName(w->date()).endsWith(", " + toolTip));
    }

    // Schulferien and Schulart: the grid's band where the settings ask for the state's
    // school holidays (Vienna's from the law, Mecklenburg-Vorpommern's from the table);
    // a value that is neither says so and keeps the default.
    void schoolHolidaySettings_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<bool>("band");
        QTest::addColumn<QString>("error");
        const QDate summer(2027, 7, 5), winter(2027, 2, 17);
        QTest::newRow("Vienna in the summer")
            << QByteArray("Bundesland=AT-9\n") << summer << true << QString();
        QTest::newRow("Schulferien=nein")
            << QByteArray("Bundesland=AT-9\nSchulferien=nein\n") << summer << false << QString();
        QTest::newRow("Schulferien=ja")
            << QByteArray("Bundesland=AT-9\nSchulferien=ja\n") << summer << true << QString();
        QTest::newRow("Schulferien=vielleicht: shown")
            << QByteArray("Bundesland=AT-9\nSchulferien=vielleicht\n") << summer << true
            << "Ungültiger Wert für 'Schulferien'";
        QTest::newRow("Vienna after the summer")
            << QByteArray("Bundesland=AT-9\n") << QDate(2027, 9, 6) << false << QString();
        QTest::newRow("Zürich: none without an import")
            << QByteArray("Bundesland=CH-ZH\n") << summer << false << QString();
        QTest::newRow("a whole country: none")
            << QByteArray("Bundesland=AT\n") << summer << false << QString();
        // The general schools' winter holidays are a week longer in 2027.
        QTest::newRow("MV, general schools")
            << QByteArray("Bundesland=MV\n") << winter << true << QString();
        QTest::newRow("MV, vocational schools")
            << QByteArray("Bundesland=MV\nSchulart=beruflich\n") << winter << false << QString();
        QTest::newRow("Schulart=Gymnasium: general schools")
            << QByteArray("Bundesland=MV\nSchulart=Gymnasium\n") << winter << true
            << "Ungültiger Wert für 'Schulart'";
    }
    void schoolHolidaySettings() {
        QFETCH(QByteArray, file);
        QFETCH(QDate, date);
        QFETCH(bool, band);
        QFETCH(QString, error);
        Config config;
        config.write("DateFormat=d\n" + file);
        qputenv("TAGWEISER_DATA_DIR", TAGWEISER_SOURCE_DIR "/data");
        ErrorBoxCatcher box;
        Window w;
        w->show();
        qunsetenv("TAGWEISER_DATA_DIR");
        if (!error.isEmpty()) QTRY_COMPARE(box.text, error);
        w->setDate(day(date.year(), date.month(), date.day()));
        const DayLook look = w->grid()->lookOf(w->date());
        QCOMPARE(look.schoolBand, band);
        // The feast line's tooltip names the span.
        QCOMPARE(w->feastLabel()->toolTip().contains(QStringLiteral("ferien")), band);
        QCOMPARE(Config::read(config.file()), "DateFormat=d\n" + file);
    }

    // «Schulferien einlesen…» for the chosen canton: the grid shows them at once, a
    // broken file is refused and leaves the import, «entfernen» drops it.
    void importFromTheDialog() {
        Config config;
        config.write("DateFormat=d\nBundesland=CH-ZH\n");
        const QString good = config.path() + QStringLiteral("/zuerich.ics");
        const QString broken = config.path() + QStringLiteral("/kaputt.ics");
        const QByteArray calendar =
            "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20270710\r\n"
            "DTEND;VALUE=DATE:20270816\r\nSUMMARY:Sommerferien\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
        const QByteArray cut = "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nDTSTART 1\r\n";
        for (const auto& [path, text] : {std::pair{good, calendar}, std::pair{broken, cut}}) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(text);
        }
        Window w;
        w->setDate(day(2027, 7, 12));
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.w.get()));
        QVERIFY(!w->grid()->lookOf(w->date()).schoolBand);
        QStringList boxes;
        const auto closeBoxes = [&boxes] {
            QTRY_VERIFY(qobject_cast<QMessageBox*>(QApplication::activeModalWidget()));
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            boxes << box->text() + QStringLiteral(" | ") + box->informativeText();
            box->accept();
        };
        bool removable = true, removableAfter = false;
        whenDialogOpen(w.w.get(), [&](SettingsDialog* d) {
            removable = d->removeImportButton()->isEnabled();
            QVERIFY(!d->schoolTypeBox()->isEnabled());  // only Mecklenburg-Vorpommern's
            QTimer::singleShot(0, d, closeBoxes);
            d->importSchoolHolidays(good);
            removableAfter = d->removeImportButton()->isEnabled();
            QTimer::singleShot(0, d, closeBoxes);
            d->importSchoolHolidays(broken);
            d->reject();
        });
        w->openSettings();
        QVERIFY(!removable);
        QVERIFY(removableAfter);
        QCOMPARE(boxes.size(), 2);
        QCOMPARE(boxes[0],
                 QStringLiteral("1 Zeitraum des Schuljahres 2026/27 für Zürich übernommen. | "));
        QVERIFY2(boxes[1].startsWith(QStringLiteral("Konnte die Schulferien nicht einlesen | „") +
                                     broken + QStringLiteral("“, Zeile 3: ")),
                 qPrintable(boxes[1]));
        // The import is there (the broken file changed nothing), whatever the dialog ended
        // with.
        QVERIFY(w->grid()->lookOf(w->date()).schoolBand);
        QVERIFY(w->feastLabel()->toolTip().contains(QStringLiteral("Sommerferien")));
        whenDialogOpen(w.w.get(), [&](SettingsDialog* d) {
            d->removeImportButton()->click();
            removableAfter = d->removeImportButton()->isEnabled();
            d->reject();
        });
        w->openSettings();
        QVERIFY(!removableAfter);
        QVERIFY(!w->grid()->lookOf(w->date()).schoolBand);
    }

    void unknownStateIsReportedAndIgnored() {
        Config config;
        config.write("DateFormat=d\nBundesland=Bayern\n");
        ErrorBoxCatcher box;
        Window w;
        w->show();
        QTRY_COMPARE(box.text, QStringLiteral("Ungültiger Wert für 'Bundesland'"));
        QVERIFY(!w->state());
        QCOMPARE(Config::read(config.file()), QByteArray("DateFormat=d\nBundesland=Bayern\n"));
    }

    // A first start whose folder has no room for the setting says so and leaves no file
    // behind, not even an empty one (a file-size limit of nothing stands in for a full
    // disk).
    void aFirstStartOnAFullDiskLeavesNoFile() {
        Config config;
        struct rlimit saved {};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
        auto* previous = ::signal(SIGXFSZ, SIG_IGN);
        struct rlimit none = saved;
        none.rlim_cur = 0;
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &none), 0);
        const LoadedSettings loaded = loadSettings();
        ::setrlimit(RLIMIT_FSIZE, &saved);
        ::signal(SIGXFSZ, previous);
        QCOMPARE(loaded.errors.size(), std::size_t{1});
        QVERIFY(loaded.errors.front().reason.contains(QStringLiteral("Datei zu groß")));
        QVERIFY(!QFile::exists(config.file()));
        QCOMPARE(
            QDir(config.folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList());
        QCOMPARE(loaded.settings.pattern, QString::fromLatin1(kDefaultDateFormat));
    }

    // Wochenbeginn: «Montag» starts the grid's weeks on Monday, «Sonntag» or a missing
    // value on Sunday; anything else says so and keeps Sunday.  The file is not touched.
    void weekStart_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("monday");
        QTest::addColumn<QString>("error");
        QTest::newRow("missing") << QByteArray("DateFormat=d\n") << false << QString();
        QTest::newRow("Sonntag") << QByteArray("Wochenbeginn=Sonntag\n") << false << QString();
        QTest::newRow("Montag") << QByteArray("Wochenbeginn=Montag\n") << true << QString();
        QTest::newRow("Montag, padded")
            << QByteArray("Wochenbeginn= Montag\n") << true << QString();
        QTest::newRow("lower case")
            << QByteArray("Wochenbeginn=montag\n") << false << "Ungültiger Wert für 'Wochenbeginn'";
        QTest::newRow("Samstag") << QByteArray("Wochenbeginn=Samstag\n") << false
                                 << "Ungültiger Wert für 'Wochenbeginn'";
    }
    void weekStart() {
        QFETCH(QByteArray, file);
        QFETCH(bool, monday);
        QFETCH(QString, error);
        Config config;
        config.write("DateFormat=d\n" + file);
        ErrorBoxCatcher box;
        Window w;
        w->show();
        QCOMPARE(w->grid()->mondayFirst(), monday);
        QCOMPARE(w->grid()->headerName(0),
                 monday ? QStringLiteral("Montag") : QStringLiteral("Sonntag"));
        if (!error.isEmpty()) QTRY_COMPARE(box.text, error);
        QCOMPARE(Config::read(config.file()), "DateFormat=d\n" + file);
    }

    // The dialog's choice applies at once, writes the line and is shown when it opens.
    void weekStartFromTheDialog() {
        Config config;
        config.write("DateFormat=d\n");
        Window w;
        w->setDate(day(2024, 3, 31));
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.w.get()));
        QString shown;
        whenDialogOpen(w.w.get(), [&shown](SettingsDialog* d) {
            shown = d->weekStartBox()->currentText();
            d->weekStartBox()->setCurrentIndex(d->weekStartBox()->findText("Montag"));
            d->accept();
        });
        w->openSettings();
        QCOMPARE(shown, QStringLiteral("Sonntag"));
        QVERIFY(Config::read(config.file()).split('\n').contains("Wochenbeginn=Montag"));
        QVERIFY(w->grid()->mondayFirst());
        QCOMPARE(w->grid()->cellOfDay(31), QPoint(6, 5));  // Easter Sunday ends its row
        QTest::keyClick(w->grid(), Qt::Key_Home);
        QCOMPARE(w->date(), day(2024, 3, 25));
        QTest::keyClick(w->grid(), Qt::Key_End);
        QCOMPARE(w->date(), day(2024, 3, 31));
        whenDialogOpen(w.w.get(), [&shown](SettingsDialog* d) {
            shown = d->weekStartBox()->currentText();
            d->weekStartBox()->setCurrentIndex(d->weekStartBox()->findText("Sonntag"));
            d->accept();
        });
        w->openSettings();
        QCOMPARE(shown, QStringLiteral("Montag"));
        QVERIFY(Config::read(config.file()).split('\n').contains("Wochenbeginn=Sonntag"));
        QCOMPARE(w->grid()->cellOfDay(31), QPoint(0, 6));
        QTest::keyClick(w->grid(), Qt::Key_End);
        QCOMPARE(w->date(), day(2024, 4, 6));  // Saturday
    }

    // WeekInTrayIcon: «true» draws today's week (31 October 2024: week 44) on the tray's
    // page, anything else the program's icon; a value that is neither says so.
    void weekInTheTrayIcon_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("week");  // 0: the program's icon
        QTest::addColumn<QString>("error");
        QTest::newRow("missing") << QByteArray("DateFormat=d\n") << 0 << QString();
        QTest::newRow("false") << QByteArray("WeekInTrayIcon=false\n") << 0 << QString();
        QTest::newRow("true") << QByteArray("WeekInTrayIcon=true\n") << 44 << QString();
        QTest::newRow("true, padded") << QByteArray("WeekInTrayIcon= true \n") << 44 << QString();
        QTest::newRow("yes") << QByteArray("WeekInTrayIcon=yes\n") << 0
                             << "Ungültiger Wert für 'WeekInTrayIcon'";
        QTest::newRow("empty, as missing") << QByteArray("WeekInTrayIcon=\n") << 0 << QString();
    }

    void weekInTheTrayIcon() {
        QFETCH(QByteArray, file);
        QFETCH(int, week);
        QFETCH(QString, error);
        Config config;
        config.write(file);
        ErrorBoxCatcher box;
        Window w;
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.w.get()));
        w->setDate(day(2024, 1, 2));  // the icon shows today's week, not the selected day's
        QVERIFY(w->tray()->enterTray());
        const QImage want = (week != 0 ? weekIcon(week) : programIcon()).pixmap(22, 22).toImage();
        QCOMPARE(w.tray->shown.pixmap(22, 22).toImage(), want);
        if (!error.isEmpty()) QTRY_COMPARE(box.text, error);
        QCOMPARE(Config::read(config.file()).contains("WeekInTrayIcon"),
                 file.contains("WeekInTrayIcon"));
    }

    // The check box applies at once and writes the line; off again gives the program's
    // icon back.
    void weekInTheTrayIconFromTheDialog() {
        Config config;
        config.write("DateFormat=d\n");
        Window w;
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.w.get()));
        QVERIFY(w->tray()->enterTray());
        for (const bool on : {true, false}) {
            whenDialogOpen(w.w.get(), [on](SettingsDialog* d) {
                QCOMPARE(d->weekInTrayIconBox()->text().remove('&'),
                         QStringLiteral("Kalenderwoche im Symbol zeigen"));
                QCOMPARE(d->weekInTrayIconBox()->isChecked(), !on);
                d->weekInTrayIconBox()->setChecked(on);
                d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
            });
            w->openSettings();
            const QByteArray file = Config::read(config.file());
            QVERIFY(file.contains(on ? "WeekInTrayIcon=true\n" : "WeekInTrayIcon=false\n"));
            QCOMPARE(file.size(), on ? 33 : 34);  // that line and «DateFormat=d», nothing else
            QCOMPARE(w.tray->shown.pixmap(22, 22).toImage(),
                     (on ? weekIcon(44) : programIcon()).pixmap(22, 22).toImage());
        }
    }

    // Sunday 23:59:59.6 to Monday: the icon shows the new week.  Hidden in the tray, a
    // selection on today moves with it, so the tooltip tells the new week too; a shown
    // window keeps its selection.
    void weekInTheTrayIconFollowsTheClock_data() {
        QTest::addColumn<bool>("hidden");
        QTest::newRow("hidden in the tray") << true;
        QTest::newRow("window shown") << false;
    }

    void weekInTheTrayIconFollowsTheClock() {
        QFETCH(bool, hidden);
        Config config;
        config.write("WeekInTrayIcon=true\n");
        const DateSerial sunday = day(2026, 12, 27);  // week 52; Monday starts week 53
        platform::setRunningClock(sunday, 86'400'000 - 400);
        Window w;
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.w.get()));
        if (hidden) QVERIFY(w->tray()->enterTray());
        w->tray()->icon()->setActive(true);
        QCOMPARE(w.tray->shown.pixmap(22, 22).toImage(), weekIcon(52).pixmap(22, 22).toImage());
        QTRY_COMPARE_WITH_TIMEOUT(w->today(), sunday + 1, 3000);
        QCOMPARE(w.tray->shown.pixmap(22, 22).toImage(), weekIcon(53).pixmap(22, 22).toImage());
        QCOMPARE(w->date(), hidden ? sunday + 1 : sunday);
        if (hidden) QCOMPARE(w->tray()->icon()->toolTip(), QStringLiteral("Woche 53"));
        platform::setTodayOverride(day(2024, 10, 31));
    }

    void previewFollowsThePattern_data() {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("preview");
        QTest::newRow("default") << "dddd, dd.mm.yyyy"
                                 << "Donnerstag, 31.10.2024";
        QTest::newRow("ISO") << "yyyy-mm-dd"
                             << "2024-10-31";
        QTest::newRow("quoted text") << "\"KW \"d"
                                     << "KW 31";
        QTest::newRow("empty: the default") << ""
                                            << "Donnerstag, 31.10.2024";
    }
    void previewFollowsThePattern() {
        QFETCH(QString, pattern);
        QFETCH(QString, preview);
        SettingsDialog d(UserSettings{"d", std::nullopt, false, true}, LocaleData::german(),
                         day(2024, 10, 31));
        d.patternEdit()->clear();
        QTest::keyClicks(d.patternEdit(), pattern);
        QCOMPARE(d.preview()->text(), preview);
    }

    // A very long pattern: the preview is cut with «…» and the dialog keeps a width that
    // fits the screen, so OK stays on it; the whole preview is the tooltip.
    void longPatternKeepsTheDialogOnTheScreen() {
        SettingsDialog d(UserSettings{"d", std::nullopt, false, true}, LocaleData::german(),
                         day(2024, 10, 31));
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        const int before = d.width();
        for (const int length : {84, 100000}) {
            d.patternEdit()->setText(QLatin1Char('"') + QString(length, QLatin1Char('x')) +
                                     QLatin1Char('"'));
            QApplication::processEvents();
            QVERIFY2(d.sizeHint().width() <= before + 40,
                     qPrintable(QString::number(d.sizeHint().width())));
            QVERIFY2(d.preview()->text().endsWith(QChar(0x2026)),
                     qPrintable(d.preview()->text().left(100)));
            const QString tip = d.preview()->toolTip();  // (a line edit holds 32,767 characters)
            QVERIFY(tip.size() >= std::min(length, 32000) &&
                    tip.count(QLatin1Char('x')) == tip.size());
        }
    }

    // OK writes both values and keeps every other byte of the file; the window follows
    // at once.
    void okSavesAndApplies() {
        Config config;
        const QByteArray before = "; mine\n[General]\nDateFormat=d\n\n[Other]\nx = 1\n";
        config.write(before);
        Window w;
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.w.get()));
        whenDialogOpen(w.w.get(), [](SettingsDialog* d) {
            d->patternEdit()->setText("yyyy-mm-dd");
            d->stateBox()->setCurrentIndex(d->stateBox()->findText("Sachsen"));
            d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        w->openSettings();
        QCOMPARE(Config::read(config.file()),
                 QByteArray("; mine\n[General]\nBundesland=SN\nDateFormat=yyyy-mm-dd\n\n[Other]\n"
                            "x = 1\n"));
        QCOMPARE(w->dateFormat(), QStringLiteral("yyyy-mm-dd"));
        QCOMPARE(w->state(), areaFromCode("SN"));
        QCOMPARE(w->feastLabel()->text(), QStringLiteral("Reformationstag"));
        QVERIFY(!QFile::exists(config.autostart()));

        // «keiner» again: the line stays, empty.
        whenDialogOpen(w.w.get(), [](SettingsDialog* d) {
            d->stateBox()->setCurrentIndex(0);
            d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        w->openSettings();
        QVERIFY(Config::read(config.file()).contains("\nBundesland=\n"));
        QVERIFY(!w->state());
        QCOMPARE(w->feastLabel()->text(), QString());
    }

    // The choice lists the countries as headings that cannot be chosen, each with the
    // whole country and its states; a canton is saved by its code and read back.
    // Each field has its own accelerator: Alt and a letter reaches one field at once.
    void everyFieldHasAnAcceleratorOfItsOwn() {
        Config config;
        config.write("DateFormat=d\n");
        SettingsDialog dialog(loadSettings().settings, LocaleData::german(), day(2024, 10, 31));
        QStringList keys;
        const auto take = [&keys](const QString& text) {
            const qsizetype at = text.indexOf(QLatin1Char('&'));
            if (at >= 0 && at + 1 < text.size()) keys << text.mid(at + 1, 1).toLower();
        };
        for (const QLabel* l : dialog.findChildren<QLabel*>()) take(l->text());
        for (const QAbstractButton* b : dialog.findChildren<QAbstractButton*>()) take(b->text());
        QVERIFY(keys.size() >= 6);
        for (const QString& k : keys) QVERIFY2(keys.count(k) == 1, qPrintable(keys.join(' ')));
    }

    void statesByCountry() {
        Config config;
        config.write("DateFormat=d\n");
        Window w;
        w->setDate(day(2027, 8, 1));
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.w.get()));
        QStringList headings, codes, names;
        whenDialogOpen(w.w.get(), [&](SettingsDialog* d) {
            QComboBox* box = d->stateBox();
            const auto* model = qobject_cast<QStandardItemModel*>(box->model());
            for (int i = 0; i < box->count(); ++i) {
                names << box->itemText(i);
                if (!model->item(i)->isEnabled())
                    headings << box->itemText(i);
                else if (!box->itemData(i).toString().isEmpty())
                    codes << box->itemData(i).toString();
            }
            box->setCurrentIndex(box->findText(QStringLiteral("Zürich")));
            d->accept();
        });
        w->openSettings();
        QCOMPARE(headings, (QStringList{"Deutschland", "Österreich", "Schweiz"}));
        // Each country's states by name.
        QCOMPARE(names.mid(names.indexOf("Aargau"), 4),
                 (QStringList{"Aargau", "Appenzell Ausserrhoden", "Appenzell Innerrhoden",
                              "Basel-Landschaft"}));
        QCOMPARE(names.last(), QStringLiteral("Zürich"));
        QCOMPARE(codes.size(), 3 + 16 + 9 + 26);
        QVERIFY(codes.contains("AT-9") && codes.contains("CH") && codes.contains("DE"));
        QVERIFY(Config::read(config.file()).contains("Bundesland=CH-ZH\n"));
        QCOMPARE(w->feastLabel()->text(), QStringLiteral("Bundesfeiertag"));
        QString shown;
        whenDialogOpen(w.w.get(), [&](SettingsDialog* d) {
            shown = d->stateBox()->currentText();
            d->reject();
        });
        w->openSettings();
        QCOMPARE(shown, QStringLiteral("Zürich"));
    }

    // The list of areas is found by typing a part of a name or a code; what names
    // none goes back to the chosen area.  Whole countries read one way.
    void statesFoundByTyping_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("offered");  // the first match
        QTest::addColumn<QString>("code");
        QTest::newRow("a canton's code") << "ZH"
                                         << "Zürich"
                                         << "CH-ZH";
        QTest::newRow("a code without its country") << "GE"
                                                    << "Genf"
                                                    << "CH-GE";
        QTest::newRow("an Austrian code") << "AT-2"
                                          << "Kärnten"
                                          << "AT-2";
        QTest::newRow("a part of a name, in lower case") << "kärn"
                                                         << "Kärnten"
                                                         << "AT-2";
        QTest::newRow("an umlaut typed as two letters") << "Zuer"
                                                        << "Zürich"
                                                        << "CH-ZH";
        QTest::newRow("a German state's code") << "BY"
                                               << "Bayern"
                                               << "BY";
        QTest::newRow("a whole country") << "schweiz ins"
                                         << "Schweiz insgesamt"
                                         << "CH";
        QTest::newRow("none") << "keiner"
                              << "keiner"
                              << "";
    }
    void statesFoundByTyping() {
        QFETCH(QString, typed);
        QFETCH(QString, offered);
        QFETCH(QString, code);
        QWidget top;
        auto* box = new StateBox(&top);
        box->setArea(areaFromCode("HE"));
        top.show();
        QVERIFY(QTest::qWaitForWindowExposed(&top));
        box->setFocus();
        box->lineEdit()->selectAll();
        typeInto(box->lineEdit(), typed);
        QAbstractItemView* popup = box->completer()->popup();
        QTRY_VERIFY(popup->isVisible());
        QCOMPARE(popup->model()->index(0, 0).data().toString(), offered);
        QTest::keyClick(popup, Qt::Key_Down);
        QTest::keyClick(popup, Qt::Key_Return);
        QCOMPARE(box->currentData().toString(), code);
        QCOMPARE(box->currentText(), offered);
        // A heading is never offered: it cannot be chosen.
        box->lineEdit()->selectAll();
        typeInto(box->lineEdit(), QStringLiteral("Österreich"));
        QTRY_VERIFY(popup->isVisible());
        for (int i = 0; i < popup->model()->rowCount(); ++i)
            QVERIFY(popup->model()->index(i, 0).data().toString() != QStringLiteral("Österreich"));
        QTest::keyClick(popup, Qt::Key_Escape);
        // Nothing matching: back to the chosen area when the field is left.
        box->lineEdit()->selectAll();
        typeInto(box->lineEdit(), QStringLiteral("Atlantis"));
        box->clearFocus();
        QCOMPARE(box->currentText(), offered);
        QCOMPARE(box->currentData().toString(), code);
    }

    // Enter with the offered list open and no row picked takes the typed name (or the
    // only entry offered) and reaches the dialog: OK, as without the list.
    void enterTakesWhatWasTyped_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("code");
        QTest::newRow("a whole name among longer ones") << "Sachsen"
                                                        << "SN";
        QTest::newRow("the only entry offered") << "Zueri"
                                                << "CH-ZH";
    }
    void enterTakesWhatWasTyped() {
        QFETCH(QString, typed);
        QFETCH(QString, code);
        QDialog dialog;
        auto* box = new StateBox(&dialog);
        auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
        ok->setDefault(true);
        connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        box->setFocus();
        box->lineEdit()->selectAll();
        typeInto(box->lineEdit(), typed);
        QAbstractItemView* popup = box->completer()->popup();
        QTRY_VERIFY(popup->isVisible());
        QTest::keyClick(popup, Qt::Key_Return);
        QCOMPARE(box->currentData().toString(), code);
        QTRY_COMPARE(dialog.result(), int(QDialog::Accepted));
    }

    // The list shows a screenful at most; its country headings read like text (not
    // greyed out), in the light and a dark palette.
    void stateListReads_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void stateListReads() {
        QFETCH(bool, dark);
        const QPalette before = QApplication::palette();
        if (dark) QApplication::setPalette(testing::darkPalette());
        QWidget top;
        auto* box = new StateBox(&top);
        top.show();
        QVERIFY(QTest::qWaitForWindowExposed(&top));
        QCOMPARE(box->itemText(box->findData(QStringLiteral("DE"))),
                 QStringLiteral("Deutschland insgesamt"));
        QCOMPARE(box->itemText(box->findData(QStringLiteral("AT"))),
                 QStringLiteral("Österreich insgesamt"));
        QCOMPARE(box->itemText(box->findData(QStringLiteral("CH"))),
                 QStringLiteral("Schweiz insgesamt"));
        // Styles that open the list as a menu show every row unless the box is
        // editable.
        QVERIFY(box->isEditable() ||
                !box->style()->styleHint(QStyle::SH_ComboBox_Popup, nullptr, box));
        QVERIFY(box->maxVisibleItems() <= 16);
        // The rows as the list draws them, with the box's own delegate.
        QListView list;
        list.setPalette(box->palette());
        list.setModel(box->model());
        list.setItemDelegate(box->itemDelegate());
        list.resize(300, 400);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        const QImage image = list.viewport()->grab().toImage();
        const QModelIndex deutschland = box->model()->index(1, 0);
        QCOMPARE(deutschland.data().toString(), QStringLiteral("Deutschland"));
        const QRect heading = list.visualRect(deutschland);
        const QColor ground = image.pixelColor(heading.right() - 2, heading.center().y());
        double best = 1;
        for (int y = heading.top(); y <= heading.bottom(); ++y)
            for (int x = heading.left(); x < heading.right(); ++x)
                best = std::max(best, contrastRatio(image.pixelColor(x, y), ground));
        QVERIFY2(best >= 4.5, qPrintable(QString::number(best)));
        QApplication::setPalette(before);
    }

    void cancelChangesNothing() {
        Config config;
        config.write("DateFormat=d\n");
        Window w;
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.w.get()));
        whenDialogOpen(w.w.get(), [](SettingsDialog* d) {
            d->patternEdit()->setText("yyyy");
            d->stateBox()->setCurrentIndex(3);
            d->autostartBox()->setChecked(true);
            QTest::keyClick(d, Qt::Key_Escape);
        });
        w->openSettings();
        QCOMPARE(Config::read(config.file()), QByteArray("DateFormat=d\n"));
        QCOMPARE(w->dateFormat(), QStringLiteral("d"));
        QVERIFY(!w->state());
        QVERIFY(!QFile::exists(config.autostart()));
    }

    // Start at login, in the tray or as a window, and off again.
    void autostartEntry() {
        Config config;
        config.write("DateFormat=d\n");
        Window w;
        const auto choose = [&](bool on, bool tray) {
            whenDialogOpen(w.w.get(), [on, tray](SettingsDialog* d) {
                d->autostartBox()->setChecked(on);
                if (on) d->trayBox()->setChecked(tray);
                d->accept();
            });
            w->openSettings();
        };
        choose(true, true);
        QVERIFY(Config::read(config.autostart()).contains(" --tray\n"));
        QCOMPARE(readSettings({}).autostart, true);
        choose(true, false);
        const QByteArray entry = Config::read(config.autostart());
        QVERIFY(entry.contains("\nExec=") && !entry.contains("--tray"));
        QCOMPARE(readSettings({}).autostartInTray, false);
        // The dialog shows what is there; the tray box only with the start at login.
        whenDialogOpen(w.w.get(), [](SettingsDialog* d) {
            QVERIFY(d->autostartBox()->isChecked());
            QVERIFY(!d->trayBox()->isChecked());
            d->autostartBox()->setChecked(false);
            QVERIFY(!d->trayBox()->isEnabled());
            d->accept();
        });
        w->openSettings();
        QVERIFY(!QFile::exists(config.autostart()));
    }

    // The dialog opens from the keyboard (Ctrl+,), from the window's context menu
    // outside the grid and from the tray menu; it is reachable by keyboard alone.
    void waysToOpen() {
        Config config;
        config.write("DateFormat=d\n");
        Window w;
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w.w.get()));
        bool opened = false, focused = false;
        whenDialogOpen(w.w.get(), [&](SettingsDialog* d) {
            opened = true;
            // The pattern has the focus, so the dialog is used by keyboard from the start.
            focused =
                QTest::qWaitFor([d] { return QApplication::focusWidget() == d->patternEdit(); });
            d->reject();
        });
        QTest::keyClick(w->grid(), Qt::Key_Comma, Qt::ControlModifier);
        QTRY_VERIFY(opened);
        QVERIFY(focused);

        opened = false;
        QTimer::singleShot(0, w.w.get(), [&] {
            QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr);
            QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QCOMPARE(menu->actions().size(), 3);
            QCOMPARE(menu->actions()[0]->text(), QStringLiteral("Gehe zu Datum…"));
            QCOMPARE(menu->actions()[1]->text(), QStringLiteral("Jahresübersicht…"));
            QCOMPARE(menu->actions()[2]->text(), QStringLiteral("Einstellungen…"));
            // Each entry shows the key the window's key map answers to.
            QCOMPARE(menu->actions()[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));
            QCOMPARE(menu->actions()[1]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_J));
            QCOMPARE(menu->actions()[2]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Comma));
            whenDialogOpen(w.w.get(), [&opened](SettingsDialog* d) {
                opened = true;
                d->reject();
            });
            menu->actions()[2]->trigger();
            menu->close();
        });
        QContextMenuEvent outside(QContextMenuEvent::Mouse, QPoint(5, 5),
                                  w->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(w.w.get(), &outside);
        QTRY_VERIFY(opened);
    }
};

QTEST_MAIN(SettingsTest)
#include "settings_test.moc"
