#include "ui/qt/TextTableModel.h"

#include <algorithm>

#include "ui/qt/QtText.h"

namespace kelvaro::ui {

TextTableModel::TextTableModel(const TextTable& table, int fixedColumns, QObject* parent)
    : QAbstractTableModel(parent), table_(table), fixedColumns_(fixedColumns) {
    Refresh();
}

bool TextTableModel::DecodeChangedCells() {
    bool changed = false;
    for (int row = 0; row < TextTable::kMaxRows; ++row) {
        for (int column = 0; column < TextTable::kMaxColumns; ++column) {
            const std::string& cell = table_.Cell(column, row);
            const int slot = Slot(column, row);
            if (cell == bytes_[slot]) continue;
            bytes_[slot] = cell;
            shown_[slot] = FromCp932(cell);
            changed = true;
        }
    }
    return changed;
}

bool TextTableModel::Refresh() {
    if (refreshed_ && table_.Revision() == revision_) return false;
    refreshed_ = true;
    revision_ = table_.Revision();
    const int rows = std::max(table_.RowCount() - 1, 0);
    const int columns = std::max(table_.ColumnCount() - fixedColumns_, 0);
    if (rows != rows_ || columns != columns_) {
        beginResetModel();
        DecodeChangedCells();
        rows_ = rows;
        columns_ = columns;
        endResetModel();
        return true;
    }
    if (DecodeChangedCells()) {
        if (rows_ > 0 && columns_ > 0)
            emit dataChanged(index(0, 0), index(rows_ - 1, columns_ - 1));
        if (columns_ > 0) emit headerDataChanged(Qt::Horizontal, 0, columns_ - 1);
        if (rows_ > 0) emit headerDataChanged(Qt::Vertical, 0, rows_ - 1);
    }
    return true;
}

QModelIndex TextTableModel::IndexOfCell(int column, int row) const {
    const int r = row - 1;
    const int c = column - fixedColumns_;
    if (r < 0 || r >= rows_ || c < 0 || c >= columns_) return {};
    return index(r, c);
}

const QString& TextTableModel::Shown(int column, int row) const {
    static const QString kNothing;
    if (column < 0 || column >= TextTable::kMaxColumns || row < 0 || row >= TextTable::kMaxRows)
        return kNothing;
    return shown_[Slot(column, row)];
}

int TextTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

int TextTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columns_;
}

QVariant TextTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
    return Shown(ColumnOf(index), RowOf(index));
}

QVariant TextTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Horizontal) return Shown(section + fixedColumns_, 0);
    if (fixedColumns_ == 0) return {};
    return Shown(0, section + 1);
}

Qt::ItemFlags TextTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (editable_ && editable_(ColumnOf(index), RowOf(index))) flags |= Qt::ItemIsEditable;
    return flags;
}

bool TextTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole || !store_) return false;
    std::string bytes;
    // The editor refuses what CP932 cannot hold, so this only guards.
    if (!ToCp932(value.toString(), bytes)) return false;
    store_(ColumnOf(index), RowOf(index), bytes);
    Refresh();
    return true;
}

}  // namespace kelvaro::ui
