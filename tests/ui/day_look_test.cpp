// SPDX-License-Identifier: GPL-3.0-or-later
// Each view draws each role of a day with the same colours: the month grid, the year
// overview and its printed page, in the light and the dark palette (paper is always
// light).  The pixels of the painted cell are read back.
#include <QApplication>
#include <QImage>
#include <QtTest>
#include <algorithm>
#include <cstdlib>

#include "calendar/year_plan.hpp"
#include "tests/support/dark_palette.hpp"
#include "tests/support/main_window_fixture.hpp"
#include "ui/day_look.hpp"
#include "ui/month_grid.hpp"
#include "ui/year_month.hpp"

using namespace tagweiser;
using tagweiser::testing::ConfigDir;
using tagweiser::testing::Window;

namespace {

DateSerial day(int y, int m, int d) {
    return encodeDate(y, m, d);
}

int distance(const QColor& a, const QColor& b) {
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                     std::abs(a.blue() - b.blue())});
}

// The pixel of the area that stands out most from the ground: the core of the text.
QColor inkOf(const QImage& image, const QRect& area, const QColor& ground) {
    QColor ink = ground;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (const QColor c = image.pixelColor(x, y);
                distance(c, ground) > distance(ink, ground))
                ink = c;
    return ink;
}

// Whether a row of the area's lowest quarter holds a run of the colour a quarter of the
// area wide: a bar, not the foot of a digit.
bool hasBar(const QImage& image, const QRect& area, const QColor& colour) {
    for (int y = area.bottom() - area.height() / 4; y <= area.bottom(); ++y) {
        int run = 0;
        for (int x = area.left(); x <= area.right(); ++x) {
            run = distance(image.pixelColor(x, y), colour) <= 24 ? run + 1 : 0;
            if (run >= area.width() / 4) return true;
        }
    }
    return false;
}

// The ground, text and bar a cell was painted with, against what its roles say.
void expectCell(const QImage& image, const QRect& cell, const DayLook& want,
                const ColourScheme& c) {
    const QColor ground = want.background.isValid() ? want.background : c.gridBase;
    QCOMPARE(image.pixelColor(cell.left() + 2, cell.top() + 2).rgb(), ground.rgb());
    const QColor text = want.text.isValid() ? want.text : c.dayText;
    const QColor ink = inkOf(image, cell.adjusted(2, 2, -2, -2), ground);
    QVERIFY2(distance(ink, text) <= 40,
             qPrintable(QStringLiteral("text %1, want %2").arg(ink.name(), text.name())));
    QCOMPARE(hasBar(image, cell.adjusted(2, 0, -2, 0), text), want.partialBar);
}

}  // namespace

