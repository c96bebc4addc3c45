// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is given: the month grid as a table of named day cells, the
// names of the controls, and the events raised when the selected day moves.  The
// events are recorded through Qt's accessibility update hook; the same tree over a
// real AT-SPI bus is checked by atspi_e2e.sh.
#include <QAccessible>
#include <QDate>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "tests/support/recording_tray_backend.hpp"
#include "ui/main_window.hpp"
#include "ui/month_grid.hpp"
#include "ui/text_label.hpp"

using namespace tagweiser;
using tagweiser::testing::RecordingTrayBackend;

namespace {

struct Recorded {
    QAccessible::Event type;
    QObject* object;
    int child;
    QString name;  // of what the event is about, when it was raised
};
QList<Recorded> recorded;

void record(QAccessibleEvent* e) {
    QAccessibleInterface* about = e->accessibleInterface();
    recorded.append({e->type(), e->object(), e->child(),
                     about != nullptr ? about->text(QAccessible::Name) : QString()});
}

// Row (in the table, below the header) and column of a day, from Qt's own calendar.
QPoint tableCellOf(const QDate& d) {
    const int firstColumn = QDate(d.year(), d.month(), 1).dayOfWeek() % 7;  // Sunday first
    const int index = firstColumn + d.day() - 1;
    return {index % 7, index / 7};
}

DateSerial serialOf(const QDate& d) {
    return encodeDate(d.year(), d.month(), d.day());
}

QAccessibleInterface* cellAt(MonthGrid* grid, const QDate& d) {
    const QPoint c = tableCellOf(d);
    return QAccessible::queryAccessibleInterface(grid)->tableInterface()->cellAt(c.y(), c.x());
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT
    QTemporaryDir config_;
    std::unique_ptr<MainWindow> w_;
    QStringList trayCalls_;

    MonthGrid* grid() const { return w_->grid(); }
    QAccessibleInterface* table() const { return QAccessible::queryAccessibleInterface(grid()); }

  private slots:
    void initTestCase() {
        qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
        // Active once the bridge has found the accessibility bus; from then on events go
        // to the hook instead of the bus.
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000);
        QAccessible::installUpdateHandler(record);
    }

    void init() {
        platform::setTodayOverride(encodeDate(2024, 3, 31));
        w_ = std::make_unique<MainWindow>(LocaleData::german(), loadSettings(),
                                          std::make_unique<RecordingTrayBackend>(&trayCalls_));
        w_->show();
        QVERIFY(QTest::qWaitForWindowActive(w_.get()));
        grid()->setFocus();
        QTRY_VERIFY(grid()->hasFocus());
        recorded.clear();
    }
    void cleanup() { w_.reset(); }

    void tableShape() {
        QAccessibleInterface* t = table();
        QCOMPARE(t->role(), QAccessible::Table);
        QCOMPARE(t->text(QAccessible::Name), QStringLiteral("März 2024"));
        QAccessibleTableInterface* ti = t->tableInterface();
        QVERIFY(ti != nullptr);
        QCOMPARE(ti->rowCount(), 6);
        QCOMPARE(ti->columnCount(), 7);
        const QStringList days = {"Sonntag",    "Montag",  "Dienstag", "Mittwoch",
                                  "Donnerstag", "Freitag", "Samstag"};
        for (int column = 0; column < 7; ++column) {
            QAccessibleTableCellInterface* cell = ti->cellAt(2, column)->tableCellInterface();
            QCOMPARE(cell->columnIndex(), column);
            QCOMPARE(cell->rowIndex(), 2);
            const QList<QAccessibleInterface*> headers = cell->columnHeaderCells();
            QCOMPARE(headers.size(), 1);
            QCOMPARE(headers.front()->role(), QAccessible::ColumnHeader);
            QCOMPARE(headers.front()->text(QAccessible::Name), days[column]);
        }
        // Every child is found again by its index and at its place on the screen.
        QCOMPARE(t->childCount(), 49);
        for (int i = 0; i < t->childCount(); ++i) {
            QAccessibleInterface* child = t->child(i);
            QCOMPARE(t->indexOfChild(child), i);
            QCOMPARE(child->parent(), t);
            QCOMPARE(t->childAt(child->rect().center().x(), child->rect().center().y()), child);
        }
    }

