#include "game/GameFileFormat.h"

#include <algorithm>

#include "game/GameLimits.h"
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

// Reads a block stored column by column, rows 1 to `rows` of each, into the
// table: cells the file does not reach keep their texts, and cells beyond the
// table's capacity are dropped. Every line read moves on in the file, so the
// loop ends with the file whatever the counts say.
void ReadBlock(TextReader& file, long long columns, long long rows, size_t lineLimit,
               TextTable& cells) {
    if (rows < 1) return;
    std::string line;
    for (long long column = 0; column < columns; ++column) {
        for (long long row = 1; row <= rows; ++row) {
            if (!file.ReadLine(lineLimit, line)) return;
            cells.SetCell(static_cast<int>(column), static_cast<int>(row), line);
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

void ParseGameFile(std::string_view bytes, GameRecord& record) {
    TextReader file(bytes);
    file.ReadLine(kMainLineLimit, record.windowTitle);
    file.ReadNumber(kMainLineLimit);  // format version, not used
    const long long typeColumns = ClampExtent(file.ReadNumber(kMainLineLimit));
    const long long rowsPerKeyColumn = ClampExtent(file.ReadNumber(kMainLineLimit));
    record.playerCount =
        ClampCount(file.ReadNumber(kMainLineLimit), kMinPlayerCount, kMaxPlayerCount);
    record.buttonCount =
        ClampCount(file.ReadNumber(kMainLineLimit), kMinButtonCount, kMaxButtonCount);
    record.switchKeyKind = ClampCount(file.ReadNumber(kMainLineLimit), 0, kMaxSwitchKeyType);
    record.ApplyCounts();
    ReadBlock(file, typeColumns + 1, rowsPerKeyColumn + record.playerCount - 1, kMainLineLimit,
              record.assignments);
    // Cut as the key block's lines are, so the record reads back as written.
    for (int row = 1; row <= kMaxButtonCount; ++row) {
        const std::string_view name = record.assignments.Cell(0, row + 1);
        record.keys.SetCell(0, row, name.substr(0, kKeyLineLimit));
    }
    const long long keyColumns = ClampExtent(file.ReadNumber(kKeyLineLimit));
    ReadBlock(file, keyColumns, rowsPerKeyColumn, kKeyLineLimit, record.keys);
    // One allocation at most for a comment whose lines end in CR LF, as this
    // program writes them: pieces of long lines gain a CR LF per 254 bytes,
    // and the last line one. Bare line feeds, which gain a CR, may grow it
    // once more.
    const size_t commentBytes = file.RemainingBytes();
    record.comment.clear();
    record.comment.reserve(commentBytes + 2 * (commentBytes / 254) + 4);
    file.AppendRemainingLines(kKeyLineLimit, record.comment);
}

std::string SerializeGameFile(const GameRecord& record) {
    // Written as read back: a record with counts out of range (a state no game
    // has been applied to yet) still gives a file whose blocks line up.
    const int players = std::clamp(record.applied.playerCount, kMinPlayerCount, kMaxPlayerCount);
    const int buttons = std::clamp(record.applied.buttonCount, kMinButtonCount, kMaxButtonCount);
    const int switchKeyKind = std::clamp(record.applied.switchKeyKind, 0, kMaxSwitchKeyType);
    TextWriter file;
    // The comment may be megabytes; the rest is a few kilobytes.
    file.Reserve(record.comment.size() + record.comment.size() / 8 + 16 * 1024);
    file.WriteLine(record.windowTitle);
    file.WriteNumber(kFormatVersion);
    file.WriteNumber(kTypeColumns);
    file.WriteNumber(kWrittenRowsPerKeyColumn);
    file.WriteNumber(players);
    file.WriteNumber(buttons);
    file.WriteNumber(switchKeyKind);
    WriteBlock(file, record.assignments, kAssignmentColumns,
               players + kAssignmentRowsBeyondPlayers);
    file.WriteNumber(kKeyColumns);
    WriteBlock(file, record.keys, kKeyColumns, kWrittenRowsPerKeyColumn);
    // Copied byte for byte: nothing in the comment is interpreted.
    file.WriteText(record.comment);
    return file.Release();
}

}  // namespace kelvaro
