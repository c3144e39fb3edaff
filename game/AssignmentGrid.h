#pragma once

// The assignment grid: for each type column, the pad input of every button
// row, and in the status row the players who use the type. The grid's cells
// are the game record's; it applies the record's counts, rebuilds the pad
// mapping from its cells and the record's keys, and captures pad presses into
// its current cell.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/PadEngine.h"
#include "game/GameLimits.h"
#include "game/GameRecord.h"
#include "game/KeyNames.h"
#include "game/TextTable.h"

namespace kelvaro {

struct PadCell;

// The type column each player plays, 0 for none; player 1 first.
using PlayerTypeList = std::array<int32_t, kMaxPlayerCount>;

class AssignmentGrid {
public:
    AssignmentGrid(KeyNames& keyNames, PadEngine& pads, GameRecord& record)
        : keyNames_(keyNames), pads_(pads), record_(record) {}

    const TextTable& Table() const { return record_.assignments; }
    // The counts of the game last applied or loaded.
    int PlayerCount() const { return record_.applied.playerCount; }
    int ButtonCount() const { return record_.applied.buttonCount; }
    int SwitchKeyType() const { return record_.applied.switchKeyKind; }
    // PlayerCount as far as PlayerTypes can hold it: 0..5.
    int ActivePlayerCount() const;
    // True once a game's settings were applied: loaded, made new or confirmed.
    bool HoldsGame() const { return holdsGame_; }
    bool ShiftPad() const { return record_.onePadPerPlayer; }
    // As the last rebuild read them from the status row.
    const PlayerTypeList& PlayerTypes() const { return playerTypes_; }
    const std::string& SelectLabel() const { return selectLabel_; }
    const std::string& CommentLabel() const { return commentLabel_; }
    // Grows whenever a label, the counts or the player types change, for the view.
    uint64_t LabelsRevision() const { return labelsRevision_; }

    // The empty grid: the type headers and the first selectable cell.
    void OnCreate();
    // Applies the record's counts, shows its button names and labels, and
    // rebuilds the mapping.
    void ApplyGameSettings();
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
    GameRecord& record_;
    TextTable& grid_ = record_.assignments;
    bool holdsGame_ = false;
    PlayerTypeList playerTypes_ = {};
    // Empty until a game is shown: a label never shows a placeholder.
    std::string selectLabel_;
    std::string commentLabel_;
    uint64_t labelsRevision_ = 0;
};

}  // namespace kelvaro
