// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/month_grid_accessible.hpp"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>
#include <memory>

#include "ui/month_grid.hpp"
#include "ui/table_accessible.hpp"

namespace tagweiser {
namespace {

constexpr int kCells = MonthGrid::kColumns * MonthGrid::kRows;

QAccessibleInterface* gridInterface(MonthGrid* grid) {
    return QAccessible::queryAccessibleInterface(grid);
}

// One cell: a column header (row 0) or a day position of the body.
class CellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
  public:
    CellAccessible(MonthGrid* grid, int column, int row)
        : grid_(grid), column_(column), row_(row) {}

    bool isValid() const override { return !grid_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return grid_ ? grid_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return grid_ ? gridInterface(grid_) : nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text t) const override {
        if (!grid_ || t != QAccessible::Name) return {};
        if (isHeader()) return grid_->headerName(column_);
        const int day = dayNumber();
        return day == 0 ? QString() : grid_->spokenName(grid_->serialOfDay(day));
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        if (!grid_) return {};
        const QRect r = grid_->cellRect(column_, row_);
        return {grid_->mapToGlobal(r.topLeft()), r.size()};
    }
    QAccessible::Role role() const override {
        return isHeader() ? QAccessible::ColumnHeader : QAccessible::Cell;
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!grid_) {
            s.invalid = true;
            return s;
        }
        if (!grid_->isVisible()) s.invisible = true;
        if (isHeader() || dayNumber() == 0) return s;  // nothing to select there
        s.selectable = true;
        s.focusable = true;
        if (isSelected()) {
            s.selected = true;
            s.focused = grid_->hasFocus();
        }
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableCellInterface && !isHeader())
            return static_cast<QAccessibleTableCellInterface*>(this);
        return nullptr;
    }

    // As a cell of the table: the body's rows count from 0.
    bool isSelected() const override { return grid_ && dayNumber() == grid_->selectedDay(); }
    QList<QAccessibleInterface*> columnHeaderCells() const override {
        QAccessibleInterface* table = grid_ ? gridInterface(grid_) : nullptr;
        if (table == nullptr) return {};
        return {table->child(accessibleChildIndex(column_, 0))};
    }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_ - 1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return grid_ ? gridInterface(grid_) : nullptr; }

  private:
    bool isHeader() const { return row_ == 0; }
    // The day in this cell, 0 when it is empty.
    int dayNumber() const {
        const int day = grid_->dayOfCell(column_, row_);
        return day >= 1 && day <= grid_->monthLength() ? day : 0;
    }

    QPointer<MonthGrid> grid_;
    int column_, row_;
};

class MonthGridAccessible : public QAccessibleWidget, public DayTableInterface {
  public:
    explicit MonthGridAccessible(MonthGrid* grid) : QAccessibleWidget(grid, QAccessible::Table) {}

    int childCount() const override { return kCells; }
    QAccessibleInterface* child(int index) const override {
        return cells_.at(index, [this](int i) {
            return new CellAccessible(grid(), i % MonthGrid::kColumns, i / MonthGrid::kColumns);
        });
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return cells_.indexOf(child);
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint p = grid()->mapFromGlobal(QPoint(x, y));
        for (int row = 0; row < MonthGrid::kRows; ++row)
            for (int column = 0; column < MonthGrid::kColumns; ++column)
                if (grid()->cellRect(column, row).contains(p))
                    return child(accessibleChildIndex(column, row));
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        return grid()->hasFocus() ? child(grid()->selectedChildIndex()) : nullptr;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The table: six week rows below the header.
    QAccessibleInterface* cellAt(int row, int column) const override {
        if (row < 0 || row >= MonthGrid::kRows - 1 || column < 0 || column >= MonthGrid::kColumns)
            return nullptr;
        return child(accessibleChildIndex(column, row + 1));
    }
    int selectedCellCount() const override { return 1; }
    QList<QAccessibleInterface*> selectedCells() const override {
        return {child(grid()->selectedChildIndex())};
    }
    QString columnDescription(int column) const override { return grid()->headerName(column); }
    // With Monday first each row is a week: «Kalenderwoche 13».
    QString rowDescription(int row) const override {
        const int week = grid()->weekOfRow(row + 1);
        return week == 0 ? QString() : QStringLiteral("Kalenderwoche %1").arg(week);
    }
    int columnCount() const override { return MonthGrid::kColumns; }
    int rowCount() const override { return MonthGrid::kRows - 1; }

  private:
    MonthGrid* grid() const { return static_cast<MonthGrid*>(widget()); }
    AccessibleCells<kCells> cells_;
};

QAccessibleInterface* factory(const QString& className, QObject* object) {
    if (className == QLatin1String("tagweiser::MonthGrid") && object->isWidgetType())
        return new MonthGridAccessible(static_cast<MonthGrid*>(object));
    return nullptr;
}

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

void installMonthGridAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    (void)installed;
}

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
