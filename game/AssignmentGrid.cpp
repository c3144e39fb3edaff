#include "game/AssignmentGrid.h"

#include <algorithm>
#include <cstdio>

#include "game/CommentPreview.h"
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

void AssignmentGrid::OnCreate() {
    grid_.SetColumnCount(kAssignmentColumns);
    grid_.SetRowCount(kInitialGridRows);
    const std::string& format = kTextTypeHeaderFormat();
    for (int type = 1; type <= kTypeColumns; ++type) {
        char header[32];
        std::snprintf(header, sizeof header, format.c_str(), type);
        grid_.SetCell(type, 0, header);
    }
    // Row 0 and column 0 are headers, so the first selectable cell is (1, 1).
    grid_.SetCurrentCell(1, 1);
}

int AssignmentGrid::ActivePlayerCount() const {
    return std::clamp(PlayerCount(), 0, kMaxPlayerCount);
}

void AssignmentGrid::Resize() {
    grid_.SetRowCount(ButtonCount() + kFirstButtonRow);
    // A grid that shrinks keeps its current cell on a row it still shows.
    int lastRow = std::max(grid_.RowCount() - 1, kStatusRow);
    if (grid_.CurrentRow() > lastRow) grid_.SetCurrentCell(grid_.CurrentColumn(), lastRow);
}

void AssignmentGrid::ApplyGameSettings() {
    holdsGame_ = true;
    record_.ApplyCounts();
    Resize();
    grid_.SetCell(0, 0, {});
    for (int button = 0; button < ButtonCount(); ++button)
        grid_.SetCell(0, button + kFirstButtonRow, record_.keys.Cell(0, button + 1));
    RebuildMapping();
    commentLabel_ = CommentPreview(record_.comment);
    selectLabel_ = kTextSelectLabelPrefix();
    const auto& kinds = kTextSwitchKeyTypes();
    const int kind = SwitchKeyType();
    if (kind >= 0 && kind < static_cast<int>(kinds.size())) selectLabel_ += kinds[kind];
    ++labelsRevision_;
}

int AssignmentGrid::FindPlayerType(std::string_view tag) const {
    for (int type = 1; type <= kTypeColumns; ++type)
        if (grid_.Cell(type, kStatusRow).find(tag) != std::string::npos) return type;
    return 0;
}

void AssignmentGrid::RebuildMapping() {
    grid_.SetCell(0, kStatusRow, kTextStatusLabel());
    keyNames_.InitKeyNames();
    pads_.InitPads();
    int padOwner[kPadCount];
    std::fill(std::begin(padOwner), std::end(padOwner), -1);
    const int players = ActivePlayerCount();
    std::fill(playerTypes_.begin(), playerTypes_.begin() + players, 0);

    for (int player = 0; player < players; ++player) {
        char tag[8];
        int tagLength = std::snprintf(tag, sizeof tag, "%dP", player + 1);
        int type = FindPlayerType(std::string_view(tag, tagLength));
        if (type == 0) continue;
        playerTypes_[player] = type;
        // A cell that names no pad input ends the player's column.
        for (int row = kFirstButtonRow; row < grid_.RowCount(); ++row) {
            const std::string& text = grid_.Cell(type, row);
            PadCell cell;
            if (!ParsePadCellText(text, cell)) break;
            MapPadCell(player, row, cell, padOwner);
        }
    }
    ++labelsRevision_;
}

void AssignmentGrid::MapPadCell(int player, int row, const PadCell& cell,
                                int (&padOwner)[kPadCount]) {
    // Numbers from a game file may name no pad or input; such a cell is
    // passed over and claims no pad.
    if (cell.pad < 0 || cell.pad >= kPadCount) return;
    int pad = static_cast<int>(cell.pad);
    if (record_.onePadPerPlayer && padOwner[pad] >= 0 && padOwner[pad] != player) ++pad;
    if (pad >= kPadCount || cell.input < 0 || cell.input >= kInputCount) return;
    padOwner[pad] = player;

    const std::string& keyText = record_.keys.Cell(player + 1, row - 1);
    uint8_t extended = 0;  // left as it is for a text that is no key name
    int code = keyNames_.FindKeyByName(keyText, extended);
    uint16_t key = code >= 0 ? static_cast<uint16_t>(code) : FirstByteKey(keyText);
    pads_.SetPadKey(pad, static_cast<int>(cell.input), key, extended);
}

void AssignmentGrid::OnShiftPadClicked(bool checked) {
    record_.onePadPerPlayer = checked;
    RebuildMapping();
}

void AssignmentGrid::OnGridMouseDown(bool rightButton, int column, int row) {
    if (!rightButton) return;
    if (column < 1 || row < 1 || column >= grid_.ColumnCount() || row >= grid_.RowCount()) return;
    grid_.SetCell(column, row, {});
    RebuildMapping();
}

void AssignmentGrid::CaptureStep() {
    pads_.PollPads(false);
    int pad = 0;
    int input = -1;
    for (; pad < kPadCount; ++pad) {
        input = pads_.FirstNewPress(pad);
        if (input >= 0) break;
    }
    if (input < 0) return;

    char text[kPadCellTextSize];
    size_t length = FormatPadCellText(pad, input, text);
    int column = grid_.CurrentColumn();
    int row = grid_.CurrentRow();
    grid_.SetCell(column, row, std::string_view(text, length));

    // Down the type column, then on to the next type's first button; the last
    // cell of the last type stays current and is overwritten by the next press.
    if (row < grid_.RowCount() - 1)
        grid_.SetCurrentCell(column, row + 1);
    else if (column < grid_.ColumnCount() - 1)
        grid_.SetCurrentCell(column + 1, kFirstButtonRow);
    RebuildMapping();
}

void AssignmentGrid::SetPlayerTypes(const PlayerTypeList& types) {
    playerTypes_ = types;
    grid_.ClearRow(kStatusRow);
    for (int p = 0; p < ActivePlayerCount(); ++p) {
        int type = playerTypes_[p];
        if (type <= 0) continue;
        std::string status = grid_.Cell(type, kStatusRow);
        if (!status.empty()) status += '&';
        status += std::to_string(p + 1);
        status += 'P';
        grid_.SetCell(type, kStatusRow, status);
    }
    RebuildMapping();
}

void AssignmentGrid::SelectCell(int column, int row) { grid_.SetCurrentCell(column, row); }

void AssignmentGrid::SetCell(int column, int row, std::string_view text) {
    grid_.SetCell(column, row, text);
}

void AssignmentGrid::ClearAssignments() {
    for (int row = kStatusRow; row <= kLastAssignmentRow; ++row) grid_.ClearRow(row);
}

}  // namespace kelvaro
