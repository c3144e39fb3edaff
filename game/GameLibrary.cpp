#include "game/GameLibrary.h"

#include "game/FrontGamesFile.h"
#include "game/GameFileFormat.h"
#include "game/GameNames.h"
#include "game/LastGameFile.h"
#include "game/Texts.h"

namespace kelvaro {

namespace {
// A file name without its extension: up to, not including, its last ".".
std::string_view DisplayName(std::string_view fileName) {
    return fileName.substr(0, fileName.rfind('.'));
}
}  // namespace

bool GameLibrary::FillGameList(std::string_view name) {
    list_.Items.clear();
    list_.Selected = -1;
    int match = 0;
    for (const std::string& file : platform_.ListFiles(kGameFileExtension)) {
        std::string_view display = DisplayName(file);
        // A file named by hand with characters a game name cannot hold could
        // be listed but never opened, saved or deleted: leave it out.
        if (!IsValidGameName(display)) continue;
        if (display == name) match = static_cast<int>(list_.Items.size());
        list_.Items.emplace_back(display);
    }
    ++list_.Revision;
    front_.Fill(platform_, list_.Items);
    if (list_.Items.empty()) return false;
    list_.Selected = match;
    return true;
}

void GameLibrary::CreateDefaultGame() {
    // The record keeps what it holds: after the last game was deleted, the
    // default game takes over its content.
    record_.FitKeyTable();
    grid_.ApplyGameSettings();
    SaveGame(kTextDefaultGameName());
}

void GameLibrary::LoadLastGame() {
    front_.Load(platform_);
    LoadGameList(ReadLastGameName(platform_));
}

void GameLibrary::LoadGameList(std::string_view name) {
    if (!FillGameList(name)) {
        CreateDefaultGame();
        if (!FillGameList({})) {
            // The default game could not be written: keep it in memory under
            // its name rather than trying again without end.
            currentGameName_ = kTextDefaultGameName();
            currentGameFile_ = GameFileName(currentGameName_);
            record_.name = currentGameName_;
            return;
        }
    }
    OnGameListClicked(false);
}

void GameLibrary::OnGameListClicked(bool byUser) {
    if (list_.Selected < 0 || list_.Selected >= static_cast<int>(list_.Items.size())) return;
    // The selection already shows the new entry; the game being left is saved.
    if (byUser) SaveGame(currentGameName_);
    LoadGame(list_.Items[list_.Selected]);
}

void GameLibrary::OnGameChosen(int row) {
    list_.Selected = row;
    OnGameListClicked(true);
}

void GameLibrary::OnEditGameClicked(bool addGame) {
    const std::string previousName = currentGameName_;
    SaveGame(currentGameName_);
    if (addGame) {
        // A new game lives in the temporary file ".gmp" until it is named.
        currentGameName_.clear();
        currentGameFile_ = GameFileName(currentGameName_);
    }
    settings_.PrepareDialog(currentGameName_);
    if (!windows_.ShowSettingsDialog()) {
        if (addGame) platform_.DeleteFile(currentGameFile_);
        // Reloading also undoes what the dialog changed in the record.
        LoadGame(previousName);
        return;
    }
    grid_.ApplyGameSettings();
    SaveGame(currentGameName_);
    if (record_.name != currentGameName_) RenameGame(addGame, previousName);
}

void GameLibrary::RenameGame(bool addGame, const std::string& previousName) {
    const std::string title = record_.name;
    const bool validName = IsValidGameName(title);
    if (validName && platform_.CopyFile(currentGameFile_, GameFileName(title))) {
        if (addGame) grid_.ClearAssignments();
        const std::string oldName = currentGameName_;
        const bool deleted = platform_.DeleteFile(currentGameFile_);
        SaveGame(title);
        LoadGameList(title);
        // The old name stays in the list: say why. A new game's temporary
        // file has no name to show, and the next new game writes over it.
        if (!deleted && !addGame) {
            ShowFileError(oldName, kTextDeleteFailed(), GameFileName(oldName));
        }
        return;
    }
    if (validName) {
        ShowFileError({}, kTextRenameFailed(), GameFileName(title));
    } else {
        windows_.ShowMessage(WindowId::Main, kTextRenameFailed(), kTextError(), MessageButtons::Ok);
    }
    if (addGame) {
        // Nothing of the unnamed game is left behind: back to the game before it.
        platform_.DeleteFile(currentGameFile_);
        LoadGame(previousName);
    } else {
        record_.name = currentGameName_;
        SaveGame(currentGameName_);
    }
}

void GameLibrary::OnCopyGameClicked() {
    // The copy holds what the window shows, not the game as last saved.
    SaveGame(currentGameName_);
    nameDialog_.SetName(kTextCopyNamePrefix() + currentGameName_);
    if (!windows_.ShowNameDialog()) return;
    const std::string name = nameDialog_.Name();
    // The dialog accepts only valid names; checked again since a copy must
    // never write outside the current folder.
    if (!IsValidGameName(name)) return;
    const std::string target = GameFileName(name);
    // A copy onto its own file would change nothing, and a backend could
    // empty the file it copies from.
    if (target != currentGameFile_ && !platform_.CopyFile(currentGameFile_, target))
        ShowFileError(name, kTextCopyFailed(), target);
    LoadGameList(name);
}

void GameLibrary::OnDeleteGameClicked() {
    const std::string question = currentGameName_ + kTextDeleteQuestion();
    if (windows_.ShowMessage(WindowId::Main, question, kTextDeleteCaption(),
                             MessageButtons::OkCancel) != MessageAnswer::Ok)
        return;
    if (IsValidGameName(currentGameName_) && !platform_.DeleteFile(currentGameFile_)) {
        // Still there, and still the game shown.
        ShowFileError(currentGameName_, kTextDeleteFailed(), currentGameFile_);
        return;
    }
    LoadGameList({});
}

void GameLibrary::SaveOnClose() {
    SaveGame(currentGameName_);
    if (!WriteLastGameName(platform_, SelectedGameName()))
        ShowFileError(SelectedGameName(), kTextLastGameNotWritten(), kLastGameFileName);
    if (!front_.Save(platform_))
        ShowFileError({}, kTextFrontGamesNotWritten(), kFrontGamesFileName);
}

bool GameLibrary::SaveOnLostDisplay(bool saveGame) {
    const bool saved = !saveGame || WriteGameFile(currentGameName_);
    const bool lastGameWritten = WriteLastGameName(platform_, SelectedGameName());
    return front_.Save(platform_) && lastGameWritten && saved;
}

void GameLibrary::SelectListEntry(std::string_view name) {
    for (size_t i = 0; i < list_.Items.size(); ++i) {
        if (list_.Items[i] == name) list_.Selected = static_cast<int>(i);
    }
}

const std::string& GameLibrary::SelectedGameName() const {
    const bool selected =
        list_.Selected >= 0 && list_.Selected < static_cast<int>(list_.Items.size());
    return selected ? list_.Items[list_.Selected] : currentGameName_;
}

bool GameLibrary::WriteGameFile(std::string_view name) {
    // Before a first game is loaded the current game is only a name: the
    // record holds nothing of it to save.
    if (!grid_.HoldsGame() && name == currentGameName_) return true;
    if (!IsValidGameName(name)) return false;
    std::string bytes = SerializeGameFile(record_);
    if (name == fileImageName_ && bytes == fileImage_) return true;
    // Replaces the file atomically: a failed write leaves the old file whole.
    if (!platform_.WriteFile(GameFileName(name), bytes)) return false;
    fileImage_ = std::move(bytes);
    fileImageName_ = name;
    front_.TitleSaved(name, record_.windowTitle);
    return true;
}

void GameLibrary::SaveGame(std::string_view name) {
    // The empty name is a new game's temporary file: the box names the game.
    if (!WriteGameFile(name))
        ShowFileError(name.empty() ? record_.name : std::string(name), kTextSaveFailed(),
                      GameFileName(name));
}

void GameLibrary::LoadGame(std::string_view name) {
    std::string bytes;
    // One byte past the limit tells a file that is longer: read only that
    // far, it would be saved back without its end.
    const bool read = IsValidGameName(name) &&
                      platform_.ReadFile(GameFileName(name), kMaxGameFileBytes + 1, bytes);
    if (!read || bytes.size() > kMaxGameFileBytes) {
        // The game loaded before stays, so its content is never saved under
        // this game's name.
        ShowFileError(name, read ? kTextGameFileTooLarge() : kTextGameUnreadable(),
                      GameFileName(name), !read);
        if (grid_.HoldsGame()) SelectListEntry(currentGameName_);
        return;
    }
    currentGameName_ = name;
    currentGameFile_ = GameFileName(name);

    ParseGameFile(bytes, record_);
    bytes = std::string();  // the file may be megabytes; its text now lives in the record
    record_.name = currentGameName_;
    record_.FitKeyTable();
    grid_.ApplyGameSettings();
    fileImage_ = SerializeGameFile(record_);
    fileImageName_ = currentGameName_;
    front_.Used(currentGameName_);
}

void GameLibrary::ShowFileError(std::string_view name, const std::string& what,
                                std::string_view file, bool systemSaidWhy) {
    std::string text(name);
    text += what;
    // The file, and why the system would not, where it said.
    text += '\n';
    text += file;
    const std::string reason = systemSaidWhy ? platform_.FileFailureReason() : std::string();
    if (!reason.empty()) {
        text += ": ";
        text += reason;
    }
    windows_.ShowMessage(WindowId::Main, text, kTextError(), MessageButtons::Ok);
}

}  // namespace kelvaro
