// Pad presses captured into the assignment grid's current cell.

#include <gtest/gtest.h>

#include "MainWindowFixture.h"

namespace kelvaro::testing {
namespace {

class CaptureTest : public MainWindowTest {
protected:
    CaptureTest() {
        ApplyGame(1, 4);
        model.Grid().CaptureStep();  // takes in the idle pads
    }

    // Presses the inputs, captures, and lets go of them again.
    void Capture(std::initializer_list<std::pair<int, int>> presses) {
        for (auto [pad, input] : presses) SetInput(pad, input, true);
        model.Grid().CaptureStep();
        for (auto [pad, input] : presses) SetInput(pad, input, false);
        model.Grid().CaptureStep();
    }

    std::string Cell(int column, int row) const { return model.Grid().Table().Cell(column, row); }
};

TEST_F(CaptureTest, WritesTheLowestPadsFirstNewPressAndMovesDown) {
    model.Grid().SelectCell(3, 2);
    Capture({{2, 4}});
    EXPECT_EQ(Cell(3, 2), "PAD 2-0");
    Capture({{12, kInputLeft}});
    EXPECT_EQ(Cell(3, 3), Cp932("PAD12←"));

    // Pads 1 and 5 together: only pad 1 counts, and pad 5's press is not new
    // any more on the next turn.
    SetInput(5, 7, true);
    SetInput(1, kInputDown, true);
    model.Grid().CaptureStep();
    model.Grid().CaptureStep();
    EXPECT_EQ(Cell(3, 4), Cp932("PAD 1↓"));
    EXPECT_EQ(Cell(3, 5), "");
    EXPECT_EQ(model.Grid().Table().CurrentRow(), 5);
}

TEST_F(CaptureTest, LastButtonRowMovesToTheNextTypeAndStopsAtTheLastType) {
    model.Grid().SelectCell(3, 5);
    Capture({{0, 4}});
    EXPECT_EQ(model.Grid().Table().CurrentColumn(), 4);
    EXPECT_EQ(model.Grid().Table().CurrentRow(), 2);

    model.Grid().SelectCell(9, 5);
    Capture({{0, 5}});
    Capture({{0, 6}});
    EXPECT_EQ(Cell(9, 5), "PAD 0-2");
    EXPECT_EQ(model.Grid().Table().CurrentColumn(), 9);
    EXPECT_EQ(model.Grid().Table().CurrentRow(), 5);
}

TEST_F(CaptureTest, ACaptureRebuildsAndNoPressChangesNothing) {
    model.Grid().SetCell(1, 1, "1P");
    SetKey(1, 0, "Z");
    model.Grid().SelectCell(1, 2);
    uint64_t revision = model.Grid().Table().Revision();
    model.Grid().CaptureStep();
    EXPECT_EQ(model.Grid().Table().Revision(), revision);
    EXPECT_EQ(MappedKey(6, 4), 0);

    Capture({{6, 4}});
    EXPECT_EQ(MappedKey(6, 4), 'Z');
    EXPECT_EQ(model.Grid().PlayerTypes()[0], 1);
}

}  // namespace
}  // namespace kelvaro::testing
