// SPDX-License-Identifier: GPL-3.0-or-later
// The year window's legend above the months: a sample cell of each mark, drawn as the
// days are.
#pragma once

#include <QWidget>

#include "ui/year_month.hpp"

namespace tagweiser {

class YearLegend : public QWidget {
    Q_OBJECT
  public:
    explicit YearLegend(QWidget* parent);
    void setLook(const YearLook& look);

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    void nameEntries();  // what a screen reader hears: the entries' texts
    YearLook look_;
};

}  // namespace tagweiser
