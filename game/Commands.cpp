// The game list and the commands that add, edit, copy and delete games.

#include "game/GameFileFormat.h"
#include "game/GameNames.h"
#include "game/LastGameFile.h"
#include "game/MainWindowModel.h"
#include "game/Texts.h"

namespace kelvaro {

namespace {
// A file name without its extension: up to, not including, its last ".".
std::string_view DisplayName(std::string_view fileName) {
    return fileName.substr(0, fileName.rfind('.'));
}
}  // namespace

bool MainWindowModel::FillGameList(std::string_view name) {
    FileList.Items.clear();
    FileList.Selected = -1;
    int match = 0;
    for (const std::string& file : platform_.ListFiles(kGameFileExtension)) {
        std::string_view display = DisplayName(file);
        // A file named by hand with characters a game name cannot hold could
        // be listed but never opened, saved or deleted: leave it out.
        if (!IsValidGameName(display)) continue;
        if (display == name) match = static_cast<int>(FileList.Items.size());
        FileList.Items.emplace_back(display);
    }
    ++FileList.Revision;
    if (FileList.Items.empty()) return false;
    FileList.Selected = match;
    return true;
}

void MainWindowModel::CreateDefaultGame() {
    const std::string& name = kTextDefaultGameName();
    settings_.PrepareDialog(name);
    ApplyGameSettings();
    SaveGame(name);
}

void MainWindowModel::LoadGameList(std::string_view name) {
    if (!FillGameList(name)) {
        CreateDefaultGame();
        if (!FillGameList({})) {
            // The default game could not be written: keep it in memory under
            // its name rather than trying again without end.
            CurrentGameName = kTextDefaultGameName();
            CurrentGameFile = GameFileName(CurrentGameName);
            settings_.GameSettings_.Title = CurrentGameName;
            return;
        }
    }
    OnGameListClicked(false);
}

void MainWindowModel::OnGameListClicked(bool byUser) {
    if (FileList.Selected < 0 || FileList.Selected >= static_cast<int>(FileList.Items.size()))
        return;
    // The selection already shows the new entry; the game being left is saved.
    if (byUser) SaveGame(CurrentGameName);
    LoadGame(FileList.Items[FileList.Selected]);
}

void MainWindowModel::OnGameChosen(int row) {
    FileList.Selected = row;
    OnGameListClicked(true);
}

void MainWindowModel::OnEditGameClicked(bool addGame) {
    const std::string previousName = CurrentGameName;
    SaveGame(CurrentGameName);
    if (addGame) {
        // A new game lives in the temporary file ".gmp" until it is named.
        CurrentGameName.clear();
        CurrentGameFile = GameFileName(CurrentGameName);
    }
    settings_.PrepareDialog(CurrentGameName);
    if (!windows_.ShowSettingsDialog()) {
        if (addGame) platform_.DeleteFile(CurrentGameFile);
        // Reloading also undoes what the dialog changed in the record.
        LoadGame(previousName);
        return;
    }
    ApplyGameSettings();
    SaveGame(CurrentGameName);
    if (settings_.GameSettings_.Title != CurrentGameName) RenameGame(addGame, previousName);
}

void MainWindowModel::RenameGame(bool addGame, const std::string& previousName) {
    const std::string title = settings_.GameSettings_.Title;
    if (IsValidGameName(title) && platform_.CopyFile(CurrentGameFile, GameFileName(title))) {
        if (addGame) {
            for (int row = 1; row <= kLastAssignmentRow; ++row) Grid.ClearRow(row);
        }
        platform_.DeleteFile(CurrentGameFile);
        SaveGame(title);
        LoadGameList(title);
        return;
    }
    windows_.ShowMessage(WindowId::Main, kTextRenameFailed(), kTextError(), MessageButtons::Ok);
    if (addGame) {
        // Nothing of the unnamed game is left behind: back to the game before it.
        platform_.DeleteFile(CurrentGameFile);
        LoadGame(previousName);
    } else {
        settings_.GameSettings_.Title = CurrentGameName;
        SaveGame(CurrentGameName);
    }
}

void MainWindowModel::OnCopyGameClicked() {
    nameDialog_.SetName(kTextCopyNamePrefix() + CurrentGameName);
    if (!windows_.ShowNameDialog()) return;
    const std::string name = nameDialog_.Name();
    // The dialog accepts only valid names; checked again since a copy must
    // never write outside the current folder.
    if (!IsValidGameName(name)) return;
    const std::string target = GameFileName(name);
    // A copy onto its own file would change nothing, and a backend could
    // empty the file it copies from.
    if (target != CurrentGameFile && !platform_.CopyFile(CurrentGameFile, target))
        ShowFileError(name, kTextCopyFailed());
    LoadGameList(name);
}

void MainWindowModel::OnDeleteGameClicked() {
    const std::string question = CurrentGameName + kTextDeleteQuestion();
    if (windows_.ShowMessage(WindowId::Main, question, kTextDeleteCaption(),
                             MessageButtons::OkCancel) != MessageAnswer::Ok)
        return;
    if (IsValidGameName(CurrentGameName)) platform_.DeleteFile(CurrentGameFile);
    LoadGameList({});
}

void MainWindowModel::OnClose() {
    SaveGame(CurrentGameName);
    if (!WriteLastGameName(platform_, SelectedGameName()))
        ShowFileError(SelectedGameName(), kTextLastGameNotWritten());
    pads_.ReleaseAllKeys();
}

bool MainWindowModel::SaveOnLostDisplay(bool saveGame) {
    const bool saved = !saveGame || WriteGameFile(CurrentGameName);
    return WriteLastGameName(platform_, SelectedGameName()) && saved;
}

void MainWindowModel::SelectListEntry(std::string_view name) {
    for (size_t i = 0; i < FileList.Items.size(); ++i) {
        if (FileList.Items[i] == name) FileList.Selected = static_cast<int>(i);
    }
}

const std::string& MainWindowModel::SelectedGameName() const {
    const bool selected =
        FileList.Selected >= 0 && FileList.Selected < static_cast<int>(FileList.Items.size());
    return selected ? FileList.Items[FileList.Selected] : CurrentGameName;
}

}  // namespace kelvaro
