// SPDX-License-Identifier: GPL-3.0-or-later
// The year window's list beside the months, as on a printed planner: the year's
// holidays, partial holidays, bridges and the spans of the other layers («Do 06.05.
// Christi Himmelfahrt», «Fr 07.05. · 1 Urlaubstag → 4 freie Tage»), under their
// headings.
#pragma once

#include <QListWidget>

#include "calendar/year_plan.hpp"

namespace tagweiser {

class YearList : public QListWidget {
    Q_OBJECT
  public:
    explicit YearList(QWidget* parent);
    void setPlan(const YearPlan& plan);
    QSize sizeHint() const override;
};

}  // namespace tagweiser
