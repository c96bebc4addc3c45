// SPDX-License-Identifier: GPL-3.0-or-later
// The colours chosen from the desktop's palette: WCAG's contrast ratio, colours raised
// to a ratio, and every text of the window readable on light and dark palettes, in what
// is painted too.
#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QtTest>
#include <cmath>
#include <limits>

#include "ui/colour_scheme.hpp"
#include "ui/date_selection_window.hpp"
#include "ui/month_grid.hpp"
#include "ui/system_look.hpp"

using namespace tagweiser;

namespace {

// A palette from a scheme's colours: face (window and buttons), base, the text on the
// face (window and button text), the text on the base, highlight and its text.
QPalette schemePalette(QRgb face, QRgb base, QRgb faceText, QRgb baseText, QRgb highlight,
                       QRgb highlightedText) {
    QPalette p;
    p.setColor(QPalette::Window, QColor(face));
    p.setColor(QPalette::Button, QColor(face));
    p.setColor(QPalette::Base, QColor(base));
    p.setColor(QPalette::WindowText, QColor(faceText));
    p.setColor(QPalette::ButtonText, QColor(faceText));
    p.setColor(QPalette::Text, QColor(baseText));
    p.setColor(QPalette::Highlight, QColor(highlight));
    p.setColor(QPalette::HighlightedText, QColor(highlightedText));
    return p;
}

// WCAG 2's relative luminance, worked out with the maths library.
double wcagLuminance(const QColor& c) {
    const auto linear = [](int v) {
        const double x = v / 255.0;
        return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.red()) + 0.7152 * linear(c.green()) + 0.0722 * linear(c.blue());
}

double wcagRatio(const QColor& a, const QColor& b) {
    const double la = wcagLuminance(a), lb = wcagLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace

class ColourSchemeTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { platform::setTodayOverride(encodeDate(2024, 5, 17)); }

    // Every 8-bit value of each channel against black and white, and the published
    // reference points (as hundredths).
    void contrastRatioIsWcags_data() {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<int>("published");  // -1: none
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 2100;
        QTest::newRow("#767676 on white") << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 454;
        QTest::newRow("white on #777777") << QColor(Qt::white) << QColor(0x77, 0x77, 0x77) << 448;
        QTest::newRow("#c00000 on white") << QColor(0xc0, 0, 0) << QColor(Qt::white) << 648;
        QTest::newRow("a colour on itself")
            << QColor(0x12, 0x34, 0x56) << QColor(0x12, 0x34, 0x56) << 100;
        for (int channel = 0; channel < 3; ++channel)
            for (int v = 0; v < 256; ++v) {
                const QColor c(channel == 0 ? v : 0, channel == 1 ? v : 0, channel == 2 ? v : 0);
                const QByteArray tag = QByteArray(1, "rgb"[channel]) + QByteArray::number(v);
                QTest::newRow(tag + " on black") << c << QColor(Qt::black) << -1;
                QTest::newRow(tag + " under white") << QColor(Qt::white) << c << -1;
            }
    }
    void contrastRatioIsWcags() {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(int, published);
        QVERIFY(std::abs(contrastRatio(a, b) - wcagRatio(a, b)) < 1e-9);
        QCOMPARE(contrastRatio(a, b), contrastRatio(b, a));
        if (published >= 0) QCOMPARE(qRound(contrastRatio(a, b) * 100), published);
    }

    // A colour too weak for its background is moved towards black or white until it
    // reaches the ratio; one that is readable stays as it is.
    void readableOnReachesTheRatio_data() {
        QTest::addColumn<QColor>("wanted");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<bool>("kept");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 4.5 << true;
        QTest::newRow("grey on white")
            << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << 4.5 << false;
        QTest::newRow("grey on black")
            << QColor(0x59, 0x59, 0x59) << QColor(Qt::black) << 4.5 << false;
        QTest::newRow("red on dark")
            << QColor(0xc0, 0x30, 0x30) << QColor(0x20, 0x20, 0x20) << 4.5 << false;
        QTest::newRow("a frame's 3 : 1")
            << QColor(0x80, 0xb0, 0xff) << QColor(0x10, 0x10, 0x10) << 3.0 << true;
    }
    void readableOnReachesTheRatio() {
        QFETCH(QColor, wanted);
        QFETCH(QColor, background);
        QFETCH(double, ratio);
        QFETCH(bool, kept);
        const QColor got = readableOn(wanted, background, ratio);
        QVERIFY(contrastRatio(got, background) >= ratio);
        QCOMPARE(got == wanted, kept);
    }

    void everyTextIsReadableOnLightAndDarkPalettes_data() {
        QTest::addColumn<QPalette>("palette");
        QTest::addColumn<bool>("dark");
        QTest::newRow("light (Qt's own)") << QPalette() << false;
        // A dark scheme as KDE's Breeze Dark and Adwaita dark give it.
        QTest::newRow("dark") << schemePalette(0x31363b, 0x1b1e20, 0xfcfcfc, 0xfcfcfc, 0x3daee9,
                                               0xfcfcfc)
                              << true;
        // Windows' dark mode, for which the program brings its own palette.
        QTest::newRow("Windows dark") << systemDarkPalette() << true;
        // A dim palette whose own text colours are too weak.
        QTest::newRow("dim, weak text")
            << schemePalette(0x404040, 0x303030, 0x707070, 0x686868, 0x9090ff, 0xffffff) << true;
    }

    void everyTextIsReadableOnLightAndDarkPalettes() {
        QFETCH(QPalette, palette);
        QFETCH(bool, dark);
        const QPalette before = QApplication::palette();
        QApplication::setPalette(palette);
        DateSelectionWindow w(LocaleData::german(), encodeDate(2024, 3, 15));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const ColourScheme& c = w.colours();
        QCOMPARE(c.dark, dark);
        const struct {
            const char* what;
            QColor text, background;
        } pairs[] = {{"labels", c.windowText, c.window},
                     {"header", c.headerText, c.header},
                     {"days", c.dayText, c.gridBase},
                     {"Sundays, feasts", c.feast, c.gridBase},
                     {"working-day feast", c.workingFeast, c.gridBase},
                     {"selected", c.selectedText, c.selection},
                     {"public holiday", c.holidayText, c.holiday}};
        for (const auto& p : pairs)
            QVERIFY2(contrastRatio(p.text, p.background) >= 4.5,
                     qPrintable(QStringLiteral("%1: %2").arg(p.what).arg(
                         contrastRatio(p.text, p.background))));
        QVERIFY(contrastRatio(c.today, c.gridBase) >= 3.0);  // a frame, not text
        // The year's grounds apart in lightness (CIE L*, from the maths library here):
        // plain day, weekend, bridge day, holiday, each 10 further on; the bridge's mark
        // stands out of its ground.
        const auto lstar = [](const QColor& q) {
            const double y = wcagLuminance(q);
            return y > 0.008856 ? 116.0 * std::cbrt(y) - 16.0 : 903.3 * y;
        };
        const double grounds[] = {lstar(c.gridBase), lstar(c.weekend), lstar(c.bridge),
                                  lstar(c.holiday)};
        for (int i = 1; i < 4; ++i)
            QVERIFY2(std::abs(grounds[i] - grounds[i - 1]) >= 10.0 &&
                         (grounds[i] < grounds[i - 1]) == !dark,
                     qPrintable(QStringLiteral("ground %1: L* %2 after %3")
                                    .arg(i)
                                    .arg(grounds[i])
                                    .arg(grounds[i - 1])));
        QVERIFY(std::abs(lstar(c.bridgeMark) - lstar(c.bridge)) >= 20.0);
        QVERIFY(std::abs(lightness(c.holiday) - lstar(c.holiday)) < 0.5);
        QVERIFY(contrastRatio(w.okButton()->palette().color(QPalette::ButtonText), c.window) >=
                4.5);
        if (!dark) {  // the classic look, exactly
            QCOMPARE(c.dayText, QColor(Qt::black));
            QCOMPARE(c.gridBase, QColor(Qt::white));
            QCOMPARE(c.windowText, QColor(Qt::black));
            QCOMPARE(c.feast, QColor(0xc0, 0x00, 0x00));
        }
        // What is painted: the darkest or lightest pixel of a day's digits against the
        // cell's own colour (its corner), for a plain day, a Sunday and the selection.
        const QImage shot = w.grid()->grab().toImage();
        MonthGrid* g = w.grid();
        for (int d : {14, 17, 15}) {
            const QPoint cell = g->cellOfDay(d);
            const QRect r = g->cellRect(cell.x(), cell.y());
            const QColor background = shot.pixelColor(r.topLeft() + QPoint(1, 1));
            double best = 1;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    best = std::max(best, contrastRatio(shot.pixelColor(x, y), background));
            QVERIFY2(best >= 4.5, qPrintable(QStringLiteral("day %1: %2").arg(d).arg(best)));
        }
        QDir().mkpath(QStringLiteral(TAGWEISER_SCREENSHOTS));
        w.grab().save(QStringLiteral(TAGWEISER_SCREENSHOTS "/palette-%1.png")
                          .arg(QTest::currentDataTag())
                          .replace(' ', '-')
                          .remove('(')
                          .remove(')')
                          .remove(',')
                          .remove('\''));
        QApplication::setPalette(before);
    }
};

QTEST_MAIN(ColourSchemeTest)
#include "colour_scheme_test.moc"
