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
        const std::string written = Serialize(Parse(bytes));
        if (c.writtenAsIs) {
            EXPECT_EQ(written, bytes);
        }
        EXPECT_EQ(Serialize(Parse(written)), written);

        if (!c.complete) continue;
        FakePlatform platform;
        WriteWholeFile("fixture.gmp", bytes);
        ModelProgram program(platform);
        program.model.Library().LoadGame("fixture");
        program.model.Library().SaveGame("saved");
        EXPECT_EQ(ReadWholeFile("saved.gmp"), written);
    }
}

TEST(GameFileFormat, AFileCutShortHoldsTheCellsItReached) {
    // Two players: the assignment block has rows 1..21 per column.
    const std::string bytes = "filter\r\n1\r\n9\r\n20\r\n2\r\n3\r\n1\r\na\r\nb\r\n";
    const GameData data = Parse(bytes);
    EXPECT_EQ(data.windowFilter, "filter");
    EXPECT_EQ(data.players, 2);
    EXPECT_EQ(data.buttons, 3);
    EXPECT_EQ(data.switchKeyType, 1);
    EXPECT_EQ(data.assignments.cellsRead, 2);
    EXPECT_TRUE(data.assignments.Holds(0, 2));
    EXPECT_FALSE(data.assignments.Holds(0, 3));
    EXPECT_FALSE(data.assignments.Holds(1, 1));
    EXPECT_EQ(data.assignments.cells.Cell(0, 2), "b");
    EXPECT_EQ(data.keys.cellsRead, 0);

    TextTable grid;
    grid.SetCell(0, 3, "kept");
    data.assignments.CopyInto(grid);
    EXPECT_EQ(grid.Cell(0, 1), "a");
    EXPECT_EQ(grid.Cell(0, 3), "kept");
}

TEST(GameFileFormat, TheFileNameRule) {
    EXPECT_EQ(GameFileName("game"), "game.gmp");
    EXPECT_EQ(GameFileName(""), ".gmp");
    EXPECT_EQ(kLastGameFileName, "config.dat");
}

}  // namespace
}  // namespace kelvaro
