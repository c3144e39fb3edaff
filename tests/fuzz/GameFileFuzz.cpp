// Feeds any bytes to the game-file codec. The sanitizers report what goes
// wrong; the checks below report a record with counts out of their ranges, and
// a written file that does not read back as the record it was written from.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/GameFileFormat.h"
#include "game/PadCellText.h"

namespace {

using kelvaro::GameData;
using kelvaro::GameFileBlock;

void Check(bool condition) {
    if (!condition) std::abort();
}

// The cells the file format writes: `columns` columns, rows 1..rows.
void CheckSameCells(const GameFileBlock& written, const GameFileBlock& read, int columns,
                    int rows) {
    for (int column = 0; column < columns; ++column) {
        for (int row = 1; row <= rows; ++row) {
            Check(read.Holds(column, row));
            Check(read.cells.Cell(column, row) == written.cells.Cell(column, row));
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const GameData first =
        kelvaro::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    Check(first.players >= kelvaro::kMinPlayerCount && first.players <= kelvaro::kMaxPlayerCount);
    Check(first.buttons >= kelvaro::kMinButtonCount && first.buttons <= kelvaro::kMaxButtonCount);
    Check(first.switchKeyType >= 0 && first.switchKeyType <= kelvaro::kMaxSwitchKeyType);
    // The rebuild reads every button cell as a pad input.
    kelvaro::PadCell cell;
    for (int column = 0; column < kelvaro::kAssignmentColumns; ++column) {
        for (int row = 1; row < kelvaro::TextTable::kMaxRows; ++row)
            kelvaro::ParsePadCellText(first.assignments.cells.Cell(column, row), cell);
    }

    const std::string bytes = kelvaro::Serialize(first);
    const GameData second = kelvaro::Parse(bytes);
    Check(second.windowFilter == first.windowFilter);
    Check(second.players == first.players);
    Check(second.buttons == first.buttons);
    Check(second.switchKeyType == first.switchKeyType);
    CheckSameCells(first.assignments, second.assignments, kelvaro::kAssignmentColumns,
                   first.players + kelvaro::kMaxButtonCount - 1);
    CheckSameCells(first.keys, second.keys, kelvaro::kKeyColumns, kelvaro::kMaxButtonCount);
    Check(second.comment == first.comment);
    Check(kelvaro::Serialize(second) == bytes);
    return 0;
}
