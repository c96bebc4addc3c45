// SPDX-License-Identifier: GPL-3.0-or-later
// The grid's sunken frame against Qt's own panel.
#include <qdrawutil.h>
#include <QPainter>
#include <QtTest>

#include "ui/shade_panel.hpp"

using namespace tagweiser;

class ShadePanelTest : public QObject {
    Q_OBJECT
  private slots:
    // The grid's frame is drawn by the program; it must be the pixels of Qt's own
    // panel, in every size, line width and device pixel ratio (HiDPI rounds).
    void shadePanelMatchesQts_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("lineWidth");
        QTest::addColumn<bool>("sunken");
        QTest::addColumn<qreal>("ratio");
        for (const qreal ratio : {1.0, 1.25, 1.5, 2.0, 3.0})
            for (const bool sunken : {true, false}) {
                const QByteArray tag = QByteArray::number(ratio) + (sunken ? " sunken" : " raised");
                QTest::newRow(tag + ", grid") << QSize(318, 120) << 2 << sunken << ratio;
                QTest::newRow(tag + ", thin") << QSize(40, 17) << 1 << sunken << ratio;
                QTest::newRow(tag + ", thick") << QSize(31, 23) << 4 << sunken << ratio;
                QTest::newRow(tag + ", smaller than its lines")
                    << QSize(5, 3) << 3 << sunken << ratio;
            }
    }

    void shadePanelMatchesQts() {
        QFETCH(QSize, size);
        QFETCH(int, lineWidth);
        QFETCH(bool, sunken);
        QFETCH(qreal, ratio);
        QPalette pal;
        pal.setColor(QPalette::Dark, QColor(0x80, 0x20, 0x20));
        pal.setColor(QPalette::Light, QColor(0x20, 0xe0, 0x60));
        const auto draw = [&](auto&& paint) {
            QImage image((QSizeF(size + QSize(6, 6)) * ratio).toSize(),
                         QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(ratio);
            image.fill(Qt::white);
            QPainter p(&image);
            paint(p, QRect(QPoint(3, 3), size));
            return image;
        };
        const QImage qt =
            draw([&](QPainter& p, QRect r) { qDrawShadePanel(&p, r, pal, sunken, lineWidth); });
        const QImage ours =
            draw([&](QPainter& p, QRect r) { drawShadePanel(p, r, pal, sunken, lineWidth); });
        for (int y = 0; y < qt.height(); ++y)
            for (int x = 0; x < qt.width(); ++x)
                QVERIFY2(
                    qt.pixel(x, y) == ours.pixel(x, y),
                    qPrintable(QStringLiteral("(%1, %2): Qt %3, ours %4")
                                   .arg(x)
                                   .arg(y)
                                   .arg(qt.pixelColor(x, y).name(), ours.pixelColor(x, y).name())));
    }
};

QTEST_MAIN(ShadePanelTest)
#include "shade_panel_test.moc"
