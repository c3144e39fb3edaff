#pragma once

// The shapes every rule shares: the record's ranges, the assignment grid's
// rows and columns, the key table's columns.

namespace kelvaro {

// The ranges of the record's counts, as the settings dialog's spinners and
// list hold them.
constexpr int kMinPlayerCount = 1;
constexpr int kMaxPlayerCount = 5;
constexpr int kMinButtonCount = 1;
constexpr int kMaxButtonCount = 20;
constexpr int kMaxSwitchKeyType = 2;

// The assignment grid: column 0 names the rows, columns 1..9 are the types.
constexpr int kTypeColumns = 9;
constexpr int kAssignmentColumns = kTypeColumns + 1;
// Row 0 is the header, row 1 the status row (which players use the type),
// rows 2.. one per button.
constexpr int kStatusRow = 1;
constexpr int kFirstButtonRow = 2;
// Rows 1..29 hold the status row, the buttons and the hidden rows behind them.
constexpr int kLastAssignmentRow = 29;
// Rows the grid shows before the first game is applied.
constexpr int kInitialGridRows = 5;

// The key table: column 0 the button names, then one column per player.
constexpr int kKeyColumns = kMaxPlayerCount + 1;

}  // namespace kelvaro
