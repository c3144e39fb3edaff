/*
 * Stores the cell texts and table state; each setter first compares with what is stored, so
 * writing an equal value leaves the revision alone and causes no redraw.
 */
#include "game/TextTable.h"

#include <algorithm>

namespace kelvaro {

namespace {
// Cell returns a reference, so a position outside needs a string that outlives the call.
const std::string kEmpty;
}

const std::string& TextTable::Cell(int column, int row) const {
    if (!Inside(column, row)) return kEmpty;
    // Row by row, ten cells each: column 3 of row 2 is index 23.
    return cells_[row * kMaxColumns + column];
}

void TextTable::SetCell(int column, int row, std::string_view text) {
    if (!Inside(column, row)) return;
    std::string& cell = cells_[row * kMaxColumns + column];
    if (cell == text) return;
    cell.assign(text);
    ++revision_;
}

void TextTable::ClearRow(int row) {
    for (int column = 0; column < kMaxColumns; ++column) SetCell(column, row, {});
}

void TextTable::SetColumnCount(int count) {
    count = std::clamp(count, 0, kMaxColumns);
    if (count == columnCount_) return;
    columnCount_ = count;
    ++revision_;
}

void TextTable::SetRowCount(int count) {
    count = std::clamp(count, 0, kMaxRows);
    if (count == rowCount_) return;
    rowCount_ = count;
    ++revision_;
}

// Stored unclamped, unlike the sizes; Cell and SetCell check the position themselves.
void TextTable::SetCurrentCell(int column, int row) {
    if (column == currentColumn_ && row == currentRow_) return;
    currentColumn_ = column;
    currentRow_ = row;
    ++revision_;
}

}  // namespace kelvaro
