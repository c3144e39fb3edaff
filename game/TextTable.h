#pragma once

// A grid of CP932 texts addressed (column, row) from 0. Every cell ever set is
// kept, shown or not; the shown size and the current cell are kept apart from
// the cells. Capacity is fixed, so a hostile game file cannot grow it: a cell
// outside the capacity reads as empty and writes to it are dropped.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kelvaro {

class TextTable {
public:
    static constexpr int kMaxColumns = 10;
    static constexpr int kMaxRows = 32;

    const std::string& Cell(int column, int row) const;
    void SetCell(int column, int row, std::string_view text);
    void ClearRow(int row);

    // Shown size, clamped to the capacity.
    int ColumnCount() const { return columnCount_; }
    int RowCount() const { return rowCount_; }
    void SetColumnCount(int count);
    void SetRowCount(int count);

    int CurrentColumn() const { return currentColumn_; }
    int CurrentRow() const { return currentRow_; }
    void SetCurrentCell(int column, int row);

    // Grows by one on every change of a cell, the shown size or the current
    // cell, so a view can tell cheaply whether it must redraw.
    uint64_t Revision() const { return revision_; }

private:
    static bool Inside(int column, int row) {
        return column >= 0 && column < kMaxColumns && row >= 0 && row < kMaxRows;
    }

    std::array<std::string, kMaxColumns * kMaxRows> cells_;
    int columnCount_ = 0;
    int rowCount_ = 0;
    int currentColumn_ = 0;
    int currentRow_ = 0;
    uint64_t revision_ = 0;
};

}  // namespace kelvaro
