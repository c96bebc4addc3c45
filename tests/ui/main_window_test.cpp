// SPDX-License-Identifier: GPL-3.0-or-later
#include <sys/stat.h>
#include <unistd.h>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTemporaryDir>
#include <QtTest>

#include "calendar/area.hpp"
#include "settings/user_settings.hpp"
#include "tests/support/error_box_catcher.hpp"
#include "tests/support/main_window_fixture.hpp"
#include "tests/support/recording_tray_backend.hpp"
#include "tests/support/repaint_check.hpp"
#include "ui/classic_style.hpp"
#include "ui/go_to_field.hpp"
#include "ui/main_window.hpp"
#include "ui/month_grid.hpp"
#include "ui/text_label.hpp"
#include "ui/tray_controller.hpp"

using namespace tagweiser;
using tagweiser::testing::ConfigDir;
using tagweiser::testing::deliverRepaints;
using tagweiser::testing::ErrorBoxCatcher;
using tagweiser::testing::RecordingTrayBackend;
using tagweiser::testing::screenDiffersFromWholePaint;
using tagweiser::testing::Window;

namespace {

DateSerial day(int y, int m, int d) {
    return encodeDate(y, m, d);
}

void doubleClickDay(MainWindow* w, int dayOfMonth) {
    MonthGrid* g = w->grid();
    const QPoint c = g->cellOfDay(dayOfMonth);
    QTest::mouseDClick(g, Qt::LeftButton, {}, g->cellRect(c.x(), c.y()).center());
}

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void init() { platform::setTodayOverride(day(2024, 5, 17)); }

    void feastLine_data() {
        QTest::addColumn<DateSerial>("start");
        QTest::addColumn<DateSerial>("shown");
        QTest::addColumn<QString>("longDate");
        QTest::addColumn<QString>("feast");
        const DateSerial s2024 = day(2024, 5, 17), s2025 = day(2025, 6, 1);
        QTest::newRow("Easter Sunday") << s2024 << day(2024, 3, 31) << "Sonntag, 31. März 2024"
                                       << "Ostersonntag";
        QTest::newRow("ordinary Sunday") << s2024 << day(2024, 4, 7) << "Sonntag, 7. April 2024"
                                         << "";
        QTest::newRow("Rosenmontag") << s2024 << day(2024, 2, 12) << "Montag, 12. Februar 2024"
                                     << "Rosenmontag";
        QTest::newRow("Unity Day") << s2024 << day(2024, 10, 3) << "Donnerstag, 3. Oktober 2024"
                                   << "Dt.Einheit";
        QTest::newRow("Advent Sunday") << s2024 << day(2024, 12, 22) << "Sonntag, 22. Dezember 2024"
                                       << "4.Advent";
        QTest::newRow("plain weekday") << s2024 << day(2024, 5, 17) << "Freitag, 17. Mai 2024"
                                       << "";
        QTest::newRow("regional feast") << s2024 << day(2024, 5, 30) << "Donnerstag, 30. Mai 2024"
                                        << "Fronleichnam";
        QTest::newRow("another year's carnival")
            << s2024 << day(2025, 3, 3) << "Montag, 3. März 2025"
            << "Rosenmontag";
        QTest::newRow("another year's Easter")
            << s2024 << day(2008, 3, 23) << "Sonntag, 23. März 2008"
            << "Ostersonntag";
        QTest::newRow("29 February from a common year")
            << s2025 << day(2024, 2, 29) << "Donnerstag, 29. Februar 2024"
            << "";
        QTest::newRow("Good Friday from a common year")
            << s2025 << day(2024, 3, 29) << "Freitag, 29. März 2024"
            << "Karfreitag";
        QTest::newRow("first century") << s2024 << day(33, 4, 17) << "Sonntag, 17. April 0033"
                                       << "";
        QTest::newRow("long date and long name")
            << s2024 << day(2024, 12, 26) << "Donnerstag, 26. Dezember 2024"
            << "2.Weihnachtstag";
        QTest::newRow("first century New Year")
            << s2024 << day(33, 1, 1) << "Samstag, 1. Januar 0033"
            << "Neujahr";
    }

