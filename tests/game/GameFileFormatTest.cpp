#include <gtest/gtest.h>

#include <string>

#include "fakes/FakePlatform.h"
#include "fakes/ModelProgram.h"
#include "game/GameFileFormat.h"

namespace kelvaro {
namespace {

using testing::FakePlatform;
using testing::ModelProgram;
using testing::ReadWholeFile;
using testing::TempDir;
using testing::WriteWholeFile;

std::string Fixture(const std::string& name) {
    return ReadWholeFile(std::string(KELVARO_GAME_FILE_FIXTURES) + "/" + name);
}

// The file as the codec writes it back after reading it into a new record.
std::string Rewritten(const std::string& bytes) {
    GameRecord record;
    ParseGameFile(bytes, record);
    return SerializeGameFile(record);
}

// Files as the program writes them come back byte for byte, through the codec
// and through a load and save of the main window. A comment line over 255
// bytes comes back cut in two, and a damaged file is written in the form it
// parses to; that form is written unchanged again. Where a damaged file holds
// no key block, the main window fills in the button names it shows.
TEST(GameFileFormat, FixturesComeBackByteForByte) {
    struct Case {
        const char* file;
        bool writtenAsIs;
        bool complete;  // holds every cell the format writes
    } cases[] = {
        {"worked-example.gmp", true, true},
        {"one-player.gmp", true, true},
        {"five-players.gmp", false, true},
        {"damaged.gmp", false, false},
    };
    TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string bytes = Fixture(c.file);
        ASSERT_FALSE(bytes.empty());
        const std::string written = Rewritten(bytes);
        if (c.writtenAsIs) {
            EXPECT_EQ(written, bytes);
        }
        EXPECT_EQ(Rewritten(written), written);

        if (!c.complete) continue;
        FakePlatform platform;
        WriteWholeFile("fixture.gmp", bytes);
        ModelProgram program(platform);
        program.model.Library().LoadGame("fixture");
        program.model.Library().SaveGame("saved");
        EXPECT_EQ(ReadWholeFile("saved.gmp"), written);
    }
}

TEST(GameFileFormat, AFileCutShortSetsWhatItReachedAndKeepsTheOtherCells) {
    // Two players: the assignment block has rows 1..21 per column.
    const std::string longName(300, 'n');
    const std::string bytes =
        "filter\r\n1\r\n9\r\n20\r\n2\r\n3\r\n1\r\na\r\nb\r\nc\r\n" + longName + "\r\n";
    GameRecord record;
    record.windowTitle = "old filter";
    record.comment = "old comment";
    record.assignments.SetCell(0, 5, "kept");
    record.assignments.SetCell(1, 1, "kept too");
    record.keys.SetCell(1, 1, "old key");
    ParseGameFile(bytes, record);

    EXPECT_EQ(record.windowTitle, "filter");
    EXPECT_EQ(record.playerCount, 2);
    EXPECT_EQ(record.buttonCount, 3);
    EXPECT_EQ(record.switchKeyKind, 1);
    EXPECT_EQ(record.applied.playerCount, 2);
    EXPECT_EQ(record.applied.buttonCount, 3);
    EXPECT_EQ(record.applied.switchKeyKind, 1);
    EXPECT_EQ(record.assignments.Cell(0, 1), "a");
    EXPECT_EQ(record.assignments.Cell(0, 2), "b");
    EXPECT_EQ(record.assignments.Cell(0, 4), longName);
    EXPECT_EQ(record.assignments.Cell(0, 5), "kept");
    EXPECT_EQ(record.assignments.Cell(1, 1), "kept too");
    // No key block: the button names come from the assignment block's column
    // 0, one row down, as long as a key line can be; the keys stay.
    EXPECT_EQ(record.keys.Cell(0, 1), "b");
    EXPECT_EQ(record.keys.Cell(0, 3), std::string(255, 'n'));
    EXPECT_EQ(record.keys.Cell(0, 4), "kept");
    EXPECT_EQ(record.keys.Cell(0, 5), "");
    EXPECT_EQ(record.keys.Cell(1, 1), "old key");
    EXPECT_EQ(record.comment, "");
}

TEST(GameFileFormat, TheFileNameRule) {
    EXPECT_EQ(GameFileName("game"), "game.gmp");
    EXPECT_EQ(GameFileName(""), ".gmp");
    EXPECT_EQ(kLastGameFileName, "config.dat");
}

}  // namespace
}  // namespace kelvaro
