// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/pdf_start.hpp"

#include <QGuiApplication>
#include <QPalette>
#include <cstdio>

#include "app/qt_notes.hpp"
#include "app/stored_choices.hpp"
#include "calendar/year_plan.hpp"
#include "cli/commands.hpp"
#include "cli/output.hpp"
#include "cli/overview.hpp"
#include "platform/clock.hpp"
#include "platform/console.hpp"
#include "platform/window_system.hpp"
#include "ui/year_month.hpp"
#include "ui/year_print.hpp"

namespace tagweiser {

int writeYearPdfFile(int argc, char** argv, const cli::Request& request) {
    try {  // the page lists the holidays: as --year, only where every feast is known
        cli::checkOverviewYear(request.year, request.state);
    } catch (const DateError& e) {
        std::fprintf(stderr, "tagweiser: %s\n", e.what());
        return 1;
    }
    platform::useNoDisplay();
    keepQtNotesUnsaid();
    QGuiApplication app(argc, argv);
    YearLook look;
    look.colours = ColourScheme::paper();
    look.today = platform::today();
    const std::optional<SchoolHolidays> school =
        cli::viewedSchoolHolidays(request.state, storedChoices());
    const std::vector<LeaveDay> leave = cli::viewedLeave(request.year);
    const YearPlan plan(request.year, request.state,
                        Layers(Layer::Bridges).with(Layer::SchoolHolidays).with(Layer::Leave),
                        school ? &*school : nullptr, &leave);
    const PrintForm form{request.planner, request.a3};
    if (request.pdfPath == "-") {  // onto standard output, every write checked
        if (platform::standardOutputIsTerminal()) {
            std::fputs("tagweiser: ein PDF gehört nicht auf das Terminal (--pdf - > DATEI)\n",
                       stderr);
            return 1;
        }
        const QByteArray bytes = yearPdf(plan, look, form);
        try {
            cli::Output out(stdout);
            out.write(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
            out.finish();
        } catch (const cli::OutputError& e) {
            std::fprintf(stderr, "tagweiser: %s\n", e.what());
            return 1;
        }
        return 0;
    }
    const QString reason = writeYearPdf(QString::fromStdString(request.pdfPath), plan, look, form);
    if (reason.isEmpty()) return 0;
    std::fprintf(stderr, "tagweiser: konnte „%s“ nicht schreiben: %s\n", request.pdfPath.c_str(),
                 reason.toUtf8().constData());
    return 1;
}

}  // namespace tagweiser
