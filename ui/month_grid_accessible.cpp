// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/month_grid_accessible.hpp"

#include <QAccessible>

#include "ui/month_grid.hpp"

namespace tagweiser {
namespace {

constexpr int kCells = MonthGrid::kColumns * MonthGrid::kRows;

void send(MonthGrid* grid, QAccessible::Event type, int index) {
    QAccessibleEvent event(grid, type);
    event.setChild(index);
    QAccessible::updateAccessibility(&event);
}

// The bridge reports one state per event.
void sendStates(MonthGrid* grid, int index) {
    QAccessible::State selected;
    selected.selected = true;
    QAccessibleStateChangeEvent selectedChange(grid, selected);
    selectedChange.setChild(index);
    QAccessible::updateAccessibility(&selectedChange);
}

}  // namespace

void announceSelection(MonthGrid* grid, int oldIndex, int newIndex, bool monthChanged) {
    if (!QAccessible::isActive()) return;
    if (monthChanged) {
        for (int i = MonthGrid::kColumns; i < kCells; ++i) send(grid, QAccessible::NameChanged, i);
    }
    if (oldIndex != newIndex) {
        sendStates(grid, oldIndex);
        sendStates(grid, newIndex);
    }
    send(grid, QAccessible::Selection, newIndex);
    if (grid->hasFocus()) send(grid, QAccessible::Focus, newIndex);
}

void announceFocus(MonthGrid* grid, int index) {
    if (QAccessible::isActive()) send(grid, QAccessible::Focus, index);
}

}  // namespace tagweiser
