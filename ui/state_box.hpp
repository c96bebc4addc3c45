// SPDX-License-Identifier: GPL-3.0-or-later
// The choice of Bundesland, Land or Kanton: «keiner», then per country a heading, the
// whole country and its states by name, each choice carrying its code.  Typing a part
// of a name or a code («zür», «ZH», «AT-2», «Kärnten») offers the matching choices;
// what matches none goes back to the chosen one.  The list shows a screenful at most.
#pragma once

#include <QComboBox>
#include <QSortFilterProxyModel>
#include <optional>

#include "calendar/area.hpp"

namespace tagweiser {

class StateBox : public QComboBox {
    Q_OBJECT
  public:
    explicit StateBox(QWidget* parent);

    std::optional<Area> area() const;
    void setArea(std::optional<Area> area);

  protected:
    void changeEvent(QEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    // Enter in the offered list takes its picked row, or with none what was typed (the
    // entry of that name, or the only one offered), and goes on to the dialog as it
    // does without the list.
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    void fill();
    // The headings in the list's text colour (they cannot be chosen, yet must read).
    void colourHeadings();
    // The entry named by what was typed, or else the only one offered; else back to
    // the chosen entry's text.
    void settle();
    QSortFilterProxyModel* matches_ = nullptr;
};

}  // namespace tagweiser
