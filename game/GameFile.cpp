// Loading and saving the current game through the game-file codec: the main
// window's part of the record (filter, counts, assignment grid) and the
// settings dialog's part (key table, comment).

#include <utility>

#include "game/GameFileFormat.h"
#include "game/GameNames.h"
#include "game/MainWindowModel.h"
#include "game/Texts.h"

namespace kelvaro {

bool MainWindowModel::WriteGameFile(std::string_view name) {
    // Before a first game is loaded the current game is only a name: the
    // record holds nothing of it to save.
    if (!gameLoaded_ && name == CurrentGameName) return true;
    if (!IsValidGameName(name)) return false;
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
    return platform_.WriteFile(GameFileName(name), Serialize(data));
}

void MainWindowModel::SaveGame(std::string_view name) {
    // The empty name is a new game's temporary file: the box names the game.
    if (!WriteGameFile(name))
        ShowFileError(name.empty() ? settings_.GameSettings_.Title : std::string(name),
                      kTextSaveFailed());
}

void MainWindowModel::LoadGame(std::string_view name) {
    std::string bytes;
    // One byte past the limit tells a file that is longer: read only that
    // far, it would be saved back without its end.
    const bool read = IsValidGameName(name) &&
                      platform_.ReadFile(GameFileName(name), kMaxGameFileBytes + 1, bytes);
    if (!read || bytes.size() > kMaxGameFileBytes) {
        // The game loaded before stays, so its content is never saved under
        // this game's name.
        ShowFileError(name, read ? kTextGameFileTooLarge() : kTextGameUnreadable());
        if (gameLoaded_) SelectListEntry(CurrentGameName);
        return;
    }
    CurrentGameName = name;
    CurrentGameFile = GameFileName(name);

    GameData data = Parse(bytes);
    bytes = std::string();  // the file may be megabytes; its text now lives in data
    settings_.GameSettings_.Title = CurrentGameName;
    settings_.GameSettings_.Class = data.windowFilter;
    PlayerCount = data.players;
    ButtonCount = data.buttons;
    SwitchKeyType = data.switchKeyType;
    ResizeAssignmentGrid();
    // Cells the file does not hold keep their texts.
    data.assignments.CopyInto(Grid);
    settings_.TakeLoadedGame(std::move(data), Grid);
    ApplyGameSettings();
}

void MainWindowModel::ShowFileError(std::string_view name, const std::string& what) {
    std::string text(name);
    text += what;
    windows_.ShowMessage(WindowId::Main, text, kTextError(), MessageButtons::Ok);
}

}  // namespace kelvaro
