// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/year_legend.hpp"

#include <QPainter>
#include <QStringList>

namespace tagweiser {

YearLegend::YearLegend(QWidget* parent) : QWidget(parent) {
    nameEntries();
    setMinimumHeight(fontMetrics().height() * 3 / 2);
}

void YearLegend::nameEntries() {
    QStringList texts;
    for (const LegendEntry& e : legendEntries(true, look_.schoolHolidays, look_.leave))
        texts << e.text;
    setAccessibleName(QStringLiteral("Legende: ") + texts.join(QStringLiteral(", ")));
}

void YearLegend::setLook(const YearLook& look) {
    look_ = look;
    nameEntries();
    update();
}

void YearLegend::paintEvent(QPaintEvent*) {
    QPainter p(this);
    paintYearLegend(p, QRectF(1, 1, width() - 2, height() - 2), look_, true);
}

}  // namespace tagweiser
