// The assignment grid's shape and the rebuild of the pad mapping from it.

#include <algorithm>
#include <cstdio>

#include "game/CommentPreview.h"
#include "game/MainWindowModel.h"
#include "game/PadCellText.h"
#include "game/Texts.h"

namespace kelvaro {

namespace {
// A key text that is no key name sends its first byte as a signed 8-bit
// number, so a letter or digit sends its own code and bytes 80..FF give
// FF80..FFFF; the empty text gives 0, which maps nothing.
uint16_t FirstByteKey(std::string_view keyText) {
    if (keyText.empty()) return 0;
    return static_cast<uint16_t>(static_cast<int16_t>(static_cast<int8_t>(keyText[0])));
}
}  // namespace

int MainWindowModel::ActivePlayerCount() const {
    return std::clamp(PlayerCount, 0, kMaxPlayerCount);
}

void MainWindowModel::ResizeAssignmentGrid() {
    Grid.SetRowCount(ButtonCount + 2);
    // A grid that shrinks keeps its current cell on a row it still shows.
    int lastRow = std::max(Grid.RowCount() - 1, kStatusRow);
    if (Grid.CurrentRow() > lastRow) Grid.SetCurrentCell(Grid.CurrentColumn(), lastRow);
}

void MainWindowModel::ApplyGameSettings() {
    // From here on the record holds a game: loaded, made new or confirmed.
    gameLoaded_ = true;
    const GameSettings& record = settings_.GameSettings_;
    PlayerCount = record.Players;
    ButtonCount = record.Buttons;
    SwitchKeyType = record.SetType;
    ResizeAssignmentGrid();
    Grid.SetCell(0, 0, {});
    for (int button = 0; button < ButtonCount; ++button)
        Grid.SetCell(0, button + kFirstButtonRow, record.Keys.Cell(0, button + 1));
    RebuildMapping();
    CommentLabel = CommentPreview(record.Comment);
    SelectLabel = kTextSelectLabelPrefix();
    const auto& kinds = kTextSwitchKeyTypes();
    if (record.SetType >= 0 && record.SetType < static_cast<int>(kinds.size()))
        SelectLabel += kinds[record.SetType];
    ++labelsRevision_;
}

int MainWindowModel::FindPlayerType(std::string_view tag) const {
    for (int type = 1; type <= kTypeColumns; ++type)
        if (Grid.Cell(type, kStatusRow).find(tag) != std::string::npos) return type;
    return 0;
}

void MainWindowModel::RebuildMapping() {
    Grid.SetCell(0, kStatusRow, kTextStatusLabel());
    keyNames_.InitKeyNames();
    pads_.InitPads();
    int padOwner[kPadCount];
    std::fill(std::begin(padOwner), std::end(padOwner), -1);
    const int players = ActivePlayerCount();
    std::fill(PlayerTypes, PlayerTypes + players, 0);

    for (int player = 0; player < players; ++player) {
        char tag[8];
        int tagLength = std::snprintf(tag, sizeof tag, "%dP", player + 1);
        int type = FindPlayerType(std::string_view(tag, tagLength));
        if (type == 0) continue;
        PlayerTypes[player] = type;
        // A cell that names no pad input ends the player's column.
        for (int row = kFirstButtonRow; row < Grid.RowCount(); ++row) {
            const std::string& text = Grid.Cell(type, row);
            PadCell cell;
            if (!ParsePadCellText(text, cell)) break;
            MapPadCell(player, row, cell, padOwner);
        }
    }
    ++labelsRevision_;
}

void MainWindowModel::MapPadCell(int player, int row, const PadCell& cell,
                                 int (&padOwner)[kPadCount]) {
    // Numbers from a game file may name no pad or input; such a cell is
    // passed over and claims no pad.
    if (cell.pad < 0 || cell.pad >= kPadCount) return;
    int pad = static_cast<int>(cell.pad);
    if (ShiftPad && padOwner[pad] >= 0 && padOwner[pad] != player) ++pad;
    if (pad >= kPadCount || cell.input < 0 || cell.input >= kInputCount) return;
    padOwner[pad] = player;

    const std::string& keyText = settings_.GameSettings_.Keys.Cell(player + 1, row - 1);
    uint8_t extended = 0;  // left as it is for a text that is no key name
    int code = keyNames_.FindKeyByName(keyText, extended);
    uint16_t key = code >= 0 ? static_cast<uint16_t>(code) : FirstByteKey(keyText);
    pads_.SetPadKey(pad, static_cast<int>(cell.input), key, extended);
}

void MainWindowModel::OnShiftPadClicked(bool checked) {
    ShiftPad = checked;
    RebuildMapping();
}

void MainWindowModel::OnGridMouseDown(bool rightButton, int column, int row) {
    if (!rightButton) return;
    if (column < 1 || row < 1 || column >= Grid.ColumnCount() || row >= Grid.RowCount()) return;
    Grid.SetCell(column, row, {});
    RebuildMapping();
}

}  // namespace kelvaro
