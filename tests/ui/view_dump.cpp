// SPDX-License-Identifier: GPL-3.0-or-later
// What the windows show of each day, for the test that compares every view with the
// command line:
//
//     view_dump AREA FIRST LAST       (AREA "-" for none)
//
// prints one line per day of the years FIRST..LAST: the date, the mark the main
// window's grid gives it (from the look it paints: «Feiertag», «teilweise», «rot» for red
// text, «Werktagsfest», or nothing), the grid's tooltip, what the year window says of
// the day aloud, and «Schulferien» where the grid draws the school holidays' band.  The
// main window reads the area from its setting, as a user's does, and the year window
// gets the school holidays from it.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

#include "calendar/year_plan.hpp"
#include "date/iso8601.hpp"
#include "tests/support/recording_tray_backend.hpp"
#include "ui/main_window.hpp"
#include "ui/month_grid.hpp"
#include "ui/year_month.hpp"

using namespace tagweiser;

namespace {

const char* markOf(const DayLook& look, const ColourScheme& c) {
    if (look.background == c.holiday) return "Feiertag";
    if (look.partialBar) return "teilweise";
    if (look.text == c.feast) return "rot";
    if (look.text == c.workingFeast) return "Werktagsfest";
    return "";
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 4) {
        std::fputs("view_dump AREA FIRST LAST\n", stderr);
        return 2;
    }
    const std::string code = argv[1];
    const std::optional<Area> area = code == "-" ? std::nullopt : areaFromCode(code);
    if (code != "-" && !area) return 2;
    const int first = std::atoi(argv[2]), last = std::atoi(argv[3]);

    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QDir(config.path()).mkpath(QStringLiteral("Brennholt"));
    if (area) {
        QFile f(config.path() + QStringLiteral("/Brennholt/Tagweiser.conf"));
        if (!f.open(QIODevice::WriteOnly)) return 1;
        f.write("Bundesland=" + QByteArray::fromStdString(code) + "\n");
    }
    QStringList trayCalls;
    MainWindow window(LocaleData::german(), loadSettings(),
                      std::make_unique<testing::RecordingTrayBackend>(&trayCalls, true));
    const ColourScheme& colours = window.colours();
    std::string out;
    for (int year = first; year <= last; ++year) {
        auto plan = std::make_shared<const YearPlan>(
            year, area, Layers(Layer::Bridges).with(Layer::SchoolHolidays),
            window.schoolHolidays().get());
        YearMonthView yearMonth(plan, 1, nullptr);
        const DateSerial jan1 = encodeDate(year, 1, 1);
        for (DateSerial d = jan1; d < jan1 + plan->days().dayCount(); ++d) {
            const DayLook look = window.grid()->lookOf(d);
            out += isoDate(d);
            out += '\t';
            out += markOf(look, colours);
            out += '\t';
            out += look.toolTip.toStdString();
            out += '\t';
            out += yearMonth.spokenName(d).toStdString();
            out += '\t';
            if (look.schoolBand) out += "Schulferien";
            out += '\n';
        }
        std::fwrite(out.data(), 1, out.size(), stdout);
        out.clear();
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