class DayLookTest : public QObject {
    Q_OBJECT
  private slots:
    void eachViewDrawsEachRoleAlike_data() {
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("serial");
        QTest::addColumn<QString>("role");
        QTest::addColumn<bool>("dark");
        struct Row {
            const char *name, *state;
            DateSerial date;
            const char* role;
        };
        for (bool dark : {false, true}) {
            for (const Row& r : {
                     Row{"holiday", "BY", day(2024, 5, 9), "Holiday"},
                     Row{"partial holiday", "BY", day(2024, 8, 15), "PartialHoliday"},
                     Row{"working-day feast", "BY", day(2024, 12, 24), "WorkingFeast"},
                     Row{"Sunday", "BY", day(2024, 12, 8), "Sunday"},
                     Row{"plain day", "BY", day(2024, 12, 10), "Plain"},
                     // Without a state: Germany as a whole, as every other view.
                     Row{"holiday without a state", "", day(2024, 10, 3), "Holiday"},
                     Row{"partial holiday without a state", "", day(2024, 5, 30), "PartialHoliday"},
                     Row{"working-day feast without a state", "", day(2024, 12, 24),
                         "WorkingFeast"},
                     // Before the holidays are known: the table's feasts.
                     Row{"feast before the holidays", "", day(1980, 12, 25), "Feast"},
                     Row{"regional feast before the holidays", "", day(1980, 6, 5), "WorkingFeast"},
                 })
                QTest::newRow(qPrintable(QString::fromLatin1(r.name) + (dark ? " dark" : " light")))
                    << QString::fromLatin1(r.state) << int(r.date) << QString::fromLatin1(r.role)
                    << dark;
        }
    }
    void eachViewDrawsEachRoleAlike() {
        QFETCH(QString, state);
        QFETCH(int, serial);
        QFETCH(QString, role);
        QFETCH(bool, dark);
        const DateSerial d = serial;
        const QPalette before = QApplication::palette();
        if (dark) QApplication::setPalette(testing::darkPalette());
        const ColourScheme c = ColourScheme::from(QApplication::palette());

        // The grid of the main window, with the state of the setting.
        ConfigDir config;
        if (!state.isEmpty()) config.write("Bundesland=" + state.toLatin1() + "\n");
        Window w;
        w->setDate(d + (decodeDate(d).day < 15 ? 10 : -10));  // selected: another day
        const DayLook gridLook = w->grid()->lookOf(d);
        const std::optional<Area> chosen = areaFromCode(state.toStdString());
        const CalendarYear year(decodeDate(d).year, Scope::forPlanning(chosen));
        const DayRoles roles = dayRoles(year, year.dayIndex(d));
        QCOMPARE(gridLook.text, lookOfRoles(roles, c).text);
        QCOMPARE(gridLook.background, lookOfRoles(roles, c).background);
        const TextRole text = textRole(roles);
        const QStringList names = {"Plain",  "Holiday",      "PartialHoliday",
                                   "Sunday", "WorkingFeast", "Feast"};
        QCOMPARE(names.at(static_cast<int>(text)), role);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.w.get()));
        const QImage grid = w->grid()->grab().toImage();
        const QPoint at = w->grid()->cellOfDay(decodeDate(d).day);
        expectCell(grid, w->grid()->cellRect(at.x(), at.y()), gridLook, c);

        // The year overview and the printed page: the same year (nationwide without a
        // state), drawn by role with the screen's scheme and with paper's, a weekend on
        // its own ground.
        {
            auto plan =
                std::make_shared<const YearPlan>(decodeDate(d).year, chosen, Layer::Bridges);
            for (const ColourScheme& scheme : {c, ColourScheme::paper()}) {
                YearMonthView view(plan, decodeDate(d).month, nullptr);
                YearLook look;
                look.colours = scheme;
                view.setLook(look);
                view.resize(8 * 40, 8 * 30);
                const QImage image = view.grab().toImage();
                for (int row = 0; row < YearMonthView::kRows; ++row)
                    for (int col = 0; col < YearMonthView::kColumns; ++col)
                        if (view.dayOfCell(row, col) == d)
                            expectCell(image, view.cellRect(row, col).adjusted(1, 1, -1, -1),
                                       yearLookOfRoles(plan->roles(d), scheme), scheme);
            }
        }
        QApplication::setPalette(before);
    }

    // Today and the main window's selected day are framed in the year overview: a
    // holiday keeps its ground and its text (a fill would make it a plain blue day).
    void todayAndTheSelectedDayKeepTheirGround() {
        auto plan = std::make_shared<const YearPlan>(2027, areaFromCode("CH-GE"), Layer::Bridges);
        const DateSerial bettag = day(2027, 9, 9);  // Genfer Bettag
        QVERIFY(plan->roles(bettag).has(DayRole::Holiday));
        for (const ColourScheme& scheme :
             {ColourScheme::from(QPalette()), ColourScheme::from(testing::darkPalette())}) {
            YearMonthView view(plan, 9, nullptr);
            YearLook look;
            look.colours = scheme;
            look.today = bettag;
            look.selected = bettag;
            view.setLook(look);
            view.resize(8 * 40, 8 * 30);
            const QImage image = view.grab().toImage();
            QRect cell;
            for (int row = 0; row < YearMonthView::kRows; ++row)
                for (int col = 0; col < YearMonthView::kColumns; ++col)
                    if (view.dayOfCell(row, col) == bettag) cell = view.cellRect(row, col);
            const DayLook want = yearLookOfRoles(plan->roles(bettag), scheme);
            QCOMPARE(want.background, scheme.holiday);
            // Inside both frames, beside the digits: the holiday's ground.
            const QPoint inside(cell.left() + cell.width() / 5, cell.center().y());
            QCOMPARE(image.pixelColor(inside).rgb(), scheme.holiday.rgb());
            QVERIFY(distance(inkOf(image, cell.adjusted(8, 8, -8, -8), scheme.holiday),
                             want.text) <= 40);
            // The frames: the selection's at the edge, today's within it.
            const auto seen = [&](const QColor& colour) {
                for (int x = cell.left(); x < cell.left() + cell.width() / 5; ++x)
                    if (distance(image.pixelColor(x, cell.center().y()), colour) <= 24) return true;
                return false;
            };
            QVERIFY(seen(scheme.selection));
            QVERIFY(seen(scheme.today));
        }
    }

    // A bridge day, in the year overview and on paper.
    void aBridgeDayHasItsGround() {
        auto plan = std::make_shared<const YearPlan>(2024, areaFromCode("BY"), Layer::Bridges);
        const DateSerial friday = day(2024, 5, 10);  // after Ascension
        QVERIFY(plan->roles(friday).has(DayRole::Bridge));
        for (const ColourScheme& scheme : {ColourScheme::from(QPalette()), ColourScheme::paper(),
                                           ColourScheme::from(testing::darkPalette())}) {
            YearMonthView view(plan, 5, nullptr);
            YearLook look;
            look.colours = scheme;
            view.setLook(look);
            view.resize(8 * 40, 8 * 30);
            const QImage image = view.grab().toImage();
            const DayLook want = yearLookOfRoles(plan->roles(friday), scheme);
            QCOMPARE(want.background, scheme.bridge);
            for (int row = 0; row < YearMonthView::kRows; ++row)
                for (int col = 0; col < YearMonthView::kColumns; ++col)
                    if (view.dayOfCell(row, col) == friday)
                        expectCell(image, view.cellRect(row, col).adjusted(1, 1, -1, -1), want,
                                   scheme);
        }
    }
};

QTEST_MAIN(DayLookTest)
#include "day_look_test.moc"
