#pragma once

// The main window's game state and every rule it runs: the game list and game
// commands, loading and saving games, the assignment grid and mapping rebuild,
// the pad capture, the switch keys and the idle turn. No widgets: the Qt view
// shows these tables and forwards its events here.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/PadEngine.h"
#include "game/GameLimits.h"
#include "game/KeyNames.h"
#include "game/NameDialogModel.h"
#include "game/ProgramWindows.h"
#include "game/SettingsDialogModel.h"
#include "game/TextTable.h"
#include "platform/Platform.h"

namespace kelvaro {

// The list of games: display names in listing order, at most one selected.
struct GameList {
    std::vector<std::string> Items;
    int Selected = -1;
    uint64_t Revision = 0;
};

struct PadCell;

class MainWindowModel {
public:
    MainWindowModel(Platform& platform, ProgramWindows& windows, KeyNames& keyNames,
                    PadEngine& pads, SettingsDialogModel& settings, NameDialogModel& nameDialog);

    // --- Game state ---
    std::string CurrentGameName;
    std::string CurrentGameFile;
    int PlayerCount = 0;
    int ButtonCount = 0;
    int SwitchKeyType = 0;
    int32_t PlayerTypes[kMaxPlayerCount] = {};
    TextTable Grid;  // the assignment grid
    bool ShiftPad = true;
    std::string SelectLabel = "SelectLabel";
    std::string CommentLabel = "CommentLabel";
    GameList FileList;

    // --- Start-up and idle loop ---
    void OnCreate();
    // The first idle turn: loads the game named in "config.dat"; sets done.
    void StartupIdle(bool& done);
    // Every later idle turn: output, paused or edit; clears done so the next
    // turn runs at once.
    void PollIdle(bool& done);

    // --- Game list and commands ---
    void LoadGameList(std::string_view name);
    // byUser: the user moved the selection; false when LoadGameList calls it.
    void OnGameListClicked(bool byUser);
    // The user chose the game in that row of the list.
    void OnGameChosen(int row);
    void OnEditGameClicked(bool addGame);
    void OnCopyGameClicked();
    void OnDeleteGameClicked();
    // Saves the game, writes the last-game file and releases every held key.
    void OnClose();
    // The close when the display is gone: the files are written, no key needs
    // releasing and no box can show. saveGame false leaves the game file as
    // last saved (a dialog with unconfirmed edits was open). False when a file
    // could not be written.
    bool SaveOnLostDisplay(bool saveGame);

    // --- Game files ---
    // A failed save is told in a box naming the game.
    void SaveGame(std::string_view name);
    // A game whose file cannot be read, or is longer than the reader takes,
    // is told in a box and not loaded: the game loaded before stays, under
    // its own name, so no file is ever saved over with another game's content.
    void LoadGame(std::string_view name);

    // --- Assignment grid and rebuild ---
    void ResizeAssignmentGrid();
    void ApplyGameSettings();
    void RebuildMapping();
    void OnShiftPadClicked(bool checked);
    // Right button only; column/row of the cell under the pointer, -1 outside.
    void OnGridMouseDown(bool rightButton, int column, int row);

    // --- Capture and switch keys ---
    // Writes the first new pad press into the current cell and moves on; the
    // idle turn runs it while the main window is active on a button row.
    void CaptureStep();
    void CheckSwitchKeys(bool force);

    // Grows whenever a label, the counts or PlayerTypes change, for the view.
    uint64_t LabelsRevision() const { return labelsRevision_; }

private:
    // PlayerCount as far as PlayerTypes can hold it: 0..5.
    int ActivePlayerCount() const;
    // The first type column whose status text names the player tag, 0 for none.
    int FindPlayerType(std::string_view tag) const;
    // Maps one button cell of the player's type to the player's key.
    void MapPadCell(int player, int row, const PadCell& cell, int (&padOwner)[kPadCount]);
    // Refills FileList from the directory and selects `name` or the first
    // entry; false when the directory holds no game.
    bool FillGameList(std::string_view name);
    // The entry selected in the list, or the current game without one.
    const std::string& SelectedGameName() const;
    // Selects the list's entry of that name, if it has one.
    void SelectListEntry(std::string_view name);
    // The game file of the record; false when it could not be written.
    bool WriteGameFile(std::string_view name);
    // A box naming the game: the name followed by `what`.
    void ShowFileError(std::string_view name, const std::string& what);
    void CreateDefaultGame();
    // After the settings dialog's OK with a new name: moves the game's file
    // to it, or reports the failure and keeps the game as it was.
    void RenameGame(bool addGame, const std::string& previousName);

    Platform& platform_;
    ProgramWindows& windows_;
    KeyNames& keyNames_;
    PadEngine& pads_;
    SettingsDialogModel& settings_;
    NameDialogModel& nameDialog_;
    // False until the record holds a game: loaded, made new or confirmed.
    bool gameLoaded_ = false;
    uint64_t labelsRevision_ = 0;
    char titleBuffer_[1024] = {};
    uint32_t padConnectionsMapped_ = 0;
};

}  // namespace kelvaro
