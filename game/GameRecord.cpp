#include "game/GameRecord.h"

#include <algorithm>

#include "game/Texts.h"

namespace kelvaro {

namespace {
constexpr int kNewGamePlayers = 2;
constexpr int kNewGameButtons = 6;
}  // namespace

GameRecord::GameRecord() {
    ResetToNewGame();
    FitKeyTable();
}

void GameRecord::ResetToNewGame() {
    name.clear();
    windowTitle.clear();
    comment.clear();
    // Every row the table can hold: cells beyond the shown ones come from game
    // files too.
    for (int row = 0; row < TextTable::kMaxRows; ++row) keys.ClearRow(row);
    const auto& arrows = kTextDefaultButtonNames();
    for (size_t i = 0; i < arrows.size(); ++i) keys.SetCell(0, static_cast<int>(i) + 1, arrows[i]);
    playerCount = kNewGamePlayers;
    buttonCount = kNewGameButtons;
    switchKeyKind = 0;
    // The first cell below the header, not where the last game was left.
    keys.SetCurrentCell(0, 1);
}

void GameRecord::FitKeyTable() {
    // The dialog's spinners cannot hold a value outside their ranges.
    playerCount = std::clamp(playerCount, kMinPlayerCount, kMaxPlayerCount);
    buttonCount = std::clamp(buttonCount, kMinButtonCount, kMaxButtonCount);
    const auto& headers = kTextKeyGridHeaders();
    for (size_t column = 0; column < headers.size(); ++column)
        keys.SetCell(static_cast<int>(column), 0, headers[column]);
    keys.SetColumnCount(playerCount + 1);
    keys.SetRowCount(buttonCount + 1);
    // Like a grid control, keep the current cell inside the shown cells.
    const int column = std::clamp(keys.CurrentColumn(), 0, keys.ColumnCount() - 1);
    const int row = std::clamp(keys.CurrentRow(), 1, keys.RowCount() - 1);
    keys.SetCurrentCell(column, row);
}

}  // namespace kelvaro
