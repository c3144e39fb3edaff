// Pad presses captured into the assignment grid's current cell.

#include <gtest/gtest.h>

#include "MainWindowModelFixture.h"

namespace kelvaro::testing {
namespace {

class AssignmentGridCaptureTest : public MainWindowModelTest {
protected:
    AssignmentGridCaptureTest() {
        ApplyGame(1, 4);
        grid.CaptureStep();  // takes in the idle pads
    }

    // Presses the inputs, captures, and lets go of them again.
    void Capture(std::initializer_list<std::pair<int, int>> presses) {
        for (auto [pad, input] : presses) SetInput(pad, input, true);
        grid.CaptureStep();
        for (auto [pad, input] : presses) SetInput(pad, input, false);
        grid.CaptureStep();
    }

    std::string Cell(int column, int row) const { return grid.Table().Cell(column, row); }
};

TEST_F(AssignmentGridCaptureTest, WritesTheLowestPadsFirstNewPressAndMovesDown) {
    grid.SelectCell(3, 2);
    Capture({{2, 4}});
    EXPECT_EQ(Cell(3, 2), "PAD 2-0");
    Capture({{12, kInputLeft}});
    EXPECT_EQ(Cell(3, 3), Cp932("PAD12←"));

    // Pads 1 and 5 together: only pad 1 counts, and pad 5's press is not new
    // any more on the next turn.
    SetInput(5, 7, true);
    SetInput(1, kInputDown, true);
    grid.CaptureStep();
    grid.CaptureStep();
    EXPECT_EQ(Cell(3, 4), Cp932("PAD 1↓"));
    EXPECT_EQ(Cell(3, 5), "");
    EXPECT_EQ(grid.Table().CurrentRow(), 5);
}

TEST_F(AssignmentGridCaptureTest, LastButtonRowMovesToTheNextTypeAndStopsAtTheLastType) {
    grid.SelectCell(3, 5);
    Capture({{0, 4}});
    EXPECT_EQ(grid.Table().CurrentColumn(), 4);
    EXPECT_EQ(grid.Table().CurrentRow(), 2);

    grid.SelectCell(9, 5);
    Capture({{0, 5}});
    Capture({{0, 6}});
    EXPECT_EQ(Cell(9, 5), "PAD 0-2");
    EXPECT_EQ(grid.Table().CurrentColumn(), 9);
    EXPECT_EQ(grid.Table().CurrentRow(), 5);
}

TEST_F(AssignmentGridCaptureTest, ACaptureRebuildsAndNoPressChangesNothing) {
    grid.SetCell(1, 1, "1P");
    SetKey(1, 0, "Z");
    grid.SelectCell(1, 2);
    uint64_t revision = grid.Table().Revision();
    grid.CaptureStep();
    EXPECT_EQ(grid.Table().Revision(), revision);
    EXPECT_EQ(MappedKey(6, 4), 0);

    Capture({{6, 4}});
    EXPECT_EQ(MappedKey(6, 4), 'Z');
    EXPECT_EQ(grid.PlayerTypes()[0], 1);
}

}  // namespace
}  // namespace kelvaro::testing
