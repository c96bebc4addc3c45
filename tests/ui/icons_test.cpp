// SPDX-License-Identifier: GPL-3.0-or-later
// The drawn images at the spots that make them out.
#include <QPainter>
#include <QSet>
#include <QtTest>
#include <algorithm>
#include <utility>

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

    // At the sizes of a panel's tray the digits fill the face: at least 60 % of the
    // icon's height, strokes two pixels wide from 20 pixels up, a pixel of white between
    // them and the border, and the border dark around a white face, so the icon's edge
    // shows on a light panel and the face on a dark one.
    void smallWeekIconsFillTheFace_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("stroke");
        for (const auto& [size, stroke] : {std::pair{16, 1}, {20, 2}, {22, 2}, {24, 2}})
            QTest::addRow("%d px", size) << size << stroke;
    }

    void smallWeekIconsFillTheFace() {
        QFETCH(int, size);
        QFETCH(int, stroke);
        const QColor ink(0x20, 0x20, 0x20);
        for (int week = 1; week <= 53; ++week) {
            const QImage im = weekIcon(week).pixmap(QSize(size, size)).toImage();
            const QString at = QStringLiteral("%1 px week %2").arg(size).arg(week);
            QRect digits;
            int thinnest = size;
            for (int y = 0; y < size; ++y) {
                int run = 0;
                for (int x = 0; x <= size; ++x) {
                    if (x < size && im.pixelColor(x, y) == ink) {
                        digits |= QRect(x, y, 1, 1);
                        ++run;
                    } else if (run > 0) {
                        thinnest = std::min(thinnest, run);
                        run = 0;
                    }
                }
            }
            QVERIFY2(digits.height() * 10 >= size * 6,
                     qPrintable(at + QStringLiteral(": %1 px high").arg(digits.height())));
            QVERIFY2(thinnest >= stroke,
                     qPrintable(at + QStringLiteral(": a stroke of %1 px").arg(thinnest)));
            QVERIFY2(digits.left() >= 2 && digits.right() <= size - 3,
                     qPrintable(at + QStringLiteral(": digits in columns %1..%2")
                                         .arg(digits.left())
                                         .arg(digits.right())));
            for (int i = 0; i < size; ++i)
                for (const QPoint edge : {QPoint(0, i), QPoint(size - 1, i), QPoint(i, size - 1)})
                    QVERIFY2(
                        im.pixelColor(edge) == QColor(0x40, 0x40, 0x40),
                        qPrintable(
                            at +
                            QStringLiteral(": the border at %1,%2").arg(edge.x()).arg(edge.y())));
            for (int y = digits.top(); y <= digits.bottom(); ++y)
                for (const int x : {1, size - 2})
                    QVERIFY2(im.pixelColor(x, y) == QColor(Qt::white),
                             qPrintable(at + QStringLiteral(": no white at %1,%2").arg(x).arg(y)));
        }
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
