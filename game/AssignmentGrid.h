#pragma once

// The assignment grid: for each type column, the pad input of every button
// row, and in the status row the players who use the type. It applies the
// game settings, rebuilds the pad mapping from its cells and captures pad
// presses into its current cell.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/PadEngine.h"
#include "game/GameLimits.h"
#include "game/KeyNames.h"
#include "game/SettingsDialogModel.h"
#include "game/TextTable.h"

namespace kelvaro {

struct GameData;
struct PadCell;

// The type column each player plays, 0 for none; player 1 first.
using PlayerTypeList = std::array<int32_t, kMaxPlayerCount>;

class AssignmentGrid {
public:
    AssignmentGrid(KeyNames& keyNames, PadEngine& pads, const SettingsDialogModel& settings);

    const TextTable& Table() const { return grid_; }
    // The counts of the game last applied or loaded.
    int PlayerCount() const { return playerCount_; }
    int ButtonCount() const { return buttonCount_; }
    int SwitchKeyType() const { return switchKeyType_; }
    // PlayerCount as far as PlayerTypes can hold it: 0..5.
    int ActivePlayerCount() const;
    // True once a game's settings were applied: loaded, made new or confirmed.
    bool HoldsGame() const { return holdsGame_; }
    bool ShiftPad() const { return shiftPad_; }
    // As the last rebuild read them from the status row.
    const PlayerTypeList& PlayerTypes() const { return playerTypes_; }
    const std::string& SelectLabel() const { return selectLabel_; }
    const std::string& CommentLabel() const { return commentLabel_; }
    // Grows whenever a label, the counts or the player types change, for the view.
    uint64_t LabelsRevision() const { return labelsRevision_; }

    // The empty grid: the type headers and the first selectable cell.
    void OnCreate();
    // Takes the counts and shape of the settings dialog's record, the button
    // names, the labels, and rebuilds the mapping.
    void ApplyGameSettings();
    // The counts and the cells of a loaded game file; cells the file does not
    // hold keep their texts.
    void TakeLoadedGame(const GameData& data);
    void RebuildMapping();
    void OnShiftPadClicked(bool checked);
    // Right button only; column/row of the cell under the pointer, -1 outside.
    void OnGridMouseDown(bool rightButton, int column, int row);
    // Writes the first new pad press into the current cell and moves on; the
    // idle turn runs it while the main window is active on a button row.
    void CaptureStep();
    // Writes the status row from the players' types and rebuilds the mapping.
    void SetPlayerTypes(const PlayerTypeList& types);
    // The view moved the current cell.
    void SelectCell(int column, int row);
    // A cell's text as a game file would put it, for tests and benchmarks that
    // script a game; the mapping follows at the next rebuild.
    void SetCell(int column, int row, std::string_view text);
    // Empties the status row and every assignment, shown or hidden.
    void ClearAssignments();

private:
    // The grid's rows follow the button count, its current cell stays shown.
    void Resize();
    // The first type column whose status text names the player tag, 0 for none.
    int FindPlayerType(std::string_view tag) const;
    // Maps one button cell of the player's type to the player's key.
    void MapPadCell(int player, int row, const PadCell& cell, int (&padOwner)[kPadCount]);

    KeyNames& keyNames_;
    PadEngine& pads_;
    const SettingsDialogModel& settings_;
    TextTable grid_;
    int playerCount_ = 0;
    int buttonCount_ = 0;
    int switchKeyType_ = 0;
    bool holdsGame_ = false;
    bool shiftPad_ = true;
    PlayerTypeList playerTypes_ = {};
    std::string selectLabel_ = "SelectLabel";
    std::string commentLabel_ = "CommentLabel";
    uint64_t labelsRevision_ = 0;
};

}  // namespace kelvaro
