#pragma once

// The main window's logic, wired from its parts: the game library (list,
// commands, game files), the assignment grid (layout, mapping, capture) and
// the switch keys. It runs the start-up and the idle turn and the close; the
// views reach each part through it. No widgets.

#include <cstdint>
#include <string_view>

#include "engine/PadEngine.h"
#include "game/AssignmentGrid.h"
#include "game/GameLibrary.h"
#include "game/GameRecord.h"
#include "game/KeyNames.h"
#include "game/NameDialogModel.h"
#include "game/ProgramWindows.h"
#include "game/SettingsDialogModel.h"
#include "game/SwitchKeys.h"
#include "game/WatchedWindows.h"
#include "platform/Platform.h"

namespace kelvaro {

class MainWindowModel {
public:
    MainWindowModel(Platform& platform, WatchedWindows& windows, KeyNames& keyNames,
                    PadEngine& pads, GameRecord& record, SettingsDialogModel& settings,
                    NameDialogModel& nameDialog);

    GameLibrary& Library() { return library_; }
    const GameLibrary& Library() const { return library_; }
    AssignmentGrid& Grid() { return grid_; }
    const AssignmentGrid& Grid() const { return grid_; }
    SwitchKeys& Switches() { return switches_; }

    // Whether the game whose window comes to the front becomes the current
    // game; remembered across runs.
    bool FollowsFront() const { return library_.Front().Following(); }
    void OnFollowFrontClicked(bool checked) { library_.Front().SetFollowing(checked); }

    void OnCreate() { grid_.OnCreate(); }
    // One idle turn: the first runs StartupIdle, every later one PollIdle.
    // The first counts as run even if it throws: loading the game list
    // again on every turn would only repeat the same error box.
    void Turn(bool& done);
    // True once the first turn has run: from then on there is a game to save.
    bool StartupDone() const { return startupDone_; }
    // True while the game in front, as last seen, drops the keys sent to it:
    // none are sent, and the main window says why until another game is in
    // front.
    bool GameRefusesKeys() const { return gameRefusesKeys_; }
    // The first idle turn: loads the game named in "config.dat"; sets done.
    void StartupIdle(bool& done);
    // Every later idle turn: output, paused or edit; clears done so the next
    // turn runs at once.
    void PollIdle(bool& done);
    // Saves the game, writes the last-game file and releases every held key.
    void OnClose();
    // The close when the display is gone: the files are written, no key needs
    // releasing and no box can show. saveGame false leaves the game file as
    // last saved (a dialog with unconfirmed edits was open). False when a file
    // could not be written.
    bool SaveOnLostDisplay(bool saveGame) { return library_.SaveOnLostDisplay(saveGame); }

private:
    // An output turn: the pads' changes go to the game in front.
    void SendToGame();
    // The game is no longer in front: every key it holds is let go at once.
    void LetGoOfGame();
    // The foreground window's title, read into the title buffer.
    std::string_view ReadForegroundTitle();
    // The window in front, whose title the current game does not name, is
    // another game's: that game becomes the current one, as a click in the
    // list makes it. A game tried once is not tried again until something
    // else was in front, so a file that cannot be read shows one box.
    void FollowFront(std::string_view title);
    Platform& platform_;
    WatchedWindows& windows_;
    PadEngine& pads_;
    const GameRecord& record_;
    AssignmentGrid grid_;
    SwitchKeys switches_;
    GameLibrary library_;
    char titleBuffer_[1024] = {};
    // The list row that following last switched to, or tried; -1 for none.
    int followedRow_ = -1;
    bool startupDone_ = false;
    uint32_t padConnectionsMapped_ = 0;
    // True while output turns run: the game is in front and keys go to it.
    bool sendingToGame_ = false;
    bool gameRefusesKeys_ = false;
};

}  // namespace kelvaro
