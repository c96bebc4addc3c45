// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/year_list.hpp"

#include <QScrollBar>
#include <algorithm>

#include "calendar/plan_text.hpp"
#include "date/civil_date.hpp"
#include "platform/qt_text.hpp"

namespace tagweiser {

YearList::YearList(QWidget* parent) : QListWidget(parent) {
    setAccessibleName(QStringLiteral("Liste des Jahres"));
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::TabFocus);
    setWordWrap(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
}

void YearList::setPlan(const YearPlan& plan) {
    clear();
    const int year = plan.year();
    for (const PlanList& list :
         planLists(plan, encodeDate(year, 1, 1), encodeDate(year, 12, 31), Wording::Short)) {
        auto* heading = new QListWidgetItem(toQString(list.heading), this);
        QFont bold = font();
        bold.setBold(true);
        heading->setFont(bold);
        heading->setFlags(Qt::ItemIsEnabled);
        for (const std::string& line : list.lines) {
            auto* item = new QListWidgetItem(toQString(line), this);
            item->setFlags(Qt::ItemIsEnabled);
        }
    }
    updateGeometry();  // as wide as its new lines
}

QSize YearList::sizeHint() const {
    // As wide as its longest line (the window caps it, see YearOverview).
    int widest = 0;
    for (int i = 0; i < count(); ++i)
        widest = std::max(widest, fontMetrics().horizontalAdvance(item(i)->text()));
    const int frame = 2 * frameWidth() + verticalScrollBar()->sizeHint().width() + 12;
    return {std::max(widest + frame, 16 * fontMetrics().averageCharWidth()),
            QListWidget::sizeHint().height()};
}

}  // namespace tagweiser
