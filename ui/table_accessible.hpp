// SPDX-License-Identifier: GPL-3.0-or-later
// The part of Qt's table interface that a read-only grid of days answers alike: no
// caption, summary or row names, and rows and columns are not selected as a whole.
#pragma once

#include <QAccessible>
#include <array>
#include <cstddef>

namespace tagweiser {

class DayTableInterface : public QAccessibleTableInterface {
  public:
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QString rowDescription(int) const override { return {}; }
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
};

// A table's cells, made when first asked for and registered with Qt, which then owns
// them: the same object answers every time.  They go with the table.
template <std::size_t Cells>
class AccessibleCells {
  public:
    AccessibleCells() = default;
    AccessibleCells(const AccessibleCells&) = delete;
    AccessibleCells& operator=(const AccessibleCells&) = delete;
    ~AccessibleCells() {
        for (QAccessible::Id id : ids_)
            if (id != 0) QAccessible::deleteAccessibleInterface(id);
    }
    // The cell at index, made by make(index) the first time; nullptr outside the table.
    template <typename Make>
    QAccessibleInterface* at(int index, Make make) const {
        if (index < 0 || static_cast<std::size_t>(index) >= Cells) return nullptr;
        QAccessible::Id& id = ids_[static_cast<std::size_t>(index)];
        if (id == 0) id = QAccessible::registerAccessibleInterface(make(index));
        return QAccessible::accessibleInterface(id);
    }
    // The index of a cell made so far; -1 for any other interface.
    int indexOf(const QAccessibleInterface* cell) const {
        for (std::size_t i = 0; i < Cells; ++i) {
            const QAccessible::Id id = ids_[i];
            if (id != 0 && QAccessible::accessibleInterface(id) == cell) return static_cast<int>(i);
        }
        return -1;
    }

  private:
    mutable std::array<QAccessible::Id, Cells> ids_{};
};

}  // namespace tagweiser