    void feastLine() {
        QFETCH(DateSerial, start);
        QFETCH(DateSerial, shown);
        QFETCH(QString, longDate);
        QFETCH(QString, feast);
        ConfigDir config;
        platform::setTodayOverride(start);
        Window w;
        w->setDate(shown);
        // A window not on screen places its lines from the event loop.
        QCoreApplication::sendPostedEvents(w.w.get(), QEvent::LayoutRequest);
        QCOMPARE(w->longDateLabel()->text(), longDate);
        QCOMPARE(w->feastLabel()->text(), feast);
        QCOMPARE(w->longDateLabel()->size(), w->longDateLabel()->sizeHint());
        QCOMPARE(w->feastLabel()->size(), w->feastLabel()->sizeHint());
        QCOMPARE(w->longDateLabel()->pos(), QPoint(72, 48));
        QCOMPARE(w->feastLabel()->y(), 48);
        // At 232, or right of a long date that reaches further: never on top of it.
        QVERIFY(w->feastLabel()->x() >= 232);
        QVERIFY(w->feastLabel()->x() > w->longDateLabel()->geometry().right());
        if (w->longDateLabel()->geometry().right() < 226) QCOMPARE(w->feastLabel()->x(), 232);
    }

    // Every name any area gives the feast line, on the longest dates of the years it
    // lies in: whole on the line, right of the date, inside the window.  Names that
    // fit stay at their place.
    void longNamesAreNeverCut() {
        std::vector<QByteArray> codes;
        for (const Country c : kCountries) {
            codes.emplace_back(code(c).data(), static_cast<qsizetype>(code(c).size()));
            for (const State s : statesOf(c))
                codes.emplace_back(code(s).data(), static_cast<qsizetype>(code(s).size()));
        }
        int moved = 0;
        for (const QByteArray& area : codes) {
            ConfigDir config;
            config.write("Bundesland=" + area + "\n");
            Window w;
            for (DateSerial d = day(2026, 1, 1); d <= day(2028, 12, 31); ++d) {
                w->setDate(d);
                if (w->feastLabel()->text().isEmpty()) continue;
                QCoreApplication::sendPostedEvents(w.w.get(), QEvent::LayoutRequest);
                const QRect name = w->feastLabel()->geometry();
                const QRect date = w->longDateLabel()->geometry();
                const QString what = QString::fromLatin1(area) + QLatin1Char(' ') +
                                     w->longDateLabel()->text() + QLatin1Char(' ') +
                                     w->feastLabel()->text();
                QVERIFY2(name.size() == w->feastLabel()->sizeHint(), qPrintable(what));
                QVERIFY2(name.right() < w->width() - 8, qPrintable(what));
                QVERIFY2(name.left() > date.right() && date.left() >= 22, qPrintable(what));
                QVERIFY2(w->feastLabel()->font().pixelSize() >= 11, qPrintable(what));
                QVERIFY2(w->feastLabel()->spokenText() == w->feastLabel()->text(),
                         qPrintable(what));
                if (name.x() != 232) {
                    ++moved;
                    // Moved only because it would not fit at its place.
                    QVERIFY2(232 + QFontMetrics(classicFont(12))
                                             .horizontalAdvance(w->feastLabel()->text()) >
                                     w->width() - 10 ||
                                 date.right() >= 226,
                             qPrintable(what));
                }
            }
        }
        QVERIFY(moved > 0);  // the long Swiss names did move
    }

