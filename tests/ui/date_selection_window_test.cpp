#include <cmath>

#include <qdrawutil.h>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include "platform/font_setup.hpp"
#include "tests/support/error_box_catcher.hpp"
#include "tests/support/repaint_check.hpp"
#include "ui/classic_style.hpp"
#include "ui/colour_scheme.hpp"
#include "ui/date_selection_window.hpp"
#include "ui/icons.hpp"
#include "ui/month_grid.hpp"
#include "ui/shade_panel.hpp"
#include "ui/text_label.hpp"

using namespace tagweiser;
using tagweiser::testing::ErrorBoxCatcher;
using tagweiser::testing::screenDiffersFromWholePaint;

Q_DECLARE_METATYPE(Qt::Key)
Q_DECLARE_METATYPE(Qt::KeyboardModifiers)

namespace {

DateSerial day(int y, int m, int d) {
    return encodeDate(y, m, d);
}

// Records the keys that travel on to the window: neither the window's key map nor the
// focused control took them.
class KeyRecorder : public QObject {
  public:
    explicit KeyRecorder(QObject* window) : window_(window) {}
    int keys = 0;
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched != window_ || e->type() != QEvent::KeyPress) return false;
        const int key = static_cast<QKeyEvent*>(e)->key();
        // QTest presses the modifier keys on their own first; they are not counted.
        if (key != Qt::Key_Shift && key != Qt::Key_Control && key != Qt::Key_Alt &&
            key != Qt::Key_Meta)
            ++keys;
        return false;
    }

  private:
    QObject* window_;
};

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

}  // namespace

class DateSelectionWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { setTodayOverride(day(2024, 5, 17)); }

    void opensOnTodayWithItsWeek() {
        DateSelectionWindow w(LocaleData::german());
        QCOMPARE(w.date(), day(2024, 5, 17));
        QCOMPARE(w.titleLabel()->text(), QStringLiteral("Mai 2024"));
        QCOMPARE(w.weekNumberLabel()->text(), QStringLiteral("20"));
        QCOMPARE(w.windowTitle(), QStringLiteral("Datum auswählen"));
    }

    void keys_data() {
        QTest::addColumn<DateSerial>("start");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("mods");
        QTest::addColumn<bool>("focusOnOk");
        QTest::addColumn<DateSerial>("expected");
        QTest::addColumn<bool>("handled");  // the key went no further than the focused control
        const auto none = Qt::KeyboardModifiers(Qt::NoModifier);
        const auto shift = Qt::KeyboardModifiers(Qt::ShiftModifier);
        const auto ctrl = Qt::KeyboardModifiers(Qt::ControlModifier);
        const auto keypad = Qt::KeyboardModifiers(Qt::KeypadModifier);
        QTest::newRow("right into the new year")
            << day(2024, 12, 31) << Qt::Key_Right << none << false << day(2025, 1, 1) << true;
        QTest::newRow("left into the old year")
            << day(2025, 1, 1) << Qt::Key_Left << none << false << day(2024, 12, 31) << true;
        QTest::newRow("up across a month")
            << day(2024, 3, 3) << Qt::Key_Up << none << false << day(2024, 2, 25) << true;
        QTest::newRow("down across a year")
            << day(2024, 12, 28) << Qt::Key_Down << none << false << day(2025, 1, 4) << true;
        QTest::newRow("page down clamps in a leap year")
            << day(2024, 1, 31) << Qt::Key_PageDown << none << false << day(2024, 2, 29) << true;
        QTest::newRow("page down clamps in a common year")
            << day(2025, 1, 31) << Qt::Key_PageDown << none << false << day(2025, 2, 28) << true;
        QTest::newRow("page down 31 May")
            << day(2024, 5, 31) << Qt::Key_PageDown << none << false << day(2024, 6, 30) << true;
        QTest::newRow("page up clamps")
            << day(2024, 3, 31) << Qt::Key_PageUp << none << false << day(2024, 2, 29) << true;
        QTest::newRow("page up across a year")
            << day(2024, 1, 15) << Qt::Key_PageUp << none << false << day(2023, 12, 15) << true;
        QTest::newRow("page down across a year")
            << day(2024, 12, 15) << Qt::Key_PageDown << none << false << day(2025, 1, 15) << true;
        QTest::newRow("page up with OK focused")
            << day(2024, 3, 31) << Qt::Key_PageUp << none << true << day(2024, 2, 29) << true;
        QTest::newRow("keypad 5 goes to today")
            << day(2020, 6, 6) << Qt::Key_5 << keypad << false << day(2024, 5, 17) << false;
        QTest::newRow("keypad 5 without Num Lock")
            << day(2020, 6, 6) << Qt::Key_Clear << keypad << false << day(2024, 5, 17) << false;
        QTest::newRow("main 5 does nothing")
            << day(2020, 6, 6) << Qt::Key_5 << none << false << day(2020, 6, 6) << false;
        QTest::newRow("shift+left stays in the month")
            << day(2024, 3, 10) << Qt::Key_Left << shift << false << day(2024, 3, 9) << true;
        QTest::newRow("grid stops at the 1st")
            << day(2024, 3, 1) << Qt::Key_Left << shift << false << day(2024, 3, 1) << true;
        QTest::newRow("grid stops at the last")
            << day(2024, 3, 31) << Qt::Key_Right << ctrl << false << day(2024, 3, 31) << true;
        QTest::newRow("grid stops below the month")
            << day(2024, 3, 28) << Qt::Key_Down << shift << false << day(2024, 3, 28) << true;
        QTest::newRow("grid moves a week inside")
            << day(2024, 3, 20) << Qt::Key_Up << shift << false << day(2024, 3, 13) << true;
        QTest::newRow("ctrl+page down does nothing")
            << day(2024, 3, 20) << Qt::Key_PageDown << ctrl << false << day(2024, 3, 20) << false;
        QTest::newRow("arrow on OK is not the grid's")
            << day(2024, 3, 20) << Qt::Key_Right << none << true << day(2024, 3, 20) << true;
        QTest::newRow("ctrl+c is passed on")
            << day(2024, 3, 20) << Qt::Key_C << ctrl << false << day(2024, 3, 20) << false;
    }

    void keys() {
        QFETCH(DateSerial, start);
        QFETCH(Qt::Key, key);
        QFETCH(Qt::KeyboardModifiers, mods);
        QFETCH(bool, focusOnOk);
        QFETCH(DateSerial, expected);
        QFETCH(bool, handled);
        DateSelectionWindow w(LocaleData::german());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.setDate(start);
        QWidget* target = focusOnOk ? static_cast<QWidget*>(w.okButton()) : w.grid();
        target->setFocus();
        QCOMPARE(w.focusWidget(), target);
        KeyRecorder recorder(&w);
        w.installEventFilter(&recorder);
        QTest::keyClick(target, key, mods);
        QCOMPARE(w.date(), expected);
        QCOMPARE(recorder.keys == 0, handled);
    }

    // Keys repaint only what changes (two cells, a changed label); the parts must add
    // up to the whole window.
    void partialRepaintsAddUpToTheWholeWindow() {
        DateSelectionWindow w(LocaleData::german());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.setDate(day(2024, 12, 27));
        w.grid()->setFocus();
        QTest::qWait(50);
        const std::pair<Qt::Key, int> steps[] = {
            {Qt::Key_Right, 9},    {Qt::Key_Down, 3}, {Qt::Key_Left, 40}, {Qt::Key_Up, 2},
            {Qt::Key_PageDown, 1}, {Qt::Key_Home, 1}, {Qt::Key_End, 1},   {Qt::Key_PageUp, 2}};
        for (const auto& [key, times] : steps) {
            for (int i = 0; i < times; ++i) QTest::keyClick(w.grid(), key);
            QTest::qWait(20);  // the repaint comes from the event loop
            const QString diff = screenDiffersFromWholePaint(w);
            QVERIFY2(diff.isEmpty(), qPrintable(QStringLiteral("after %1 × key %2, on day %3: %4")
                                                    .arg(times)
                                                    .arg(key)
                                                    .arg(w.date())
                                                    .arg(diff)));
        }
    }

    // Qt's Wayland backend gives keypad keys without the keypad flag; their keysym
    // (KP_5 with Num Lock on, KP_Begin with it off) still makes them keypad 5.  A 5 or
    // Clear from elsewhere is not.
    void keypadFiveByKeysym_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<quint32>("keysym");
        QTest::addColumn<bool>("today");
