// SPDX-License-Identifier: GPL-3.0-or-later
// «Drucken…» on Windows: the print module beside the program loads and prints the
// year's page into the PDF file a test names (Windows' own dialog serves only the
// printers it knows, so it is not asked).
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "calendar/area.hpp"
#include "date/civil_date.hpp"
#include "ui/year_overview.hpp"

using namespace tagweiser;

class PrintTest : public QObject {
    Q_OBJECT
  private slots:
    void printsThePageThroughTheModule() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("gedruckt.pdf"));
        qputenv("TAGWEISER_PRINT_TO_FILE", file.toLocal8Bit());
        YearOverview o;
        int failures = 0;
        connect(&o, &YearOverview::failed, this, [&] { ++failures; });
        o.showYear(2027, areaFromCode("BY"), encodeDate(2027, 5, 12), 0);
        o.show();
        QVERIFY(QTest::qWaitForWindowExposed(&o));
        QVERIFY2(o.printButton()->isVisible(), "«Drucken…» is hidden: no print module");
        QTest::mouseClick(o.printButton(), Qt::LeftButton);
        QCOMPARE(failures, 0);
        QFile printed(file);
        QVERIFY(printed.open(QIODevice::ReadOnly));
        const QByteArray pdf = printed.readAll();
        QVERIFY(pdf.startsWith("%PDF-"));
        QVERIFY(pdf.contains("%%EOF"));
        QVERIFY2(pdf.size() > 20000, qPrintable(QString::number(pdf.size())));  // the page's text
        qunsetenv("TAGWEISER_PRINT_TO_FILE");
    }
};

QTEST_MAIN(PrintTest)
#include "print_test.moc"
