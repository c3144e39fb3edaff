#include "game/GameFileFormat.h"

#include <algorithm>

#include "game/TextFile.h"

namespace kelvaro {

namespace {

constexpr size_t kMainLineLimit = 1023;  // up to the end of the assignment block
constexpr size_t kKeyLineLimit = 255;    // the key block and the comment

constexpr int kFormatVersion = 1;
constexpr int kWrittenRowsPerKeyColumn = kMaxButtonCount;
// The assignment block covers rows 1 to players + 19.
constexpr int kAssignmentRowsBeyondPlayers = kWrittenRowsPerKeyColumn - 1;

// Counts read from a file are clamped far beyond any real file: the loops
// that use them stop at the end of the file, and this keeps the arithmetic on
// them from overflowing.
constexpr long long kMaxBlockExtent = 1LL << 30;

long long ClampExtent(long long value) {
    return std::clamp(value, -kMaxBlockExtent, kMaxBlockExtent);
}

int ClampCount(long long value, int low, int high) {
    return static_cast<int>(std::clamp<long long>(value, low, high));
}

// Reads a block stored column by column, rows 1 to `rows` of each. Every line
// read moves on in the file, so the loop ends with the file whatever the
// counts say.
void ReadBlock(TextReader& file, long long columns, long long rows, size_t lineLimit,
               GameFileBlock& block) {
    block.columns = columns;
    block.rows = rows;
    if (rows < 1) return;
    std::string line;
    for (long long column = 0; column < columns; ++column) {
        for (long long row = 1; row <= rows; ++row) {
            if (!file.ReadLine(lineLimit, line)) return;
            ++block.cellsRead;
            block.cells.SetCell(static_cast<int>(column), static_cast<int>(row), line);
        }
    }
}

void WriteBlock(TextWriter& file, const TextTable& cells, int columns, int rows) {
    for (int column = 0; column < columns; ++column) {
        for (int row = 1; row <= rows; ++row) file.WriteLine(cells.Cell(column, row));
    }
}

}  // namespace

std::string GameFileName(std::string_view name) {
    std::string file(name);
    file += kGameFileExtension;
    return file;
}

bool GameFileBlock::Holds(int column, int row) const {
    if (column < 0 || column >= columns || row < 1 || row > rows) return false;
    return static_cast<long long>(column) * rows + (row - 1) < cellsRead;
}

void GameFileBlock::CopyInto(TextTable& table) const {
    for (int column = 0; column < TextTable::kMaxColumns; ++column) {
        for (int row = 1; row < TextTable::kMaxRows; ++row) {
            if (Holds(column, row)) table.SetCell(column, row, cells.Cell(column, row));
        }
    }
}

GameData Parse(std::string_view bytes) {
    GameData data;
    TextReader file(bytes);
    file.ReadLine(kMainLineLimit, data.windowFilter);
    file.ReadNumber(kMainLineLimit);  // format version, not used
    const long long typeColumns = ClampExtent(file.ReadNumber(kMainLineLimit));
    const long long rowsPerKeyColumn = ClampExtent(file.ReadNumber(kMainLineLimit));
    data.players = ClampCount(file.ReadNumber(kMainLineLimit), kMinPlayerCount, kMaxPlayerCount);
    data.buttons = ClampCount(file.ReadNumber(kMainLineLimit), kMinButtonCount, kMaxButtonCount);
    data.switchKeyType = ClampCount(file.ReadNumber(kMainLineLimit), 0, kMaxSwitchKeyType);
    ReadBlock(file, typeColumns + 1, rowsPerKeyColumn + data.players - 1, kMainLineLimit,
              data.assignments);
    const long long keyColumns = ClampExtent(file.ReadNumber(kKeyLineLimit));
    ReadBlock(file, keyColumns, rowsPerKeyColumn, kKeyLineLimit, data.keys);
    // One allocation for a comment whose lines end in CR LF, as this program
    // writes them: pieces of long lines gain a CR LF per 254 bytes, and the
    // last line one. Bare line feeds, which gain a CR, may grow it once more.
    const size_t commentBytes = file.RemainingBytes();
    data.comment.reserve(commentBytes + 2 * (commentBytes / 254) + 4);
    file.AppendRemainingLines(kKeyLineLimit, data.comment);
    return data;
}

std::string Serialize(const GameData& data) {
    // Written as read back: a record with counts out of range (a state no game
    // has been applied to yet) still gives a file whose blocks line up.
    const int players = std::clamp(data.players, kMinPlayerCount, kMaxPlayerCount);
    const int buttons = std::clamp(data.buttons, kMinButtonCount, kMaxButtonCount);
    const int switchKeyType = std::clamp(data.switchKeyType, 0, kMaxSwitchKeyType);
    TextWriter file;
    // The comment may be megabytes; the rest is a few kilobytes.
    file.Reserve(data.comment.size() + data.comment.size() / 8 + 16 * 1024);
    file.WriteLine(data.windowFilter);
    file.WriteNumber(kFormatVersion);
    file.WriteNumber(kTypeColumns);
    file.WriteNumber(kWrittenRowsPerKeyColumn);
    file.WriteNumber(players);
    file.WriteNumber(buttons);
    file.WriteNumber(switchKeyType);
    WriteBlock(file, data.assignments.cells, kAssignmentColumns,
               players + kAssignmentRowsBeyondPlayers);
    file.WriteNumber(kKeyColumns);
    WriteBlock(file, data.keys.cells, kKeyColumns, kWrittenRowsPerKeyColumn);
    // Copied byte for byte: nothing in the comment is interpreted.
    file.WriteText(data.comment);
    return file.Release();
}

}  // namespace kelvaro
