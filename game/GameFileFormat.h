#pragma once

// The game file: "<game name>.gmp" in the current folder, line-oriented CP932
// text. In order: the window-title filter; the format version; the number of
// type columns and of rows per key column; the player, button and switch-key
// counts; the assignment block; the key block with its column count; the
// comment. Blocks are stored column by column, from row 1 of each column.
// The codec touches no file.

#include <cstddef>
#include <string>
#include <string_view>

#include "game/GameRecord.h"

namespace kelvaro {

constexpr std::string_view kGameFileExtension = ".gmp";
// The name of the game selected when the program closed.
constexpr std::string_view kLastGameFileName = "config.dat";
// A game file is a few kilobytes; a larger file is read only this far, as if
// it ended there.
constexpr size_t kMaxGameFileBytes = 16 * 1024 * 1024;

// The game's file: the name followed by ".gmp".
std::string GameFileName(std::string_view name);

// Reads the file into the record: the window title, the counts (applied as
// they are read), the assignment grid, the key table and the comment; the name
// is not in the file. Any bytes give a record: counts are clamped into their
// ranges, over-long lines cut. A file cut short sets what it reached; the
// cells of the two tables it does not hold keep their texts. Button names the
// key block does not hold come from the assignment block's column 0, one row
// further down (its row 1 is the status row), cut to a key line's length.
void ParseGameFile(std::string_view bytes, GameRecord& record);

// The file of the record, with its applied counts clamped into their ranges:
// the assignment grid's type columns and rows 1 to players + 19, and the key
// table's columns and rows 1 to 20, whatever the tables hold.
std::string SerializeGameFile(const GameRecord& record);

}  // namespace kelvaro
