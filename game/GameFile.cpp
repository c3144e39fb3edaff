// Loading and saving the current game through the game-file codec: the main
// window's part of the record (filter, counts, assignment grid) and the
// settings dialog's part (key table, comment).

#include "game/GameFileFormat.h"
#include "game/GameNames.h"
#include "game/MainWindowModel.h"

namespace kelvaro {

void MainWindowModel::SaveGame(std::string_view name) {
    if (!IsValidGameName(name)) return;
    const GameSettings& record = settings_.GameSettings_;
    GameData data;
    data.windowFilter = record.Class;
    data.players = PlayerCount;
    data.buttons = ButtonCount;
    data.switchKeyType = SwitchKeyType;
    data.assignments.cells = Grid;
    data.keys.cells = record.Keys;
    data.comment = record.Comment;
    // Replaces the file atomically: a failed write leaves the old file whole.
    platform_.WriteFile(GameFileName(name), Serialize(data));
}

void MainWindowModel::LoadGame(std::string_view name) {
    CurrentGameName = name;
    CurrentGameFile = GameFileName(name);
    std::string bytes;
    // A name that is no file name in this folder opens no file.
    if (!IsValidGameName(name)) return;
    if (!platform_.ReadFile(CurrentGameFile, kMaxGameFileBytes, bytes)) return;

    const GameData data = Parse(bytes);
    settings_.GameSettings_.Title = CurrentGameName;
    settings_.GameSettings_.Class = data.windowFilter;
    PlayerCount = data.players;
    ButtonCount = data.buttons;
    SwitchKeyType = data.switchKeyType;
    ResizeAssignmentGrid();
    // Cells the file does not hold keep their texts.
    data.assignments.CopyInto(Grid);
    settings_.TakeLoadedGame(data, Grid);
    ApplyGameSettings();
}

}  // namespace kelvaro
