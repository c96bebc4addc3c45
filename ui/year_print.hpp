// SPDX-License-Identifier: GPL-3.0-or-later
// The year overview as one A4 landscape page: the title with year and state, the twelve
// months, the legend and the list of holidays and bridge days.  Text stays text, so the
// PDF can be searched and copied from.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "calendar/year_plan.hpp"

class QPagedPaintDevice;
class QPainter;
class QRectF;

namespace tagweiser {

struct YearLook;

// «Jahr 2027 — Bayern», «Jahr 2027 — bundesweit»; after 2199 «… (Feiertage nur bis
// 2199)».
QString yearTitle(int year, std::optional<Area> state);

// The look of a page from the screen's: nothing of the moment (today, the selected
// day, the keys' day), and the school holidays and leave the plan draws.
YearLook paperLook(const YearLook& screen, const YearPlan& plan);

// The pixels of type of points at unit device units per point, rounded up: the
// smallest type stays at its size.
int pointPixels(qreal points, qreal unit);

// The head of a printed page: the title and, right of it or under it where the line is
// too short, the legend, in points of unit device units.  Returns where the page's
// content starts.
qreal paintPageHead(QPainter& p, qreal width, const YearPlan& plan, const YearLook& look,
                    qreal unit);

// Paints the page into the device's page rectangle (in its own units).
void paintYearPage(QPagedPaintDevice& device, const YearPlan& plan, const YearLook& look);

// Which page, on which paper.
struct PrintForm {
    bool planner = false;  // the wall planner instead of the overview
    bool a3 = false;       // A3 instead of A4, landscape either way
};

// The page as a PDF document.
QByteArray yearPdf(const YearPlan& plan, const YearLook& look, PrintForm form = {});

// Writes the page as a PDF, completely or not at all (platform::replaceFile).  Returns
// an empty string, or the German reason it failed (the file at path is then as it was).
QString writeYearPdf(const QString& path, const YearPlan& plan, const YearLook& look,
                     PrintForm form = {});

}  // namespace tagweiser
