#pragma once

// The game file: "<game name>.gmp" in the current folder, line-oriented CP932
// text. In order: the window-title filter; the format version; the number of
// type columns and of rows per key column; the player, button and switch-key
// counts; the assignment block; the key block with its column count; the
// comment. Blocks are stored column by column, from row 1 of each column.
// Parse and Serialize touch no file.

#include <cstddef>
#include <string>
#include <string_view>

#include "game/GameLimits.h"
#include "game/TextTable.h"

namespace kelvaro {

constexpr std::string_view kGameFileExtension = ".gmp";
// The name of the game selected when the program closed.
constexpr std::string_view kLastGameFileName = "config.dat";
// A game file is a few kilobytes; a larger file is read only this far, as if
// it ended there.
constexpr size_t kMaxGameFileBytes = 16 * 1024 * 1024;

// The game's file: the name followed by ".gmp".
std::string GameFileName(std::string_view name);

// One block of cells as a file holds it: `columns` columns of `rows` rows each,
// from row 1, of which a file cut short holds only the first `cellsRead` in
// column order. `cells` keeps those within a table's capacity.
struct GameFileBlock {
    long long columns = 0;
    long long rows = 0;
    long long cellsRead = 0;
    TextTable cells;

    // True when the file holds the cell (column, row).
    bool Holds(int column, int row) const;
    // Writes every cell the block holds into the table; the others keep their
    // texts.
    void CopyInto(TextTable& table) const;
};

struct GameData {
    std::string windowFilter;
    int players = kMinPlayerCount;  // 1..5
    int buttons = kMinButtonCount;  // 1..20
    int switchKeyType = 0;          // 0..2
    GameFileBlock assignments;      // the assignment grid
    GameFileBlock keys;             // the key table
    std::string comment;            // CR LF line ends, each line at most 255 bytes
};

// Any bytes give a record: counts are clamped into their ranges, over-long
// lines cut, and a file cut short holds what it reached.
GameData Parse(std::string_view bytes);

// The file of the record: counts clamped into their ranges, the assignment
// block's type columns and rows 1 to players + 19, and the key block's columns
// and rows 1 to 20, from the record's tables whatever they hold.
std::string Serialize(const GameData& data);

}  // namespace kelvaro
