// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/day_table_accessible.hpp"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <array>

namespace tagweiser {
namespace {

// Presents a widget that is a DayTable to assistive technology as a table with cells. The factory
// gives such a widget a DayTableAccessible, which makes a DayCellAccessible for a position when it
// is first asked for and remembers its id. A cell stores just the widget and a flat index, and
// asks the table for its name, place and selection at each call, so nothing has to be refreshed
// when the month changes. Indices run through the header row first, if there is one, then through
// the days row by row; both classes must keep to that order.
constexpr int kMostCells = DayTable::kColumns * 7;  // a header row and six weeks

const DayTable* tableOf(const QPointer<QWidget>& widget) {
    // The QPointer turns null when the widget is destroyed, so a cell that outlives it gets null
    // here instead of a dangling pointer. The methods that use the result test it first.
    return widget ? dynamic_cast<const DayTable*>(widget.data()) : nullptr;
}

// One cell: a weekday's name or a day position.
class DayCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
  public:
    DayCellAccessible(QWidget* widget, int index) : widget_(widget), index_(index) {}

    bool isValid() const override { return tableOf(widget_) != nullptr; }
    // A cell is no QObject; parent() leads to the widget it belongs to.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return widget_ ? widget_->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        return widget_ ? QAccessible::queryAccessibleInterface(widget_) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text t) const override {
        const DayTable* table = tableOf(widget_);
        // Names are the one kind of text a cell has. An empty name also tells state() that there
        // is nothing to select at this position.
        if (table == nullptr || t != QAccessible::Name) return {};
        if (isHeader()) return table->columnName(column());
        return table->dayCellName(row(), column());
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        const DayTable* table = tableOf(widget_);
        if (table == nullptr) return {};
        const QRect r =
            isHeader() ? table->headerCellRect(column()) : table->dayCellRect(row(), column());
        // The table gives rectangles in the widget's coordinates, while accessibility clients
        // expect screen coordinates.
        return {widget_->mapToGlobal(r.topLeft()), r.size()};
    }
    QAccessible::Role role() const override {
        return isHeader() ? QAccessible::ColumnHeader : QAccessible::Cell;
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        const DayTable* table = tableOf(widget_);
        if (table == nullptr) {
            s.invalid = true;
            return s;
        }
        if (!widget_->isVisible()) s.invisible = true;
        // Only a table of selectable days has cells to select.
        if (isHeader() || !table->selectedCell() || text(QAccessible::Name).isEmpty()) return s;
        s.selectable = true;
        s.focusable = true;
        if (isSelected()) {
            s.selected = true;
            // The keyboard focus stays with the widget; the selected cell reports it on the
            // widget's behalf, matching focusChild() of the table.
            s.focused = widget_->hasFocus();
        }
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        // A header cell does not offer the cell interface, so clients see it by its role alone.
        if (type == QAccessible::TableCellInterface && !isHeader())
            return static_cast<QAccessibleTableCellInterface*>(this);
        return nullptr;
    }

    bool isSelected() const override {
        const DayTable* table = tableOf(widget_);
        const auto selected = table != nullptr ? table->selectedCell() : std::nullopt;
        // selectedCell() holds the column in x and the row in y.
        return !isHeader() && selected && *selected == QPoint(column(), row());
    }
    QList<QAccessibleInterface*> columnHeaderCells() const override {
        const DayTable* table = tableOf(widget_);
        QAccessibleInterface* parentTable = parent();
        if (table == nullptr || parentTable == nullptr || !table->hasHeaderCells()) return {};
        // The header cells come first in the index order, so a column's number is also the child
        // index of its header.
        return {parentTable->child(column())};
    }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column(); }
    int rowIndex() const override { return row(); }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

  private:
    // The index of the first day: one row further on when the table has a header. Without a
    // header, or once the widget is gone, it is 0 and no cell counts as a header.
    int firstDayIndex() const {
        const DayTable* table = tableOf(widget_);
        return table != nullptr && table->hasHeaderCells() ? DayTable::kColumns : 0;
    }
    bool isHeader() const { return index_ < firstDayIndex(); }
    // The header takes one full row, so the remainder is the column for headers and days alike:
    // with a header, index 2 is the name of column 2 and index kColumns + 2 is the first day under
    // it.
    int column() const { return index_ % DayTable::kColumns; }
    // The row of days, -1 for the header.
    int row() const { return (index_ - firstDayIndex()) / DayTable::kColumns; }

    QPointer<QWidget> widget_;
    int index_;
};

