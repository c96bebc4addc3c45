// The drawn images at the spots that make them out.
#include <QtTest>

#include "ui/icons.hpp"

using namespace tagweiser;

class IconsTest : public QObject {
    Q_OBJECT
  private slots:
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
