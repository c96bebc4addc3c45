// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/year_legend.hpp"

#include <QPainter>

namespace tagweiser {

YearLegend::YearLegend(QWidget* parent) : QWidget(parent) {
    setAccessibleName(
        QStringLiteral("Legende: Feiertag, teilweise Feiertag, Wochenende, Brückentag, "
                       "Brückentag mit wenig Gewinn, heute"));
    setMinimumHeight(fontMetrics().height() * 3 / 2);
}

void YearLegend::setLook(const YearLook& look) {
    look_ = look;
    update();
}

void YearLegend::paintEvent(QPaintEvent*) {
    QPainter p(this);
    paintYearLegend(p, QRectF(1, 1, width() - 2, height() - 2), look_, true);
}

}  // namespace tagweiser