// The interface of the whole table. What it does not override, such as the widget's state and
// geometry, comes from QAccessibleWidget.
class DayTableAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
  public:
    explicit DayTableAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Table) {}
    // A copy would hold the same ids, and both destructors would delete the same cells.
    DayTableAccessible(const DayTableAccessible&) = delete;
    DayTableAccessible& operator=(const DayTableAccessible&) = delete;
    ~DayTableAccessible() override {
        // The cells end with their table; an id of 0 marks one that was never made.
        for (const QAccessible::Id id : ids_)
            if (id != 0) QAccessible::deleteAccessibleInterface(id);
    }

    // The index just past the last row of days equals the number of cells, header included.
    int childCount() const override { return dayCellIndex(table(), table().dayRows(), 0); }
    // Made when first asked for and registered with Qt, which then owns it: the same
    // object answers every time.
    QAccessibleInterface* child(int index) const override {
        // The last test guards ids_, whose size is fixed, should a table report more rows than it
        // has room for.
        if (index < 0 || index >= childCount() || index >= kMostCells) return nullptr;
        QAccessible::Id& id = ids_[static_cast<std::size_t>(index)];
        if (id == 0)
            id = QAccessible::registerAccessibleInterface(new DayCellAccessible(widget(), index));
        return QAccessible::accessibleInterface(id);
    }
    int indexOfChild(const QAccessibleInterface* cell) const override {
        // Looks only at cells already made; an interface that is not among them gives -1.
        for (std::size_t i = 0; i < ids_.size(); ++i)
            if (ids_[i] != 0 && QAccessible::accessibleInterface(ids_[i]) == cell)
                return static_cast<int>(i);
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // The point arrives in screen coordinates, the table's rectangles are in the widget's. A
        // point in no cell gives null.
        const QPoint p = widget()->mapFromGlobal(QPoint(x, y));
        for (int column = 0; column < DayTable::kColumns; ++column) {
            if (table().hasHeaderCells() && table().headerCellRect(column).contains(p))
                return child(column);
            for (int row = 0; row < table().dayRows(); ++row)
                if (table().dayCellRect(row, column).contains(p))
                    return child(dayCellIndex(table(), row, column));
        }
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        const auto selected = table().selectedCell();
        if (!selected || !widget()->hasFocus()) return nullptr;
        return child(dayCellIndex(table(), selected->y(), selected->x()));
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessibleInterface* cellAt(int row, int column) const override {
        // Without the column test, column kColumns would silently name the first cell of the next
        // row.
        if (row < 0 || row >= table().dayRows() || column < 0 || column >= DayTable::kColumns)
            return nullptr;
        return child(dayCellIndex(table(), row, column));
    }
    // At most one day is selected, so the count is 0 or 1 and selectedCells() returns a list of
    // the same length.
    int selectedCellCount() const override { return table().selectedCell() ? 1 : 0; }
    QList<QAccessibleInterface*> selectedCells() const override {
        const auto selected = table().selectedCell();
        if (!selected) return {};
        return {child(dayCellIndex(table(), selected->y(), selected->x()))};
    }
    QString columnDescription(int column) const override { return table().columnName(column); }
    QString rowDescription(int row) const override { return table().rowName(row); }
    int columnCount() const override { return DayTable::kColumns; }
    int rowCount() const override { return table().dayRows(); }
    // No caption, summary or row names; rows and columns are not selected as a whole.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

  private:
    const DayTable& table() const { return *dynamic_cast<const DayTable*>(widget()); }
    // Indexed like the children, 0 where none has been made yet. Mutable because child() is const
    // in Qt's interface but fills it on demand.
    mutable std::array<QAccessible::Id, kMostCells> ids_{};
};

QAccessibleInterface* factory(const QString&, QObject* object) {
    // Null tells Qt that this factory does not serve the object. The widget test makes the
    // static_cast below valid, and table() dereferences the same DayTable cast without a test of
    // its own, so both checks must stay.
    if (!object->isWidgetType() || dynamic_cast<DayTable*>(object) == nullptr) return nullptr;
    return new DayTableAccessible(static_cast<QWidget*>(object));
}

}  // namespace

void installDayTableAccessibility() {
    // The static's initialiser runs once, so calling this function again does not install the
    // factory a second time.
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    (void)installed;
}

}  // namespace tagweiser
