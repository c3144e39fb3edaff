#pragma once

// A TextTable shown by a Qt table view. Row 0 and the first `fixedColumns`
// columns are the grid's fixed cells: they go to the header views, so they are
// never selected. Cells keep the table's (column, row) addresses; the model's
// indexes are offset by the fixed cells. The table belongs to a model: typed
// text goes to it through the store given with SetEditable.

#include <QAbstractTableModel>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "game/TextTable.h"

namespace kelvaro::ui {

class TextTableModel : public QAbstractTableModel {
public:
    TextTableModel(const TextTable& table, int fixedColumns, QObject* parent = nullptr);

    // Takes in what changed in the table; false, and nothing done, when its
    // revision is the one last taken in.
    bool Refresh();

    // Which cells take typed text, and where it goes; none unless set.
    void SetEditable(std::function<bool(int column, int row)> editable,
                     std::function<void(int column, int row, std::string_view text)> store) {
        editable_ = std::move(editable);
        store_ = std::move(store);
    }

    QModelIndex IndexOfCell(int column, int row) const;  // invalid for fixed or hidden cells
    int ColumnOf(const QModelIndex& index) const { return index.column() + fixedColumns_; }
    int RowOf(const QModelIndex& index) const { return index.row() + 1; }
    int FixedColumns() const { return fixedColumns_; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

private:
    static constexpr int kCells = TextTable::kMaxColumns * TextTable::kMaxRows;
    static int Slot(int column, int row) { return row * TextTable::kMaxColumns + column; }
    const QString& Shown(int column, int row) const;
    // Decodes the cells whose bytes changed; true when any did.
    bool DecodeChangedCells();

    const TextTable& table_;
    const int fixedColumns_;
    uint64_t revision_ = 0;
    bool refreshed_ = false;
    int rows_ = 0;
    int columns_ = 0;
    std::function<bool(int column, int row)> editable_;
    std::function<void(int column, int row, std::string_view text)> store_;
    std::array<std::string, kCells> bytes_;
    std::array<QString, kCells> shown_;
};

}  // namespace kelvaro::ui
