// SPDX-License-Identifier: GPL-3.0-or-later
// The window's fonts: the family found at start is the one Qt lists.
#include <QFontDatabase>
#include <QtTest>

#include "platform/font_setup.hpp"
#include "ui/classic_style.hpp"

using namespace tagweiser;

class ClassicStyleTest : public QObject {
    Q_OBJECT
  private slots:
    // The program's start finds the window's family through fontconfig, before Qt's font
    // database is filled: it must be the one Qt's list of families gives.
    void theFamilyFoundAtStartIsTheOneQtLists() {
        if (!platform::firstInstalledFamily(kClassicFamilies))
            QSKIP("the system's fonts are not read through fontconfig here");
        const QStringList installed = QFontDatabase::families();
        const auto qtLists = [&](const char* name) {
            return installed.contains(QLatin1String(name), Qt::CaseInsensitive);
        };
        QString qtFirst;
        for (const char* name : kClassicFamilies)
            if (qtFirst.isEmpty() && qtLists(name)) qtFirst = QString::fromLatin1(name);
        QCOMPARE(QString::fromStdString(*platform::firstInstalledFamily(kClassicFamilies)),
                 qtFirst);
        // One by one, with names that are installed, in another case, aliases of the
        // configuration, and none at all (Qt's own generic names Serif, Sans Serif and
        // Monospace, which no window font asks for, aside).
        for (const char* name : {"MS Sans Serif", "Liberation Sans", "liberation SANS",
                                 "Liberation Serif", "DejaVu Sans", "DejaVu Sans Mono", "Arial",
                                 "Helvetica", "Sans", "sans-serif", "Keine solche Schrift", ""}) {
            const std::array<const char*, 1> one = {name};
            QVERIFY2(!platform::firstInstalledFamily(one)->empty() == qtLists(name), name);
        }
    }
};

QTEST_MAIN(ClassicStyleTest)
#include "classic_style_test.moc"
