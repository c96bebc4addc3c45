// SPDX-License-Identifier: GPL-3.0-or-later
// The drawn images at the spots that make them out.
#include <QPainter>
#include <QSet>
#include <QtTest>

#include "ui/icons.hpp"

using namespace tagweiser;

namespace {

constexpr int kSheetSizes[] = {16, 20, 22, 24, 32, 48, 64};

// Every week at every size a panel asks for: one row per size, weeks 1..53 side by
// side on a mid grey that shows the page's own background.
QImage weekIconSheet() {
    int height = 0;
    for (int s : kSheetSizes) height += s + 4;
    QImage sheet(53 * 68, height, QImage::Format_ARGB32);
    sheet.fill(QColor(0x80, 0x80, 0x80));
    QPainter p(&sheet);
    int y = 0;
    for (int s : kSheetSizes) {
        for (int week = 1; week <= 53; ++week)
            p.drawPixmap((week - 1) * 68, y, weekIcon(week).pixmap(QSize(s, s)));
        y += s + 4;
    }
    return sheet;
}

}  // namespace

class IconsTest : public QObject {
    Q_OBJECT
  private slots:
    // The sheet as it was checked by eye (tests/ui/week_icons.png); WEEK_ICON_SHEET=path
    // writes the sheet of this build for a look.
    void weekIconsAsCheckedByEye() {
        const QImage sheet = weekIconSheet();
        if (const QByteArray out = qgetenv("WEEK_ICON_SHEET"); !out.isEmpty())
            sheet.save(QString::fromLocal8Bit(out));
        const QImage reference(QStringLiteral(TAGWEISER_SOURCE_DIR "/tests/ui/week_icons.png"));
        QVERIFY2(!reference.isNull(), "tests/ui/week_icons.png is missing");
        QCOMPARE(sheet.convertToFormat(QImage::Format_ARGB32),
                 reference.convertToFormat(QImage::Format_ARGB32));
    }

    // At each size each week looks different from every other, its digits are dark on
    // the page's light face (readable on any panel), and the icon is drawn at the size
    // asked for, not scaled.
    void weekIconsAreDistinctAndReadable() {
        for (int s : {16, 20, 22, 24, 28, 32, 33, 36, 40, 44, 48, 64}) {
            QSet<QByteArray> seen;
            for (int week = 1; week <= 53; ++week) {
                const QImage im = weekIcon(week).pixmap(QSize(s, s)).toImage();
                QCOMPARE(im.size(), QSize(s, s));
                const QByteArray bytes(reinterpret_cast<const char*>(im.constBits()),
                                       im.sizeInBytes());
                QVERIFY2(!seen.contains(bytes),
                         qPrintable(QStringLiteral("%1 px week %2").arg(s).arg(week)));
                seen.insert(bytes);
                int dark = 0;
                for (int y = s * 11 / 32; y < s * 30 / 32; ++y)
                    for (int x = s * 2 / 32 + 1; x < s * 30 / 32 - 1; ++x)
                        dark += im.pixelColor(x, y) == QColor(0x20, 0x20, 0x20) ? 1 : 0;
                QVERIFY2(dark >= s / 3, qPrintable(QStringLiteral("%1 px week %2: %3 digit pixels")
                                                       .arg(s)
                                                       .arg(week)
                                                       .arg(dark)));
            }
        }
        QCOMPARE(weekIcon(0).pixmap(QSize(32, 32)).toImage(),
                 programIcon().pixmap(QSize(32, 32)).toImage());
    }

    // The drawn images at the spots that make them out: page, band, border, the strokes
    // of "31" and of the tick, and what stays transparent around them.
    void drawnImages_data() {
        QTest::addColumn<QImage>("image");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QColor>("colour");
        const QImage page = calendarPagePixmap(32).toImage();
        const QImage big = calendarPagePixmap(48).toImage();
        const QImage huge = calendarPagePixmap(256).toImage();  // borders many pixels wide
        const QImage tick = okGlyph().toImage();
        const QColor red(0xd0, 0x10, 0x10), none(0, 0, 0, 0);
        QTest::newRow("band") << page << QPoint(12, 8) << red;
        QTest::newRow("page") << page << QPoint(4, 28) << QColor(Qt::white);
        QTest::newRow("inside the 3") << page << QPoint(11, 17) << QColor(Qt::white);
        QTest::newRow("3, upright") << page << QPoint(15, 22) << QColor(Qt::black);
        QTest::newRow("1, upright") << page << QPoint(22, 22) << QColor(Qt::black);
        QTest::newRow("1, base") << page << QPoint(24, 26) << QColor(Qt::black);
        QTest::newRow("left border") << huge << QPoint(14, 160) << QColor(0x40, 0x40, 0x40);
        QTest::newRow("below the band") << huge << QPoint(100, 88) << QColor(0x40, 0x40, 0x40);
        QTest::newRow("ring") << huge << QPoint(128, 10) << QColor(0x30, 0x30, 0x30);
        QTest::newRow("beside a ring") << page << QPoint(12, 1) << none;
        QTest::newRow("corner") << page << QPoint(0, 31) << none;
        QTest::newRow("48: band") << big << QPoint(18, 12) << red;
        QTest::newRow("48: 1, upright") << big << QPoint(33, 33) << QColor(Qt::black);
        QTest::newRow("tick, inside") << tick << QPoint(6, 12) << QColor(0x20, 0xb0, 0x20);
        QTest::newRow("tick, outline") << tick << QPoint(9, 11) << QColor(0x00, 0x40, 0x00);
        QTest::newRow("tick, long arm") << tick << QPoint(11, 6) << QColor(0x20, 0xb0, 0x20);
        QTest::newRow("tick, beside") << tick << QPoint(12, 13) << none;
    }

    void drawnImages() {
        QFETCH(QImage, image);
        QFETCH(QPoint, at);
        QFETCH(QColor, colour);
        const QColor got = image.pixelColor(at);
        if (colour.alpha() == 0) {
            QCOMPARE(got.alpha(), 0);
        } else {  // an edge's pixel is the colour, partly covering
            QCOMPARE(got.rgb(), colour.rgb());
            QVERIFY2(got.alpha() >= 0x80, qPrintable(got.name(QColor::HexArgb)));
        }
    }
};

QTEST_MAIN(IconsTest)
#include "icons_test.moc"