    void cellNames_data() {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QString>("name");
        QTest::newRow("Easter Sunday")
            << QDate(2024, 3, 31)
            << "Sonntag, 31. März 2024, Ostersonntag (Feiertag in Brandenburg und Hessen)";
        QTest::newRow("Good Friday")
            << QDate(2024, 3, 29) << "Freitag, 29. März 2024, Karfreitag (Feiertag)";
        QTest::newRow("plain day") << QDate(2024, 3, 12) << "Dienstag, 12. März 2024";
        QTest::newRow("a feast some states keep")
            << QDate(2024, 5, 30)
            << "Donnerstag, 30. Mai 2024, Fronleichnam (Feiertag in Baden-Württemberg, Bayern, "
               "Hessen, Nordrhein-Westfalen, Rheinland-Pfalz, im Saarland, in Sachsen und "
               "Thüringen)";
        QTest::newRow("a feast that is a working day")
            << QDate(2024, 12, 24) << "Dienstag, 24. Dezember 2024, Heiligabend";
        QTest::newRow("first of a month on a Sunday")
            << QDate(2024, 9, 1) << "Sonntag, 1. September 2024";
        QTest::newRow("last of a leap February")
            << QDate(2024, 2, 29) << "Donnerstag, 29. Februar 2024";
        QTest::newRow("Christmas 1582")
            << QDate(1582, 12, 25) << "Samstag, 25. Dezember 1582, 1.Weihnachtstag";
        QTest::newRow("year 1") << QDate(1, 1, 1) << "Montag, 1. Januar 0001, Neujahr";
    }
    void cellNames() {
        QFETCH(QDate, day);
        QFETCH(QString, name);
        w_->setDate(serialOf(day));
        QAccessibleInterface* cell = cellAt(grid(), day);
        QCOMPARE(cell->role(), QAccessible::Cell);
        QCOMPARE(cell->text(QAccessible::Name), name);
        QVERIFY(cell->state().selected);
        QVERIFY(cell->state().focused);
        QVERIFY(cell->tableCellInterface()->isSelected());
        const QList<QAccessibleInterface*> selected = table()->tableInterface()->selectedCells();
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.front(), cell);
        // The other days are selectable but not selected; empty cells are neither and
        // have no name.
        for (int row = 0; row < 6; ++row) {
            for (int column = 0; column < 7; ++column) {
                QAccessibleInterface* other = table()->tableInterface()->cellAt(row, column);
                if (other == cell) continue;
                const QDate shown =
                    day.addDays(7 * (row - tableCellOf(day).y()) + column - tableCellOf(day).x());
                const bool inMonth = shown.month() == day.month();
                QCOMPARE(other->state().selectable, inMonth);
                QVERIFY(!other->state().selected);
                QVERIFY(!other->state().focused);
                QCOMPARE(other->text(QAccessible::Name).isEmpty(), !inMonth);
            }
        }
    }

    void controlNames() {
        QCOMPARE(QAccessible::queryAccessibleInterface(w_->previousMonthButton())
                     ->text(QAccessible::Name),
                 QStringLiteral("Vorheriger Monat"));
        QCOMPARE(
            QAccessible::queryAccessibleInterface(w_->nextMonthButton())->text(QAccessible::Name),
            QStringLiteral("Nächster Monat"));
        QCOMPARE(QAccessible::queryAccessibleInterface(w_->okButton())->text(QAccessible::Name),
                 QStringLiteral("OK, Datum kopieren und beenden"));
        // «KW:» and the number are one text, «Kalenderwoche 13»; it follows the date.
        QAccessibleInterface* week = QAccessible::queryAccessibleInterface(w_->weekNumberLabel());
        QCOMPARE(week->text(QAccessible::Name), QStringLiteral("Kalenderwoche 13"));
        QVERIFY(QAccessible::queryAccessibleInterface(w_->weekLabel())->state().invisible);
        QTest::keyClick(grid(), Qt::Key_Right);
        QCOMPARE(week->text(QAccessible::Name), QStringLiteral("Kalenderwoche 14"));
    }

    // Every way of moving the selection tells the screen reader once: one focus event
    // on the new cell, named as the new day, one selection event; the month's name and
    // the week follow.
    void eventsPerMove_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::newRow("Left") << "Left" << QDate(2024, 3, 31) << QDate(2024, 3, 30);
        QTest::newRow("Right into April") << "Right" << QDate(2024, 3, 31) << QDate(2024, 4, 1);
        QTest::newRow("Up") << "Up" << QDate(2024, 3, 31) << QDate(2024, 3, 24);
        QTest::newRow("Ctrl+Down in the month")
            << "Ctrl+Down" << QDate(2024, 3, 12) << QDate(2024, 3, 19);
        QTest::newRow("Page Down") << "PageDown" << QDate(2024, 3, 31) << QDate(2024, 4, 30);
        QTest::newRow("Page Up") << "PageUp" << QDate(2024, 3, 31) << QDate(2024, 2, 29);
        QTest::newRow("keypad 5") << "Keypad5" << QDate(2023, 7, 4) << QDate(2024, 3, 31);
        QTest::newRow("previous month button")
            << "PreviousButton" << QDate(2024, 1, 15) << QDate(2023, 12, 15);
        QTest::newRow("next month button")
            << "NextButton" << QDate(2024, 3, 31) << QDate(2024, 4, 30);
        QTest::newRow("mouse") << "Mouse" << QDate(2024, 3, 31) << QDate(2024, 3, 5);
    }
    void eventsPerMove() {
        QFETCH(QString, how);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        w_->setDate(serialOf(from));
        recorded.clear();
        if (how == "Left") QTest::keyClick(grid(), Qt::Key_Left);
        if (how == "Right") QTest::keyClick(grid(), Qt::Key_Right);
        if (how == "Up") QTest::keyClick(grid(), Qt::Key_Up);
        if (how == "Ctrl+Down") QTest::keyClick(grid(), Qt::Key_Down, Qt::ControlModifier);
        if (how == "PageDown") QTest::keyClick(grid(), Qt::Key_PageDown);
        if (how == "PageUp") QTest::keyClick(grid(), Qt::Key_PageUp);
        if (how == "Keypad5") QTest::keyClick(grid(), Qt::Key_5, Qt::KeypadModifier);
        if (how == "PreviousButton") QTest::mouseClick(w_->previousMonthButton(), Qt::LeftButton);
        if (how == "NextButton") QTest::mouseClick(w_->nextMonthButton(), Qt::LeftButton);
        if (how == "Mouse") {
            const QPoint c = tableCellOf(to);
            QTest::mouseClick(grid(), Qt::LeftButton, {},
                              grid()->cellRect(c.x(), c.y() + 1).center());
        }
        QCOMPARE(grid()->date(), serialOf(to));

        const QString name = cellAt(grid(), to)->text(QAccessible::Name);
        const int index = table()->indexOfChild(cellAt(grid(), to));
        int focus = 0, selection = 0;
        for (const Recorded& r : recorded) {
            if (r.object != grid()) continue;
            if (r.type == QAccessible::Focus && r.child >= 0) {
                ++focus;
                QCOMPARE(r.child, index);
                QCOMPARE(r.name, name);
            }
            if (r.type == QAccessible::Selection) {
                ++selection;
                QCOMPARE(r.child, index);
            }
        }
        QCOMPARE(focus, 1);
        QCOMPARE(selection, 1);

        const bool otherMonth = to.month() != from.month();
        const auto gridRenamed =
            std::count_if(recorded.begin(), recorded.end(), [this](const Recorded& r) {
                return r.object == grid() && r.type == QAccessible::NameChanged && r.child < 0;
            });
        QCOMPARE(gridRenamed, otherMonth ? 1 : 0);
        QCOMPARE(table()->text(QAccessible::Name),
                 QLocale(QLocale::German).toString(to, "MMMM yyyy"));
    }

    // With the focus on OK a move still selects the new cell but does not take the
    // focus away from the button.
    void noFocusEventElsewhere() {
        w_->okButton()->setFocus();
        QTRY_VERIFY(w_->okButton()->hasFocus());
        recorded.clear();
        QTest::keyClick(w_->okButton(), Qt::Key_PageDown);
        QCOMPARE(grid()->date(), encodeDate(2024, 4, 30));
        for (const Recorded& r : recorded)
            QVERIFY(!(r.type == QAccessible::Focus && r.object == grid()));
        QVERIFY(cellAt(grid(), QDate(2024, 4, 30))->state().selected);
        QVERIFY(!cellAt(grid(), QDate(2024, 4, 30))->state().focused);
    }

    // Coming into the grid (Tab from OK) focuses the selected cell.
    void focusIntoGrid() {
        w_->okButton()->setFocus();
        QTRY_VERIFY(w_->okButton()->hasFocus());
        recorded.clear();
        grid()->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(grid()->hasFocus());
        const int index = table()->indexOfChild(cellAt(grid(), QDate(2024, 3, 31)));
        QVERIFY(std::any_of(recorded.begin(), recorded.end(), [&](const Recorded& r) {
            return r.type == QAccessible::Focus && r.object == grid() && r.child == index &&
                   r.name == QStringLiteral(
                                 "Sonntag, 31. März 2024, Ostersonntag (Feiertag in Brandenburg "
                                 "und Hessen)");
        }));
        QCOMPARE(table()->focusChild(), cellAt(grid(), QDate(2024, 3, 31)));
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