    // Day by day through Holy Week and Easter into May: the long date changes with
    // every key, the feast line comes and goes and moves with the long date's width.
    void dateAndFeastLinesRepaintToTheWholeWindow() {
        ConfigDir config;
        config.write("Bundesland=BY\n");
        Window w;
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.w.get()));
        w->setDate(day(2024, 3, 20));
        w->grid()->setFocus();
        deliverRepaints(*w.w);
        for (int i = 0; i < 50; ++i) {
            QTest::keyClick(w->grid(), Qt::Key_Right);
            deliverRepaints(*w.w);
            const QString diff = screenDiffersFromWholePaint(*w.w);
            QVERIFY2(diff.isEmpty(),
                     qPrintable(w->longDateLabel()->text() + QStringLiteral(": ") + diff));
        }
    }

    // Without a state the grid marks what every other view marks, Germany as a whole: a
    // holiday all states keep, one only some keep with where; the feast line names the
    // table's kind.
    void gridMarksSundaysAndFeasts() {
        ConfigDir config;
        Window w;
        w->setDate(day(2024, 5, 1));
        MonthGrid* g = w->grid();
        const auto regional = g->lookOf(day(2024, 5, 30));
        const auto feast = g->lookOf(day(2024, 5, 9));
        const auto sunday = g->lookOf(day(2024, 5, 5));
        const auto weekday = g->lookOf(day(2024, 5, 14));
        QCOMPARE(regional.toolTip,
                 QStringLiteral("Fronleichnam (Feiertag in Baden-Württemberg, Bayern, Hessen, "
                                "Nordrhein-Westfalen, Rheinland-Pfalz, im Saarland, in Sachsen "
                                "und Thüringen)"));
        QVERIFY(regional.partialBar);
        QCOMPARE(feast.toolTip, QStringLiteral("Himmelfahrt (Feiertag)"));
        QCOMPARE(feast.background, w->colours().holiday);
        QVERIFY(sunday.toolTip.isEmpty());
        QVERIFY(feast.text.isValid() && sunday.text.isValid() && regional.text.isValid());
        QVERIFY(regional.text != feast.text);
        // 31 October 2017, kept by all sixteen states, and Repentance Day until 1994.
        QCOMPARE(g->lookOf(day(2017, 10, 31)).background, w->colours().holiday);
        QCOMPARE(g->lookOf(day(1994, 11, 16)).background, w->colours().holiday);
        QVERIFY(g->lookOf(day(2024, 11, 20)).partialBar);
        w->setDate(day(2017, 10, 31));
        QCOMPARE(w->feastLabel()->text(), QString());
        QVERIFY(!weekday.text.isValid() && weekday.toolTip.isEmpty());
        QCOMPARE(w->windowTitle(), QStringLiteral("Tagweiser von K.Brennholt"));
        QVERIFY(w->windowFlags() & Qt::WindowMinimizeButtonHint);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.w.get()));
        QTRY_VERIFY(!w->windowIcon().isNull());  // set once the window has been painted
    }

    void firstStartWritesTheDefault() {
        ConfigDir config;
        QVERIFY(!QFile::exists(config.file()));
        Window w;
        QCOMPARE(w->dateFormat(), QStringLiteral("dddd, dd.mm.yyyy"));
        QCOMPARE(config.read(), QByteArray("DateFormat=dddd, dd.mm.yyyy\n"));
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.w.get()));
        w->setDate(day(1995, 2, 1));
        doubleClickDay(w.w.get(), 6);
        QCOMPARE(w->date(), day(1995, 2, 6));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Montag, 06.02.1995"));
        QVERIFY(w->isVisible());  // a double-click copies, it does not close
    }

    void storedValues_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QByteArray>("afterwards");
        QTest::newRow("hand-edited with commas")
            << QByteArray("DateFormat=dddd, dd.mm.yyyy\n") << "dddd, dd.mm.yyyy"
            << QByteArray("DateFormat=dddd, dd.mm.yyyy\n");
        QTest::newRow("ISO pattern") << QByteArray("DateFormat=yyyy-mm-dd\n") << "yyyy-mm-dd"
                                     << QByteArray("DateFormat=yyyy-mm-dd\n");
        QTest::newRow("quoted as Qt writes it")
            << QByteArray("[General]\nDateFormat=\"dd, mm\"\n") << "dd, mm"
            << QByteArray("[General]\nDateFormat=\"dd, mm\"\n");
        QTest::newRow("empty is replaced, every other byte kept")
            << QByteArray(
                   "; mine\nOther=1, 2, "
                   "3\n  v=  padded  "
                   "\ns=@\nDateFormat=\n\n[Window]\nx=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)\n")
            << "dddd, dd.mm.yyyy"
            << QByteArray(
                   "; mine\nOther=1, 2, "
                   "3\n  v=  padded  \ns=@\nDateFormat=dddd, "
                   "dd.mm.yyyy\n\n[Window]\nx=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)\n");
        QTest::newRow("missing value among others")
            << QByteArray("Other=x\n") << "dddd, dd.mm.yyyy"
            << QByteArray("DateFormat=dddd, dd.mm.yyyy\nOther=x\n");
        QTest::newRow("a bad byte in another section")
            << QByteArray("DateFormat=dd.mm\n[Other]\nName=caf\xe9\n") << "dd.mm"
            << QByteArray("DateFormat=dd.mm\n[Other]\nName=caf\xe9\n");
    }

    void storedValues() {
        QFETCH(QByteArray, file);
        QFETCH(QString, pattern);
        QFETCH(QByteArray, afterwards);
        ConfigDir config;
        config.write(file);
        Window w;
        QCOMPARE(w->dateFormat(), pattern);
        QCOMPARE(config.read(), afterwards);
        w->setDate(day(1995, 2, 6));
        w->copyDateToClipboard();
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QString::fromStdString(
                     formatDate(pattern.toStdString(), day(1995, 2, 6), LocaleData::german())));
    }

    void isoPatternCopiesIsoDate() {
        ConfigDir config;
        config.write("DateFormat=yyyy-mm-dd\n");
        Window w;
        w->setDate(day(1995, 2, 6));
        w->copyDateToClipboard();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("1995-02-06"));
    }

    // A file that starts with a byte order mark (Notepad writes one) is read as without,
    // and a value the program adds goes after the mark.
    void aByteOrderMarkKeepsThePattern() {
        ConfigDir config;
        config.write(
            "\xef\xbb\xbf"
            "DateFormat=yyyy-mm-dd\nBundesland=BY\n");
        {
            ErrorBoxCatcher box;
            Window w;
            QCOMPARE(w->dateFormat(), QStringLiteral("yyyy-mm-dd"));
            QCOMPARE(w->state(), areaFromCode("BY"));
            w->setDate(day(2027, 5, 7));
            w->copyDateToClipboard();
            QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("2027-05-07"));
            QCoreApplication::processEvents();
            QVERIFY(box.text.isEmpty());
        }
        QCOMPARE(config.read(), QByteArray("\xef\xbb\xbf"
                                           "DateFormat=yyyy-mm-dd\nBundesland=BY\n"));
        config.write(
            "\xef\xbb\xbf"
            "Bundesland=BY\n");
        Window w;
        QCOMPARE(config.read(), QByteArray("\xef\xbb\xbf"
                                           "DateFormat=dddd, dd.mm.yyyy\nBundesland=BY\n"));
    }

    void settingErrors_data() {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("reason");  // a part of the box's second text
        QTest::addColumn<QString>("pattern");
        // A setting that cannot be read: the box says which file and why, and the window
        // opens with no pattern, so the copy is the locale's short date.  One that cannot
        // be written keeps the default.
        const QString none;
        QTest::newRow("not text") << "variant"
                                  << "Ungültiger Datentyp für 'DateFormat'"
                                  << "Tagweiser.conf“: der Wert ist kein Text" << none;
        QTest::newRow("bytes, not text") << "bytearray"
                                         << "Ungültiger Datentyp für 'DateFormat'"
                                         << "der Wert ist kein Text" << none;
        QTest::newRow("a point, not text") << "point"
                                           << "Ungültiger Datentyp für 'DateFormat'"
                                           << "der Wert ist kein Text" << none;
        QTest::newRow("file is a folder") << "folder"
                                          << "Konnte Daten für 'DateFormat' nicht holen"
                                          << "Tagweiser.conf“ steht ein Ordner" << none;
        QTest::newRow("folder is a file")
            << "blocked"
            << "Konnte Daten für 'DateFormat' nicht holen"
            << "Tagweiser.conf“ steht ein Ordner, oder der Pfad ist nicht zugänglich" << none;
        QTest::newRow("not UTF-8") << "binary"
                                   << "Konnte Daten für 'DateFormat' nicht holen"
                                   << "Tagweiser.conf“: der Wert ist kein UTF-8" << none;
        QTest::newRow("too large to be ours") << "huge"
                                              << "Konnte Daten für 'DateFormat' nicht holen"
                                              << "Tagweiser.conf“ ist zu groß" << none;
        QTest::newRow("a FIFO in its place")
            << "fifo"
            << "Konnte Daten für 'DateFormat' nicht holen"
            << "Tagweiser.conf“ ist keine gewöhnliche Datei" << none;
        QTest::newRow("unreadable") << "unreadable"
                                    << "Konnte Daten für 'DateFormat' nicht holen"
                                    << "Tagweiser.conf“ nicht lesen: Zugriff verweigert" << none;
        const QString fallback = QStringLiteral("dddd, dd.mm.yyyy");
        QTest::newRow("lines that are not settings")
            << "unparsable"
            << "Konnte Daten für 'DateFormat' nicht setzen"
            << "Tagweiser.conf“ enthält Zeilen, die keine Einstellungen sind" << fallback;
        QTest::newRow("a link to nothing") << "dangling"
                                           << "Konnte Daten für 'DateFormat' nicht setzen"
                                           << "ist ein Verweis ins Leere" << fallback;
        QTest::newRow("read-only file") << "readonly-file"
                                        << "Konnte Daten für 'DateFormat' nicht setzen"
                                        << "ist schreibgeschützt" << fallback;
        QTest::newRow("read-only folder") << "readonly-folder"
                                          << "Konnte Daten für 'DateFormat' nicht setzen"
                                          << "Zugriff verweigert" << fallback;
    }

    void settingErrors() {
        QFETCH(QString, setup);
        QFETCH(QString, error);
        QFETCH(QString, reason);
        QFETCH(QString, pattern);
        ConfigDir config;
        if (setup == "variant") {
            config.write("DateFormat=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)\n");
        } else if (setup == "bytearray") {
            config.write("DateFormat=@ByteArray(abc)\n");
        } else if (setup == "point") {
            config.write("DateFormat=@Point(1 2)\n");
        } else if (setup == "folder") {
            QVERIFY(QDir().mkpath(config.file()));
        } else if (setup == "blocked") {
            QVERIFY(QDir(config.folder()).removeRecursively());
            QFile f(config.folder());
            QVERIFY(f.open(QIODevice::WriteOnly));
        } else if (setup == "binary") {
            config.write("DateFormat=dd\xff\xfe.mm\n");
        } else if (setup == "fifo") {
            QVERIFY(::mkfifo(QFile::encodeName(config.file()).constData(), 0600) == 0);
        } else if (setup == "unparsable") {
            config.write("DateFormat=\nthis is not a setting\n");
        } else if (setup == "dangling") {
            QVERIFY(QFile::link(config.folder() + "/nowhere/Tagweiser.conf", config.file()));
        } else if (setup == "huge") {
            config.write("DateFormat=dd.mm\nFiller=" + QByteArray(1 << 21, 'x') + "\n");
        } else if (setup == "readonly-file" || setup == "readonly-folder" ||
                   setup == "unreadable") {
            if (geteuid() == 0)
                QSKIP("permissions do not bind root; the test wrapper runs this as a user");
            if (setup == "readonly-file") {
                config.write("DateFormat=\n");
                QFile::setPermissions(config.file(), QFile::ReadOwner);
            }
            if (setup == "unreadable") {
                config.write("DateFormat=yyyy\n");
                QFile::setPermissions(config.file(), QFile::WriteOwner);
            } else {
                QFile::setPermissions(config.folder(), QFile::ReadOwner | QFile::ExeOwner);
            }
        }
        const QByteArray before = config.read();
        ErrorBoxCatcher box;
        Window w;
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.w.get()));
        if (error.isEmpty()) {
            // The window shows its errors from the event loop once it is up.
            QCoreApplication::processEvents();
            QVERIFY(box.text.isEmpty());
            QVERIFY(!qobject_cast<QMessageBox*>(QApplication::activeModalWidget()));
        } else {
            QTRY_COMPARE(box.text, error);
            QVERIFY2(box.reason.contains(reason), qPrintable(box.reason));
        }
        QVERIFY(w->isVisible());  // the window opens in every case
        QCOMPARE(w->dateFormat(), pattern);
        w->setDate(day(1995, 2, 6));
        w->copyDateToClipboard();
        QCOMPARE(QGuiApplication::clipboard()->text(), pattern.isEmpty()
                                                           ? QStringLiteral("06.02.1995")
                                                           : QStringLiteral("Montag, 06.02.1995"));
        if (setup != "readonly-file" && setup != "readonly-folder" && setup != "fifo" &&
            setup != "unreadable")
            QCOMPARE(config.read(), before);
        QVERIFY(!QFile::exists(config.folder() + "/nowhere"));
        QFile::setPermissions(config.folder(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // Several values the program cannot use: one box, before the window, each described
    // message on a line of its own, then the file and what each key takes; keys in any
    // case.
    void severalBadValuesMakeOneBoxBeforeTheWindow() {
        ConfigDir config;
        config.write("dateformat=yyyy\nBundesland=by\nWochenbeginn=montag\nWeekInTrayIcon=TRUE\n");
        bool windowVisible = true;
        int boxes = 0;
        QString text, reason;
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                ++boxes;
                text = box->text();
                reason = box->informativeText();
                windowVisible = QApplication::topLevelWidgets().contains(box->parentWidget()) &&
                                box->parentWidget()->isVisible();
                box->close();
            }
        });
        poll.start();
        Window w;
        w->show();                          // the box is shown and closed within
        QCoreApplication::processEvents();  // what the start left for the event loop
        QCOMPARE(boxes, 1);
        QVERIFY(!windowVisible);
        QCOMPARE(text, QStringLiteral("Ungültiger Wert für 'Bundesland'\nUngültiger Wert für "
                                      "'WeekInTrayIcon'\nUngültiger Wert für 'Wochenbeginn'"));
        QVERIFY2(reason.contains(config.file()), qPrintable(reason));
        QVERIFY2(reason.contains(QStringLiteral("Wochenbeginn nimmt Montag oder Sonntag")),
                 qPrintable(reason));
        QVERIFY2(reason.contains(QStringLiteral("WeekInTrayIcon nimmt true oder false")),
                 qPrintable(reason));
        QVERIFY2(reason.contains(QStringLiteral("wie BY, AT-9 oder CH-ZH")), qPrintable(reason));
        // The key in lower case was read, and nothing was added.
        QCOMPARE(w->dateFormat(), QStringLiteral("yyyy"));
        QCOMPARE(config.read(),
                 QByteArray(
                     "dateformat=yyyy\nBundesland=by\nWochenbeginn=montag\nWeekInTrayIcon=TRUE\n"));
    }

    void ctrlCCopiesTheLongDateWhateverTheSetting() {
        ConfigDir config;
        config.write("DateFormat=yyyy\n");
        Window w;
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.w.get()));
        w->setDate(day(1995, 2, 6));
        QTest::keyClick(w->grid(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Montag, 6. Februar 1995"));
    }

    void closingKeys_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("copies");
        QTest::newRow("escape") << "escape" << false;
        QTest::newRow("page up, then escape") << "pageup-escape" << false;
        QTest::newRow("enter") << "enter" << true;
        QTest::newRow("keypad enter") << "keypad-enter" << true;
        QTest::newRow("OK button") << "ok" << true;
        QTest::newRow("escape on OK") << "escape-on-ok" << false;
    }

    void closingKeys() {
        QFETCH(QString, how);
        QFETCH(bool, copies);
        ConfigDir config;
        config.write("DateFormat=yyyy-mm-dd\n");
        Window w;
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.w.get()));
        w->setDate(day(2024, 3, 15));
        QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
        if (how == "escape") {
            QTest::keyClick(w->grid(), Qt::Key_Escape);
        } else if (how == "pageup-escape") {
            QTest::keyClick(w->grid(), Qt::Key_PageUp);
            QVERIFY(w->isVisible());
            QCOMPARE(w->date(), day(2024, 2, 15));
            QTest::keyClick(w->grid(), Qt::Key_Escape);
        } else if (how == "enter") {
            QTest::keyClick(w->grid(), Qt::Key_Return);
        } else if (how == "keypad-enter") {
            QTest::keyClick(w->grid(), Qt::Key_Enter, Qt::KeypadModifier);
        } else if (how == "ok") {
            QTest::mouseClick(w->okButton(), Qt::LeftButton);
        } else if (how == "escape-on-ok") {
            w->okButton()->setFocus();
            QTest::keyClick(w->okButton(), Qt::Key_Escape);
        }
        QVERIFY(!w->isVisible());
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 copies ? QStringLiteral("2024-03-15") : QStringLiteral("vorher"));
    }

    // The go-to field's Enter and Escape are its own: the program neither copies nor
    // ends; the long date and feast follow the jump.  An unreadable text has the date
    // line to itself, in the error colour, until the text is changed; the placeholder
    // fits the field.
    void goToFieldKeepsTheProgramRunning() {
        ConfigDir config;
        config.write("DateFormat=yyyy-mm-dd\n");
        Window w;
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.w.get()));
        QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
        w->setDate(day(2024, 3, 31));  // Ostersonntag: a feast line to step aside
        QTest::keyClick(w->grid(), Qt::Key_G, Qt::ControlModifier);
        GoToField* field = w->goToField();
        QLineEdit* edit = field->edit();
        QTRY_COMPARE(w->focusWidget(), static_cast<QWidget*>(edit));
        QCOMPARE(edit->placeholderText(), QStringLiteral("z. B. 24.12.2030, KW 13, Ostern"));
        QStyleOptionFrame frame;
        frame.initFrom(edit);
        const QRect inside =
            edit->style()->subElementRect(QStyle::SE_LineEditContents, &frame, edit);
        QVERIFY2(edit->fontMetrics().horizontalAdvance(edit->placeholderText()) < inside.width(),
                 "the placeholder is cut");
        QTest::keyClicks(edit, QStringLiteral("Quatsch"));
        QTest::keyClick(edit, Qt::Key_Return);
        QLabel* message = field->message();
        QVERIFY(message->isVisible());
        QVERIFY(!w->feastLabel()->isVisible() && !w->longDateLabel()->isVisible());
        QVERIFY(message->geometry().contains(w->feastLabel()->geometry().topLeft()));
        QVERIFY(message->width() >= message->sizeHint().width());  // not clipped
        const QColor error = message->palette().color(QPalette::WindowText);
        QVERIFY2(error.red() > 2 * error.green() && error.red() > 2 * error.blue(),
                 qPrintable(error.name()));
        QTest::keyClick(edit, Qt::Key_A);
        QVERIFY(!message->isVisible());
        QVERIFY(w->feastLabel()->isVisible() && w->longDateLabel()->isVisible());
        edit->clear();
        QTest::keyClicks(edit, QStringLiteral("ostern 2030"));
        QTest::keyClick(edit, Qt::Key_Return);
        QVERIFY(w->isVisible());
        QCOMPARE(w->longDateLabel()->text(), QStringLiteral("Sonntag, 21. April 2030"));
        QCOMPARE(w->feastLabel()->text(), QStringLiteral("Ostersonntag"));
        w->openGoToField();
        QTest::keyClick(edit, Qt::Key_Escape);
        QVERIFY(w->isVisible());
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("vorher"));
        QTest::keyClick(w->grid(), Qt::Key_Return);  // now OK
        QVERIFY(!w->isVisible());
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("2030-04-21"));
    }

    void shiftEscapeDoesNotClose() {
        ConfigDir config;
        Window w;
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.w.get()));
        QTest::keyClick(w->grid(), Qt::Key_Escape, Qt::ShiftModifier);
        QVERIFY(w->isVisible());
    }

    // A maximise or full screen asked for by the window system (Qt's Wayland title bar
    // has a maximise button even for this window) leaves the window as it was.
    void refusesALargerState_data() {
        QTest::addColumn<Qt::WindowStates>("asked");
        QTest::newRow("maximised") << Qt::WindowStates(Qt::WindowMaximized);
        QTest::newRow("full screen") << Qt::WindowStates(Qt::WindowFullScreen);
        QTest::newRow("both") << (Qt::WindowMaximized | Qt::WindowFullScreen);
    }
    void refusesALargerState() {
        QFETCH(Qt::WindowStates, asked);
        ConfigDir config;
        Window w;
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.w.get()));
        const QRect before = w->geometry();
        w->windowHandle()->setWindowStates(asked);
        QTRY_COMPARE(w->windowHandle()->windowStates(), Qt::WindowStates(Qt::WindowNoState));
        QCOMPARE(w->windowState(), Qt::WindowStates(Qt::WindowNoState));
        QCOMPARE(w->geometry(), before);
        QVERIFY(w->isVisible());
    }

    // The window's part of the tray (the states themselves: tray_controller_test): the
    // week of the selected day as the tooltip, the window's menu, the grid focused again.
    void minimiseHidesIntoTheTrayAndAClickBringsItBack() {
        ConfigDir config;
        Window w;
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.w.get()));
        w->setDate(day(2024, 2, 14));  // week 7, while today is in week 20
        w.trayCalls.clear();
        w->setWindowState(Qt::WindowMinimized);
        QTRY_VERIFY(w->tray()->isInTray());
        QVERIFY(!w->isVisible());
        QCOMPARE(w.trayCalls,
                 (QStringList{"menu(Anzeigen, Jahresübersicht…, Einstellungen…, Beenden)",
                              "add(Woche 7, icon)"}));
        w.tray->send(TrayNotification::LeftUp);
        QVERIFY(w->isVisible());
        QVERIFY(!w->tray()->icon()->isActive());
        QCOMPARE(w->focusWidget(), w->grid());
        // «Beenden» ends the program from the tray.
        w->setWindowState(Qt::WindowMinimized);
        QTRY_VERIFY(w->tray()->isInTray());
        w->tray()->menu()->actions().last()->trigger();
        QVERIFY(!w->isVisible());
    }

    void todayFollowsMidnightAndTheSelectionStays() {
        ConfigDir config;
        const DateSerial friday = day(2024, 3, 15);
        platform::setRunningClock(friday, 86'400'000 - 400);  // 23:59:59.600
        Window w;
        w->setDate(day(2024, 2, 1));
        QCOMPARE(w->grid()->today(), friday);
        QTRY_COMPARE_WITH_TIMEOUT(w->grid()->today(), friday + 1, 3000);
        QCOMPARE(w->date(), day(2024, 2, 1));
        QTest::keyClick(w->grid(), Qt::Key_5, Qt::KeypadModifier);  // today: the new day
        QCOMPARE(w->date(), friday + 1);
        platform::setTodayOverride(day(2024, 5, 17));
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
