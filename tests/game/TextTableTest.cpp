/*
 * Drives a TextTable through its public calls and checks three separate ideas: the fixed capacity
 * bounds what can be stored, the shown size is just a setting on top of it, and a revision counter
 * tells when something changed. Cell and SetCell go by the capacity, so shrinking the shown size
 * loses no text. Every test builds its own table, so none depends on another.
 */
#include <gtest/gtest.h>

#include "game/TextTable.h"

namespace kelvaro {
namespace {

TEST(TextTable, CellsOutsideTheCapacityReadEmptyAndAreNotStored) {
    TextTable table;
    // The last pair has both coordinates at 1 << 30. Their sum alone is past the largest 32-bit
    // int, so each coordinate has to be checked before any index is computed from them.
    const int outside[][2] = {{-1, 0},
                              {0, -1},
                              {TextTable::kMaxColumns, 0},
                              {0, TextTable::kMaxRows},
                              {1 << 30, 1 << 30}};
    for (const auto& cell : outside) {
        table.SetCell(cell[0], cell[1], "x");
        EXPECT_EQ(table.Cell(cell[0], cell[1]), "") << cell[0] << "," << cell[1];
    }
    // A refused write counts as no change, so the counter of a new table is still 0 after five
    // attempts.
    EXPECT_EQ(table.Revision(), 0u);
    // The corners of the capacity are real cells.
    table.SetCell(TextTable::kMaxColumns - 1, TextTable::kMaxRows - 1, "corner");
    EXPECT_EQ(table.Cell(TextTable::kMaxColumns - 1, TextTable::kMaxRows - 1), "corner");
}

TEST(TextTable, HiddenCellsKeepTheirTextsWhileTheShownSizeChanges) {
    TextTable table;
    table.SetColumnCount(6);
    table.SetRowCount(21);
    table.SetCell(5, 20, "F5");
    table.SetColumnCount(2);
    table.SetRowCount(3);
    EXPECT_EQ(table.Cell(5, 20), "F5");
    table.SetColumnCount(6);
    table.SetRowCount(21);
    EXPECT_EQ(table.Cell(5, 20), "F5");
}

TEST(TextTable, ShownSizeIsClampedToTheCapacity) {
    TextTable table;
    table.SetColumnCount(1000);
    table.SetRowCount(1000);
    EXPECT_EQ(table.ColumnCount(), TextTable::kMaxColumns);
    EXPECT_EQ(table.RowCount(), TextTable::kMaxRows);
    table.SetColumnCount(-5);
    table.SetRowCount(-5);
    EXPECT_EQ(table.ColumnCount(), 0);
    EXPECT_EQ(table.RowCount(), 0);
}

TEST(TextTable, ClearRowEmptiesEveryColumnOfThatRowOnly) {
    TextTable table;
    // Two columns are shown but all kMaxColumns are filled, so ClearRow has to reach the hidden
    // ones too.
    table.SetColumnCount(2);
    for (int column = 0; column < TextTable::kMaxColumns; ++column) {
        table.SetCell(column, 1, "a");
        table.SetCell(column, 2, "b");
    }
    table.ClearRow(1);
    table.ClearRow(TextTable::kMaxRows);  // outside: nothing happens
    for (int column = 0; column < TextTable::kMaxColumns; ++column) {
        EXPECT_EQ(table.Cell(column, 1), "");
        EXPECT_EQ(table.Cell(column, 2), "b");
    }
}

TEST(TextTable, RevisionGrowsOnEveryChangeAndOnlyThen) {
    TextTable table;
    uint64_t last = table.Revision();
    // Each call compares with the revision seen by the call before and then moves that mark on, so
    // every step needs its own call.
    auto changed = [&] {
        bool grew = table.Revision() > last;
        last = table.Revision();
        return grew;
    };
    table.SetCell(1, 1, "a");
    EXPECT_TRUE(changed());
    table.SetCell(1, 1, "a");
    EXPECT_FALSE(changed());
    table.SetCell(1, 1, "");
    EXPECT_TRUE(changed());
    table.SetRowCount(4);
    EXPECT_TRUE(changed());
    table.SetColumnCount(4);
    EXPECT_TRUE(changed());
    table.SetCurrentCell(2, 3);
    EXPECT_TRUE(changed());
    table.SetCurrentCell(2, 3);
    EXPECT_FALSE(changed());
    table.SetCell(3, 3, "b");
    // The result is dropped on purpose: the call takes in the growth from SetCell, so the next one
    // measures ClearRow alone.
    changed();
    table.ClearRow(3);
    EXPECT_TRUE(changed());
}

}  // namespace
}  // namespace kelvaro
