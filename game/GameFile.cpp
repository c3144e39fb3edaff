// The game file: the game's name followed by ".gmp", line-oriented CP932 text.
// Items 1 to 8 belong to the main window, items 9 to 11 (key block and
// comment) to the settings dialog.

#include <algorithm>
#include <string>

#include "game/GameNames.h"
#include "game/MainWindowModel.h"
#include "game/SettingsDialogModel.h"
#include "game/TextFile.h"

namespace kelvaro {

namespace {

constexpr size_t kMainLineLimit = 1023;  // items 1 to 8
constexpr size_t kKeyLineLimit = 255;    // items 9 to 11
// A game file is a few kilobytes; a larger file is read only this far, as if
// it ended there.
constexpr size_t kMaxGameFileBytes = 16 * 1024 * 1024;

constexpr int kFormatVersion = 1;
constexpr int kWrittenTypeColumns = kTypeColumns;
constexpr int kWrittenRowsPerKeyColumn = kMaxButtonCount;
// The assignment block covers rows 1 to PlayerCount + 19.
constexpr int kAssignmentRowsBeyondPlayers = kWrittenRowsPerKeyColumn - 1;

// Counts read from a file are clamped far beyond any real file: the loops
// that use them stop at the end of the file, and this keeps the arithmetic on
// them from overflowing.
constexpr long long kMaxBlockExtent = 1LL << 30;

long long ClampExtent(long long value) {
    return std::clamp(value, -kMaxBlockExtent, kMaxBlockExtent);
}

int ClampCount(long long value, int low, int high) {
    return static_cast<int>(std::clamp<long long>(value, low, high));
}

// Reads a block stored column by column, rows 1 to lastRow of each, into the
// table; cells outside the table's capacity are read and dropped. Every line
// read moves on in the file, so the loop ends with the file whatever the
// counts say.
void ReadBlock(TextReader& file, long long columns, long long lastRow, size_t lineLimit,
               TextTable& table) {
    if (lastRow < 1) return;
    std::string line;
    for (long long column = 0; column < columns; ++column) {
        for (long long row = 1; row <= lastRow; ++row) {
            if (!file.ReadLine(lineLimit, line)) return;
            table.SetCell(static_cast<int>(column), static_cast<int>(row), line);
        }
    }
}

std::string GameFileName(std::string_view name) {
    std::string file(name);
    file += ".gmp";
    return file;
}

}  // namespace

void MainWindowModel::SaveGame(std::string_view name) {
    if (!IsValidGameName(name)) return;
    // Written as read back: a state that no game has been applied to yet
    // (counts 0) still gives a file whose blocks line up.
    const int players = std::clamp(PlayerCount, kMinPlayerCount, kMaxPlayerCount);
    const int buttons = std::clamp(ButtonCount, kMinButtonCount, kMaxButtonCount);
    const int switchKeyType = std::clamp(SwitchKeyType, 0, kMaxSwitchKeyType);

    TextWriter file;
    file.WriteLine(settings_.GameSettings_.Class);
    file.WriteNumber(kFormatVersion);
    file.WriteNumber(kWrittenTypeColumns);
    file.WriteNumber(kWrittenRowsPerKeyColumn);
    file.WriteNumber(players);
    file.WriteNumber(buttons);
    file.WriteNumber(switchKeyType);
    for (int column = 0; column <= kWrittenTypeColumns; ++column) {
        for (int row = 1; row <= players + kAssignmentRowsBeyondPlayers; ++row) {
            file.WriteLine(Grid.Cell(column, row));
        }
    }
    settings_.WriteKeySection(file);
    // Replaces the file atomically: a failed write leaves the old file whole.
    platform_.WriteFile(GameFileName(name), file.Contents());
}

void MainWindowModel::LoadGame(std::string_view name) {
    CurrentGameName = name;
    CurrentGameFile = GameFileName(name);
    std::string bytes;
    // A name that is no file name in this folder opens no file.
    if (!IsValidGameName(name)) return;
    if (!platform_.ReadFile(CurrentGameFile, kMaxGameFileBytes, bytes)) return;

    GameSettings& settings = settings_.GameSettings_;
    settings.Title = CurrentGameName;
    TextReader file(bytes);
    file.ReadLine(kMainLineLimit, settings.Class);
    file.ReadNumber(kMainLineLimit);  // format version, not used
    const long long typeColumns = ClampExtent(file.ReadNumber(kMainLineLimit));
    const long long rowsPerKeyColumn = ClampExtent(file.ReadNumber(kMainLineLimit));
    PlayerCount = ClampCount(file.ReadNumber(kMainLineLimit), kMinPlayerCount, kMaxPlayerCount);
    ButtonCount = ClampCount(file.ReadNumber(kMainLineLimit), kMinButtonCount, kMaxButtonCount);
    SwitchKeyType = ClampCount(file.ReadNumber(kMainLineLimit), 0, kMaxSwitchKeyType);
    ResizeAssignmentGrid();

    // Cells the block does not cover keep their texts; a file cut short ends
    // the block where it ends.
    const long long lastRow = rowsPerKeyColumn + PlayerCount - 1;
    ReadBlock(file, typeColumns + 1, lastRow, kMainLineLimit, Grid);
    settings_.ReadKeySection(file, Grid, PlayerCount, ButtonCount, rowsPerKeyColumn, SwitchKeyType);
    ApplyGameSettings();
}

void SettingsDialogModel::WriteKeySection(TextWriter& file) const {
    const GameSettings& s = GameSettings_;
    file.WriteNumber(kKeyColumns);
    for (int column = 0; column < kKeyColumns; ++column) {
        for (int row = 1; row <= kMaxButtonCount; ++row) file.WriteLine(s.Keys.Cell(column, row));
    }
    // Copied byte for byte: nothing in the comment is interpreted.
    file.WriteText(s.Comment);
}

void SettingsDialogModel::ReadKeySection(TextReader& file, const TextTable& assignmentGrid,
                                         int players, int buttons, long long rowsPerKeyColumn,
                                         int switchKeyType) {
    GameSettings& s = GameSettings_;
    s.Players = players;
    s.Buttons = buttons;
    s.SetType = switchKeyType;
    for (int row = 1; row <= kMaxButtonCount; ++row) {
        s.Keys.SetCell(0, row, assignmentGrid.Cell(0, row + 1));
    }
    UpdateCounts();

    const long long keyColumns = ClampExtent(file.ReadNumber(kKeyLineLimit));
    ReadBlock(file, keyColumns, rowsPerKeyColumn, kKeyLineLimit, s.Keys);

    s.Comment.clear();
    std::string line;
    while (file.ReadLinePart(kKeyLineLimit, line)) {
        s.Comment += line;
        s.Comment += "\r\n";
    }
}

}  // namespace kelvaro
