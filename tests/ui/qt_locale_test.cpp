// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include "date/date_format.hpp"
#include "platform/qt_locale.hpp"
#include "platform/qt_text.hpp"

using namespace tagweiser;

class QtLocaleTest : public QObject {
    Q_OBJECT
  private slots:
    void translatesQtFormats_data() {
        QTest::addColumn<QString>("qt");
        QTest::addColumn<QString>("ours");
        QTest::newRow("German short date") << "dd.MM.yy"
                                           << "dd.mm.yy";
        QTest::newRow("German long date") << "dddd, d. MMMM yyyy"
                                          << "dddd, d. mmmm yyyy";
        QTest::newRow("US short date: slash is text") << "M/d/yy"
                                                      << "m\"/\"d\"/\"yy";
        QTest::newRow("24-hour time, zone dropped") << "HH:mm:ss t"
                                                    << "hh\":\"nn\":\"ss";
        QTest::newRow("12-hour time") << "h:mm AP"
                                      << "h\":\"nn ampm";
        QTest::newRow("lower-case designator") << "h:mm ap"
                                               << "h\":\"nn ampm";
        QTest::newRow("quoted words") << "d 'de' MMMM 'de' yyyy"
                                      << "d\" de \"mmmm\" de \"yyyy";
        QTest::newRow("quote inside quotes") << "'o''clock' h"
                                             << "\"o'clock \"h";
        QTest::newRow("double quote literal") << "'\"'d"
                                              << "'\"'d";
        QTest::newRow("milliseconds") << "ss.zzz"
                                      << "ss.zzz";
        QTest::newRow("five d") << "ddddd"
                                << "dddd\"\"d";
    }

    void translatesQtFormats() {
        QFETCH(QString, qt);
        QFETCH(QString, ours);
        QCOMPARE(toQString(patternFromQtFormat(qt)), ours);
    }

    void germanLocale() {
        const LocaleData de = localeDataFrom(QLocale(QLocale::German, QLocale::Germany));
        const DateSerial d = encodeDate(1995, 2, 6);
        QCOMPARE(toQString(formatDate("dddddd", d, de)), QStringLiteral("Montag, 6. Februar 1995"));
        QCOMPARE(toQString(formatDate("dddd, dd.mm.yyyy", d, de)),
                 QStringLiteral("Montag, 06.02.1995"));
        QCOMPARE(toQString(formatDate("MMMM YYYY", encodeDate(2024, 3, 1), de)),
                 QStringLiteral("März 2024"));
        QCOMPARE(toQString(formatDate("dd/mm", d, de)), QStringLiteral("06.02"));
        QCOMPARE(toQString(formatDate("tt", DateTime{d, ((14 * 60 + 5) * 60 + 9) * 1000}, de)),
                 QStringLiteral("14:05:09"));
        QCOMPARE(toQString(formatDate("g", d, de)), QStringLiteral("n. Chr."));
        QCOMPARE(de.longDayNames[0], std::string("Sonntag"));
        QCOMPARE(de.longMonthNames[11], std::string("Dezember"));
    }

    void englishLocale() {
        const LocaleData en = localeDataFrom(QLocale(QLocale::English, QLocale::UnitedStates));
        const DateSerial d = encodeDate(1995, 2, 6);
        QCOMPARE(toQString(formatDate("dddddd", d, en)),
                 QStringLiteral("Monday, February 6, 1995"));
        QCOMPARE(toQString(formatDate("ddddd", d, en)), QStringLiteral("2/6/95"));
        QCOMPARE(toQString(formatDate("dd/mm/yyyy", d, en)), QStringLiteral("06/02/1995"));
        QVERIFY(toQString(formatDate("t", DateTime{d, (14 * 60 + 5) * 60 * 1000}, en))
                    .startsWith(QStringLiteral("2:05")));
        QVERIFY(toQString(formatDate("t", DateTime{d, (14 * 60 + 5) * 60 * 1000}, en))
                    .endsWith(QStringLiteral("PM")));
        QCOMPARE(en.shortDayNames[1], std::string("Mon"));
    }
};

QTEST_MAIN(QtLocaleTest)
#include "qt_locale_test.moc"
