// Feeds any bytes to the game-file codec. The sanitizers report what goes
// wrong; the checks below report a record with counts out of their ranges, and
// a written file that does not read back as the record it was written from.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/GameFileFormat.h"
#include "game/GameLimits.h"
#include "game/PadCellText.h"

namespace {

using kelvaro::GameRecord;
using kelvaro::TextTable;

void Check(bool condition) {
    if (!condition) std::abort();
}

// The cells the file format writes: `columns` columns, rows 1..rows.
void CheckSameCells(const TextTable& written, const TextTable& read, int columns, int rows) {
    for (int column = 0; column < columns; ++column) {
        for (int row = 1; row <= rows; ++row)
            Check(read.Cell(column, row) == written.Cell(column, row));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    GameRecord first;
    kelvaro::ParseGameFile(std::string_view(reinterpret_cast<const char*>(data), size), first);
    Check(first.playerCount >= kelvaro::kMinPlayerCount &&
          first.playerCount <= kelvaro::kMaxPlayerCount);
    Check(first.buttonCount >= kelvaro::kMinButtonCount &&
          first.buttonCount <= kelvaro::kMaxButtonCount);
    Check(first.switchKeyKind >= 0 && first.switchKeyKind <= kelvaro::kMaxSwitchKeyType);
    // The rebuild reads every button cell as a pad input.
    kelvaro::PadCell cell;
    for (int column = 0; column < kelvaro::kAssignmentColumns; ++column) {
        for (int row = 1; row < TextTable::kMaxRows; ++row)
            kelvaro::ParsePadCellText(first.assignments.Cell(column, row), cell);
    }

    // Read back into a record holding none of the first one's cells: every
    // cell written must come from the file.
    const std::string bytes = kelvaro::SerializeGameFile(first);
    GameRecord second;
    for (int row = 0; row < TextTable::kMaxRows; ++row) {
        second.assignments.ClearRow(row);
        second.keys.ClearRow(row);
    }
    kelvaro::ParseGameFile(bytes, second);
    Check(second.windowTitle == first.windowTitle);
    Check(second.playerCount == first.playerCount);
    Check(second.buttonCount == first.buttonCount);
    Check(second.switchKeyKind == first.switchKeyKind);
    CheckSameCells(first.assignments, second.assignments, kelvaro::kAssignmentColumns,
                   first.playerCount + kelvaro::kMaxButtonCount - 1);
    CheckSameCells(first.keys, second.keys, kelvaro::kKeyColumns, kelvaro::kMaxButtonCount);
    Check(second.comment == first.comment);
    Check(kelvaro::SerializeGameFile(second) == bytes);
    return 0;
}
