// The capture of pad inputs into the assignment grid's current cell.

#include "game/MainWindowModel.h"
#include "game/PadCellText.h"

namespace kelvaro {

void MainWindowModel::CaptureStep() {
    pads_.PollPads(false);
    int pad = 0;
    int input = -1;
    for (; pad < kPadCount; ++pad) {
        input = pads_.FirstNewPress(pad);
        if (input >= 0) break;
    }
    if (input < 0) return;

    char text[kPadCellTextSize];
    size_t length = FormatPadCellText(pad, input, text);
    int column = Grid.CurrentColumn();
    int row = Grid.CurrentRow();
    Grid.SetCell(column, row, std::string_view(text, length));

    // Down the type column, then on to the next type's first button; the last
    // cell of the last type stays current and is overwritten by the next press.
    if (row < Grid.RowCount() - 1)
        Grid.SetCurrentCell(column, row + 1);
    else if (column < Grid.ColumnCount() - 1)
        Grid.SetCurrentCell(column + 1, kFirstButtonRow);
    RebuildMapping();
}

}  // namespace kelvaro
