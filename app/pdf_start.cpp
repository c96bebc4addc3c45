#include "app/pdf_start.hpp"

#include <QGuiApplication>
#include <QPalette>
#include <cstdio>

#include "calendar/year_plan.hpp"
#include "platform/clock.hpp"
#include "platform/window_system.hpp"
#include "ui/year_month.hpp"
#include "ui/year_print.hpp"

namespace tagweiser {

int writeYearPdfFile(int argc, char** argv, const cli::Request& request) {
    try {  // the page lists the holidays: as --year, only where every feast is known
        if (request.year >= kFirstBridgeYear) requireCompleteYear(request.year);
    } catch (const DateError& e) {
        std::fprintf(stderr, "tagweiser: %s\n", e.what());
        return 1;
    }
    platform::useNoDisplay();
    QGuiApplication app(argc, argv);
    YearLook look;
    look.colours = ColourScheme::paper();
    look.today = platform::today();
    const QString path = QString::fromStdString(request.pdfPath);
    const QString reason = writeYearPdf(path, YearPlan(request.year, request.state), look);
    if (reason.isEmpty()) return 0;
    std::fprintf(stderr, "tagweiser: konnte «%s» nicht schreiben: %s\n", request.pdfPath.c_str(),
                 reason.toUtf8().constData());
    return 1;
}

}  // namespace tagweiser
