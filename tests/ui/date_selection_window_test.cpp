// SPDX-License-Identifier: GPL-3.0-or-later
// The month window: its layout, its key map, copying, the title and week, the range
// edges, and repaints that add up.
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "tests/support/dark_palette.hpp"
#include "tests/support/error_box_catcher.hpp"
#include "tests/support/repaint_check.hpp"
#include "ui/classic_style.hpp"
#include "ui/date_selection_window.hpp"
#include "ui/go_to_field.hpp"
#include "ui/icons.hpp"
#include "ui/month_grid.hpp"
#include "ui/text_label.hpp"

using namespace tagweiser;
using tagweiser::testing::darkPalette;
using tagweiser::testing::deliverRepaints;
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

}  // namespace

class DateSelectionWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { platform::setTodayOverride(day(2024, 5, 17)); }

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
        QTest::newRow("shift+page up: a year back from 29 February")
            << day(2024, 2, 29) << Qt::Key_PageUp << shift << false << day(2023, 2, 28) << true;
        QTest::newRow("shift+page down: a year on from 29 February")
            << day(2024, 2, 29) << Qt::Key_PageDown << shift << false << day(2025, 2, 28) << true;
        QTest::newRow("shift+page down keeps the day")
            << day(2026, 12, 30) << Qt::Key_PageDown << shift << true << day(2027, 12, 30) << true;
        QTest::newRow("home: the week's Sunday, across the year")
            << day(2027, 1, 1) << Qt::Key_Home << none << false << day(2026, 12, 27) << true;
        QTest::newRow("end: the week's Saturday, across the year")
            << day(2026, 12, 30) << Qt::Key_End << none << false << day(2027, 1, 2) << true;
        QTest::newRow("home on a Sunday stays")
            << day(2026, 12, 27) << Qt::Key_Home << none << true << day(2026, 12, 27) << true;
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
        deliverRepaints(w);
        const std::pair<Qt::Key, int> steps[] = {
            {Qt::Key_Right, 9},    {Qt::Key_Down, 3}, {Qt::Key_Left, 40}, {Qt::Key_Up, 2},
            {Qt::Key_PageDown, 1}, {Qt::Key_Home, 1}, {Qt::Key_End, 1},   {Qt::Key_PageUp, 2}};
        for (const auto& [key, times] : steps) {
            for (int i = 0; i < times; ++i) QTest::keyClick(w.grid(), key);
            deliverRepaints(w);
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

    // Ctrl+G, or a click on the title, opens the field; Enter jumps and closes it,
    // a text it cannot read keeps it open with the message, Escape closes only it.
    // The reader's own reason, whole: on the date line in bold when it fits, else
    // in regular type on that line or wrapped under it; inside the window either way.
    void goToFieldSaysWhy_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("said");
        QTest::newRow("no known form") << "Quatsch"
                                       << "Unbekanntes Datum";
        QTest::newRow("no such week") << "KW 53/2027"
                                      << "2027 hat keine KW 53";
        QTest::newRow("no such day")
            << "31.02.2027"
            << "Den 31.02.2027 gibt es nicht (der Februar 2027 hat 28 Tage)";
        QTest::newRow("Easter out of range")
            << "Fronleichnam 1400"
            << "Fronleichnam 1400: Ostern wird nur für die Jahre 1582 bis 2199 berechnet";
        QTest::newRow("past the calendar")
            << "+9999999"
            << "Der Tag liegt außerhalb des Kalenders (01.01.0001 bis 31.12.9999)";
    }

    void goToFieldSaysWhy() {
        QFETCH(QString, typed);
        QFETCH(QString, said);
        DateSelectionWindow w(LocaleData::german());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.openGoToField();
        GoToField* field = w.goToField();
        QTest::keyClicks(field->edit(), typed);
        QTest::keyClick(field->edit(), Qt::Key_Return);
        QLabel* message = field->message();
        QVERIFY(message->isVisible());
        QCOMPARE(message->text(), said);
        QCOMPARE(field->edit()->accessibleDescription(), said);
        QVERIFY(w.rect().contains(message->geometry()));
        const QFontMetrics metrics(message->font());
        if (message->wordWrap()) {
            QVERIFY(message->heightForWidth(message->width()) <= message->height());
            for (const QString& word : said.split(QLatin1Char(' ')))
                QVERIFY2(metrics.horizontalAdvance(word) <= message->width(), qPrintable(word));
        } else {
            QVERIFY(metrics.horizontalAdvance(said) <= message->width());
        }
        QTest::keyClick(field->edit(), Qt::Key_Backspace);
        QVERIFY(!message->isVisible());
    }

    void goToField_data() {
        QTest::addColumn<bool>("byClick");
        QTest::newRow("ctrl+g") << false;
        QTest::newRow("click on the title") << true;
    }

    void goToField() {
        QFETCH(bool, byClick);
        DateSelectionWindow w(LocaleData::german());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.setDate(day(2026, 12, 30));
        if (byClick)
            QTest::mouseClick(w.titleLabel(), Qt::LeftButton);
        else
            QTest::keyClick(w.grid(), Qt::Key_G, Qt::ControlModifier);
        GoToField* field = w.goToField();
        QVERIFY(field != nullptr && field->isVisible());
        QCOMPARE(field->edit()->accessibleName(), QStringLiteral("Gehe zu Datum"));
        QTRY_COMPARE(w.focusWidget(), field->edit());
        QCOMPARE(w.size(), QSize(362, 244));

        QTest::keyClicks(field->edit(), QStringLiteral("Quatsch"));
        QTest::keyClick(field->edit(), Qt::Key_Return);
        QCOMPARE(w.date(), day(2026, 12, 30));
        QVERIFY(field->isVisible() && field->message()->isVisible());
        QCOMPARE(field->message()->text(), QStringLiteral("Unbekanntes Datum"));
        QCOMPARE(field->edit()->accessibleDescription(), QStringLiteral("Unbekanntes Datum"));
        QVERIFY(w.isVisible());  // Enter was the field's, not OK

        field->edit()->clear();
        QTest::keyClicks(field->edit(), QStringLiteral("Buß- und Bettag 2031"));
        QVERIFY(!field->message()->isVisible());  // typing takes the message away
        QTest::keyClick(field->edit(), Qt::Key_Return);
        QCOMPARE(w.date(), day(2031, 11, 19));
        QVERIFY(!field->isVisible());
        QCOMPARE(w.focusWidget(), static_cast<QWidget*>(w.grid()));
        QCOMPARE(w.titleLabel()->text(), QStringLiteral("November 2031"));

        w.openGoToField();
        QVERIFY(field->edit()->text().isEmpty());
        QTest::keyClicks(field->edit(), QStringLiteral("KW 13"));
        QTest::keyClick(field->edit(), Qt::Key_Escape);
        QVERIFY(!field->isVisible());
        QVERIFY(w.isVisible());
        QCOMPARE(w.date(), day(2031, 11, 19));
        // What was typed is not kept: the field's undo history goes with it, so a
        // window that runs all day does not grow with every use.
        QVERIFY(field->edit()->text().isEmpty());
        QVERIFY(!field->edit()->isUndoAvailable());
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

    void coloursFollowAPaletteChangeWhileRunning() {
        const QPalette before = QApplication::palette();
        DateSelectionWindow w(LocaleData::german(), day(2024, 3, 15));
        QVERIFY(!w.colours().dark);
        QApplication::setPalette(darkPalette());
        QTRY_VERIFY(w.colours().dark);
        QCOMPARE(w.grid()->colours().gridBase, w.colours().gridBase);
        QCOMPARE(w.palette().color(QPalette::WindowText), w.colours().windowText);
        QApplication::setPalette(before);
        QTRY_VERIFY(!w.colours().dark);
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
