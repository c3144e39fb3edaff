#pragma once

// The games in the current folder: the list the main window shows, the
// commands that choose, edit, add, copy, delete and rename games, and the
// loading and saving of the current game's file and of the last-game file.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/AssignmentGrid.h"
#include "game/FrontGames.h"
#include "game/GameRecord.h"
#include "game/NameDialogModel.h"
#include "game/ProgramWindows.h"
#include "game/SettingsDialogModel.h"
#include "platform/Platform.h"

namespace kelvaro {

// The list of games: display names in listing order, at most one selected.
struct GameList {
    std::vector<std::string> Items;
    int Selected = -1;
    uint64_t Revision = 0;
};

class GameLibrary {
public:
    GameLibrary(Platform& platform, ProgramWindows& windows, GameRecord& record,
                SettingsDialogModel& settings, NameDialogModel& nameDialog, AssignmentGrid& grid)
        : platform_(platform),
          windows_(windows),
          record_(record),
          settings_(settings),
          nameDialog_(nameDialog),
          grid_(grid) {}

    const GameList& List() const { return list_; }
    // Each listed game's window title, the order of use and the switch that
    // follows the game in front; kept in step with the list and the files.
    FrontGames& Front() { return front_; }
    const FrontGames& Front() const { return front_; }
    const std::string& CurrentGameName() const { return currentGameName_; }
    // The current game's file; ".gmp" while a new game has no name yet.
    const std::string& CurrentGameFile() const { return currentGameFile_; }

    // Loads the game named in "config.dat", as the first idle turn does,
    // after Kelvaro's own file.
    void LoadLastGame();
    // Refills the list and loads `name`, or the first game; makes the
    // default game when the folder holds none.
    void LoadGameList(std::string_view name);
    // The user chose the game in that row of the list.
    void OnGameChosen(int row);
    void OnEditGameClicked(bool addGame);
    void OnCopyGameClicked();
    void OnDeleteGameClicked();

    // A failed save is told in a box naming the game.
    void SaveGame(std::string_view name);
    // A game whose file cannot be read, or is longer than the reader takes,
    // is told in a box and not loaded: the game loaded before stays, under
    // its own name, so no file is ever saved over with another game's content.
    void LoadGame(std::string_view name);
    // Saves the game, writes the last-game file and Kelvaro's own file;
    // failures are told in boxes.
    void SaveOnClose();
    // The close when the display is gone: the files are written and no box
    // can show. saveGame false leaves the game file as last saved (a dialog
    // with unconfirmed edits was open). False when a file could not be written.
    bool SaveOnLostDisplay(bool saveGame);

private:
    // byUser: the user moved the selection; false when LoadGameList calls it.
    void OnGameListClicked(bool byUser);
    // Refills the list from the directory and selects `name` or the first
    // entry; false when the directory holds no game.
    bool FillGameList(std::string_view name);
    // The entry selected in the list, or the current game without one.
    const std::string& SelectedGameName() const;
    // Selects the list's entry of that name, if it has one.
    void SelectListEntry(std::string_view name);
    // The record's game file; false when it could not be written.
    bool WriteGameFile(std::string_view name);
    // A box naming the game (the name followed by `what`), then the file and,
    // when the failure was the system's, the reason it gave.
    void ShowFileError(std::string_view name, const std::string& what, std::string_view file,
                       bool systemSaidWhy = true);
    void CreateDefaultGame();
    // After the settings dialog's OK with a new name: moves the game's file
    // to it, or reports the failure and keeps the game as it was.
    void RenameGame(bool addGame, const std::string& previousName);

    Platform& platform_;
    ProgramWindows& windows_;
    GameRecord& record_;
    SettingsDialogModel& settings_;
    NameDialogModel& nameDialog_;
    AssignmentGrid& grid_;
    GameList list_;
    std::string currentGameName_;
    std::string currentGameFile_;
    // The game file's bytes as this game's record last matched them (loaded
    // or written), and the name they belong to: a save that would write them
    // again leaves the file alone, so a file nobody edited, even a damaged
    // one, is never rewritten by being looked at.
    std::string fileImage_;
    std::string fileImageName_;
    FrontGames front_;
};

}  // namespace kelvaro