#ifdef _WIN32
        // Windows' virtual keys: VK_NUMPAD5, VK_CLEAR, '5', VK_OEM_CLEAR.
        QTest::newRow("KP_5") << int(Qt::Key_5) << quint32(0x65) << true;
        QTest::newRow("KP_Begin") << int(Qt::Key_Clear) << quint32(0x0c) << true;
        QTest::newRow("the digit 5") << int(Qt::Key_5) << quint32(0x35) << false;
        QTest::newRow("Clear") << int(Qt::Key_Clear) << quint32(0xfe) << false;
#else
        QTest::newRow("KP_5") << int(Qt::Key_5) << quint32(0xffb5) << true;
        QTest::newRow("KP_Begin") << int(Qt::Key_Clear) << quint32(0xff9d) << true;
        QTest::newRow("the digit 5") << int(Qt::Key_5) << quint32(0x35) << false;
        QTest::newRow("Clear") << int(Qt::Key_Clear) << quint32(0xff0b) << false;
#endif
    }
    void keypadFiveByKeysym() {
        QFETCH(int, key);
        QFETCH(quint32, keysym);
        QFETCH(bool, today);
        DateSelectionWindow w(LocaleData::german());
        w.setDate(day(2020, 6, 6));
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, 0, keysym, 0);
        QApplication::sendEvent(w.grid(), &press);
        QCOMPARE(w.date(), today ? day(2024, 5, 17) : day(2020, 6, 6));
    }

    void titleAndWeekFollowTheYear() {
        DateSelectionWindow w(LocaleData::german());
        w.setDate(day(2024, 12, 31));
        QCOMPARE(w.titleLabel()->text(), QStringLiteral("Dezember 2024"));
        QCOMPARE(w.weekNumberLabel()->text(), QStringLiteral("1"));
        QTest::keyClick(w.grid(), Qt::Key_Right);
        QCOMPARE(w.titleLabel()->text(), QStringLiteral("Januar 2025"));
        QCOMPARE(w.weekNumberLabel()->text(), QStringLiteral("1"));
        w.setDate(day(2021, 1, 3));
        QCOMPARE(w.weekNumberLabel()->text(), QStringLiteral("53"));
    }

    void ctrlCCopiesTheLongDateAndNothingElseDoes() {
        DateSelectionWindow w(LocaleData::german());
        w.setDate(day(1995, 2, 6));
        QClipboard* cb = QGuiApplication::clipboard();
        cb->setText(QStringLiteral("vorher"));
        for (auto mods : {Qt::ControlModifier | Qt::ShiftModifier, Qt::AltModifier | Qt::NoModifier,
                          Qt::ControlModifier | Qt::AltModifier}) {
            QTest::keyClick(w.grid(), Qt::Key_C, mods);
            QCOMPARE(cb->text(), QStringLiteral("vorher"));
        }
        QTest::keyClick(w.grid(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(cb->text(), QStringLiteral("Montag, 6. Februar 1995"));
        cb->setText(QStringLiteral("vorher"));
        QTest::keyClick(w.okButton(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(cb->text(), QStringLiteral("Montag, 6. Februar 1995"));
    }

    void arrowButtonsMoveByMonth() {
        DateSelectionWindow w(LocaleData::german());
        w.setDate(day(2024, 1, 31));
        QTest::mouseClick(w.nextMonthButton(), Qt::LeftButton);
        QCOMPARE(w.date(), day(2024, 2, 29));
        QTest::mouseClick(w.previousMonthButton(), Qt::LeftButton);
        QTest::mouseClick(w.previousMonthButton(), Qt::LeftButton);
        QCOMPARE(w.date(), day(2023, 12, 29));
    }

    void mouseSelectsDaysOnlyAndReportsRealChanges() {
        DateSelectionWindow w(LocaleData::german());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.setDate(day(2024, 3, 10));  // March 2024 starts on a Friday
        MonthGrid* g = w.grid();
        QCOMPARE(g->cellOfDay(1), QPoint(5, 1));
        QSignalSpy changes(g, &MonthGrid::changed);
        QTest::mouseClick(g, Qt::LeftButton, {}, g->cellRect(0, 1).center());  // empty cell
        QTest::mouseClick(g, Qt::LeftButton, {}, g->cellRect(3, 0).center());  // header
        QTest::mouseClick(g, Qt::LeftButton, {}, g->cellRect(3, 6).center());  // after the 31st
        QCOMPARE(changes.count(), 0);
        QCOMPARE(w.date(), day(2024, 3, 10));
        const QPoint c10 = g->cellOfDay(10);
        QTest::mouseClick(g, Qt::LeftButton, {}, g->cellRect(c10.x(), c10.y()).center());
        QCOMPARE(changes.count(), 0);  // the same day: no change event
        const QPoint c1 = g->cellOfDay(1);
        QTest::mouseClick(g, Qt::LeftButton, {}, g->cellRect(c1.x(), c1.y()).center());
        QCOMPARE(changes.count(), 1);
        QCOMPARE(w.date(), day(2024, 3, 1));
        QCOMPARE(w.titleLabel()->text(), QStringLiteral("März 2024"));
        w.setDate(day(2024, 3, 1));  // from the program: always an event
        QCOMPARE(changes.count(), 2);

        QSignalSpy doubles(g, &MonthGrid::doubleClicked);
        const QPoint c20 = g->cellOfDay(20);
        QTest::mouseDClick(g, Qt::LeftButton, {}, g->cellRect(c20.x(), c20.y()).center());
        QCOMPARE(doubles.count(), 1);
        QCOMPARE(w.date(), day(2024, 3, 20));
        QTest::mouseDClick(g, Qt::LeftButton, {}, g->cellRect(0, 1).center());
        QCOMPARE(doubles.count(), 1);
    }

    void cellSizesFollowTheGridSize() {
        DateSelectionWindow w(LocaleData::german());
        MonthGrid* g = w.grid();
        QCOMPARE(g->columnWidth(), (318 - 4 - 6) / 7);
        QCOMPARE(g->rowHeight(), (120 - 4 - 6) / 7);
        g->resize(354, 151);
        QCOMPARE(g->columnWidth(), (354 - 4 - 6) / 7);
        QCOMPARE(g->rowHeight(), (151 - 4 - 6) / 7);
    }

    void rangeEdgesShowTheEncodeErrorAndKeepTheDate_data() {
        QTest::addColumn<DateSerial>("start");
        QTest::addColumn<Qt::Key>("key");
        QTest::newRow("after 9999") << day(9999, 12, 31) << Qt::Key_Right;
        QTest::newRow("week after 9999") << day(9999, 12, 28) << Qt::Key_Down;
        QTest::newRow("month after 9999") << day(9999, 12, 1) << Qt::Key_PageDown;
        QTest::newRow("before year 1") << day(1, 1, 1) << Qt::Key_Left;
        QTest::newRow("week before year 1") << day(1, 1, 5) << Qt::Key_Up;
        QTest::newRow("month before year 1") << day(1, 1, 15) << Qt::Key_PageUp;
    }

    void rangeEdgesShowTheEncodeErrorAndKeepTheDate() {
        QFETCH(DateSerial, start);
        QFETCH(Qt::Key, key);
        DateSelectionWindow w(LocaleData::german());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.setDate(start);
        ErrorBoxCatcher box;
        QTest::keyClick(w.grid(), key);
        QTRY_COMPARE(box.text, QStringLiteral("Ungültiges Argument zum Codieren des Datums"));
        QCOMPARE(w.date(), start);
    }

    void escapeDoesNotCloseThisWindow() {
        DateSelectionWindow w(LocaleData::german());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::keyClick(w.grid(), Qt::Key_Escape);
        QVERIFY(w.isVisible());
        QTest::keyClick(w.grid(), Qt::Key_Return);  // presses OK
        QVERIFY(!w.isVisible());
        QCOMPARE(w.result(), int(QDialog::Accepted));
    }

    void everyTextIsReadableOnLightAndDarkPalettes_data() {
        QTest::addColumn<QPalette>("palette");
        QTest::addColumn<bool>("dark");
        QTest::newRow("light (Qt's own)") << QPalette() << false;
        // A dark scheme as KDE's Breeze Dark and Adwaita dark give it.
        QTest::newRow("dark") << schemePalette(0x31363b, 0x1b1e20, 0xfcfcfc, 0xfcfcfc, 0x3daee9,
                                               0xfcfcfc)
                              << true;
        // A dim palette whose own text colours are too weak.
        QTest::newRow("dim, weak text")
            << schemePalette(0x404040, 0x303030, 0x707070, 0x686868, 0x9090ff, 0xffffff) << true;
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

    // WCAG 2's contrast ratio, worked out here with the maths library, for every 8-bit
    // value of each channel against black and white, and its published reference points.
    void contrastRatioIsWcags() {
        const auto linear = [](int v) {
            const double c = v / 255.0;
            return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        const double weights[] = {0.2126, 0.7152, 0.0722};
        for (int channel = 0; channel < 3; ++channel) {
            for (int v = 0; v < 256; ++v) {
                const QColor c(channel == 0 ? v : 0, channel == 1 ? v : 0, channel == 2 ? v : 0);
                const double l = weights[channel] * linear(v);
                QVERIFY(qAbs(contrastRatio(c, Qt::black) - (l + 0.05) / 0.05) < 1e-9);
                QVERIFY(qAbs(contrastRatio(Qt::white, c) - 1.05 / (l + 0.05)) < 1e-9);
            }
        }
        QCOMPARE(qRound(contrastRatio(Qt::black, Qt::white) * 100), 2100);
        QCOMPARE(qRound(contrastRatio(QColor(0x76, 0x76, 0x76), Qt::white) * 100), 454);
        QCOMPARE(qRound(contrastRatio(Qt::white, QColor(0x77, 0x77, 0x77)) * 100), 448);
        QCOMPARE(contrastRatio(QColor(0x12, 0x34, 0x56), QColor(0x12, 0x34, 0x56)), 1.0);
    }

    void everyTextIsReadableOnLightAndDarkPalettes() {
        QFETCH(QPalette, palette);
        QFETCH(bool, dark);
        const QPalette before = QApplication::palette();
        QApplication::setPalette(palette);
        DateSelectionWindow w(LocaleData::german(), day(2024, 3, 15));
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
                     {"regional", c.regional, c.gridBase},
                     {"selected", c.selectedText, c.selection},
                     {"public holiday", c.holidayText, c.holiday}};
        for (const auto& p : pairs)
            QVERIFY2(contrastRatio(p.text, p.background) >= 4.5,
                     qPrintable(QStringLiteral("%1: %2").arg(p.what).arg(
                         contrastRatio(p.text, p.background))));
        QVERIFY(contrastRatio(c.today, c.gridBase) >= 3.0);  // a frame, not text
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

    void coloursFollowAPaletteChangeWhileRunning() {
        const QPalette before = QApplication::palette();
        DateSelectionWindow w(LocaleData::german(), day(2024, 3, 15));
        QVERIFY(!w.colours().dark);
        QApplication::setPalette(
            schemePalette(0x202020, 0x101010, 0xfcfcfc, 0xfcfcfc, 0x3daee9, 0xfcfcfc));
        QTRY_VERIFY(w.colours().dark);
        QCOMPARE(w.grid()->colours().gridBase, w.colours().gridBase);
        QCOMPARE(w.palette().color(QPalette::WindowText), w.colours().windowText);
        QApplication::setPalette(before);
        QTRY_VERIFY(!w.colours().dark);
    }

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

    void contrastRatios() {
        QCOMPARE(contrastRatio(Qt::black, Qt::white), 21.0);
        QCOMPARE(contrastRatio(Qt::white, Qt::white), 1.0);
        QVERIFY(qAbs(contrastRatio(QColor(0xc0, 0, 0), Qt::white) - 6.48) < 0.01);
        const QColor weak(0x77, 0x77, 0x77);
        QVERIFY(contrastRatio(readableOn(weak, Qt::white), Qt::white) >= 4.5);
        QVERIFY(contrastRatio(readableOn(weak, Qt::black), Qt::black) >= 4.5);
        QCOMPARE(readableOn(Qt::black, Qt::white), QColor(Qt::black));
    }

    void aTextLineKeepsItsWordsAcrossManyTexts() {
        // Thousands of different words make the word cache grow and clear; every text
        // painted on the way must still be whole (under the sanitizers: no stale words).
        TextLabel line;
        line.setFont(classicFont(11, false));
        line.setText(QStringLiteral("Freitag, 15. März 2024"));
        const QSize first = line.sizeHint();
        for (int i = 0; i < 3000; ++i) {
            line.setText(QStringLiteral("Tag %1, %2. März").arg(i).arg(i % 31));
            if (i % 97 == 0) {
                line.resize(line.sizeHint());
                QVERIFY(!line.grab().isNull());
            }
        }
        line.setText(QStringLiteral("Freitag, 15. März 2024"));
        QCOMPARE(line.sizeHint(), first);
        QCOMPARE(line.text(), QStringLiteral("Freitag, 15. März 2024"));
        QVERIFY(!line.grab().isNull());
    }

    void layoutMatchesTheTable() {
        DateSelectionWindow w(LocaleData::german());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.size(), QSize(362, 244));
        QCOMPARE(w.minimumSize(), w.maximumSize());
        QCOMPARE(w.bevelRect(), QRect(8, 8, 345, 185));
        QCOMPARE(w.titleLabel()->geometry(), QRect(46, 18, 171, 23));
        QCOMPARE(w.weekLabel()->geometry(), QRect(264, 16, 42, 20));
        QCOMPARE(w.weekNumberLabel()->geometry(), QRect(304, 16, 30, 20));
        QCOMPARE(w.previousMonthButton()->geometry(), QRect(22, 16, 20, 20));
        QCOMPARE(w.nextMonthButton()->geometry(), QRect(232, 16, 20, 20));
        QCOMPARE(w.grid()->geometry(), QRect(22, 65, 318, 120));
        QCOMPARE(w.okButton()->geometry(), QRect(136, 200, 89, 33));
        QCOMPARE(w.weekLabel()->text(), QStringLiteral("KW:"));
        QCOMPARE(w.titleLabel()->alignment(), Qt::AlignCenter);
        QCOMPARE(w.titleLabel()->font().pixelSize(), 16);
        QVERIFY(w.titleLabel()->font().bold());
        QVERIFY(w.weekLabel()->font().italic() && w.weekLabel()->font().bold());
        QCOMPARE(w.grid()->font().pixelSize(), 12);
        QCOMPARE(w.okButton()->font().pixelSize(), 12);
        QCOMPARE(w.font().pixelSize(), 11);
        QVERIFY(w.okButton()->isDefault());
        // The OK glyph is the program's own, there from the start.
        QVERIFY(!w.okButton()->icon().isNull());
        QCOMPARE(w.okButton()->iconSize(), QSize(16, 16));
        QCOMPARE(w.okButton()->icon().pixmap(16, 16).toImage(), okGlyph().toImage());
        QCOMPARE(w.previousMonthButton()->iconSize(), QSize(13, 13));
        QCOMPARE(w.focusWidget(), static_cast<QWidget*>(w.grid()));
        QCOMPARE(w.grid()->nextInFocusChain(), static_cast<QWidget*>(w.okButton()));
        QVERIFY(!(w.windowFlags() & Qt::WindowMinimizeButtonHint));
    }
};

QTEST_MAIN(DateSelectionWindowTest)
#include "date_selection_window_test.moc"
