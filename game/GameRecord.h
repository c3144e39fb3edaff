#pragma once

// The current game: everything the game file keeps of it, the main window's
// one-pad-per-player option, and the counts the main window has applied. One
// record for the whole run, owned by whoever wires the models. The settings
// dialog edits it in place, the codec reads and writes it, and the main window
// reads it live, so the dialog's unconfirmed edits of the window title, the
// keys and the switch-key kind take effect at once; the counts reach the main
// window only when applied.

#include <string>

#include "game/GameLimits.h"
#include "game/TextTable.h"

namespace kelvaro {

// The counts as the main window last applied or loaded them: the shape of the
// assignment grid, and what the game file keeps. 0 players before any game.
struct AppliedCounts {
    int playerCount = 0;
    int buttonCount = 0;
    int switchKeyKind = 0;
};

struct GameRecord {
    // A new game's record.
    GameRecord();

    // The name the settings dialog shows; the game's file is named by the
    // game library, which sets this name on every load.
    std::string name;
    // Keys go out only while the foreground window has exactly this title;
    // empty: whatever window is in front.
    std::string windowTitle;
    int playerCount = 0;  // kMinPlayerCount..kMaxPlayerCount once fitted
    int buttonCount = 0;  // kMinButtonCount..kMaxButtonCount once fitted
    // Which keys switch a player's type: 0 F-keys, 1 digit keys, 2 numpad;
    // -1 when the dialog's list has no item selected.
    int switchKeyKind = 0;
    // Row 0 the header; column 0 the button names, columns 1..5 each player's
    // keys, button b in row b + 1.
    TextTable keys;
    // CR LF line ends, each line at most 255 bytes.
    std::string comment;
    // The assignment grid: see GameLimits.h for its rows and columns.
    TextTable assignments;
    // A player whose pad another player already uses plays the next pad.
    bool onePadPerPlayer = true;
    AppliedCounts applied;

    // Empties the name, window title, comment and key table, names the four
    // arrow buttons, and sets two players, six buttons and the F-keys. The
    // assignment grid, the option and the applied counts are the main
    // window's and stay.
    void ResetToNewGame();
    // Brings the counts into their ranges and shapes the key table to them:
    // the header row, one column per player, one row per button, and the
    // current cell inside the shown cells below the header.
    void FitKeyTable();
    // The main window takes the edited counts.
    void ApplyCounts() { applied = {playerCount, buttonCount, switchKeyKind}; }
};

}  // namespace kelvaro
