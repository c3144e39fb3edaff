/*
 * Loads and saves games through the main window model, with real files in a temporary folder and a
 * fake platform, and checks the grid, the record and the bytes on disk. GameFileLines lays a file
 * out line by line, so a test can spoil one part before LoadGame reads it. A second ModelProgram
 * on the same platform acts as a later run: it starts without the first one's game, so what it
 * shows came from the file. The order of loads, edits and saves matters, since saving an unchanged
 * game under its own name writes nothing. The tests at the end check game names and config.dat
 * without a model.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/PadEngine.h"
#include "fakes/FakePlatform.h"
#include "fakes/ModelProgram.h"
#include "game/GameFileFormat.h"
#include "game/GameNames.h"
#include "game/KeyNames.h"
#include "game/LastGameFile.h"
#include "game/MainWindowModel.h"
#include "game/SettingsDialogModel.h"
#include "text/Cp932.h"

namespace kelvaro {
namespace {

using namespace std::string_literals;
using testing::FakePlatform;
using testing::ModelProgram;
using testing::ReadWholeFile;
using testing::TempDir;
using testing::WriteWholeFile;

// A game file written out line by line; texts are given in UTF-8.
struct GameFileLines {
    std::string windowFilter;
    // The last three are the player count, the button count and the switch key type. They are kept
    // as text so that a test can write numbers no int can hold.
    std::vector<std::string> numbers = {"1", "9", "20", "2", "2", "0"};
    int assignmentColumns = 10;
    // Must be the player count plus 19 for the blocks to line up: 21 for two players, 20 for one,
    // 24 for five. Bytes() does not derive it from numbers.
    int assignmentRows = 21;
    // Outer index is the column, inner index the row less one, because row 0 of the grid is not in
    // the file: assignment[1][1] loads as cell (1, 2). The keys below are indexed the same way.
    std::vector<std::vector<std::string>> assignment;
    // What the file claims, while keyColumns is what gets written. A well-formed file needs both
    // changed together; the damaged files change the claim alone.
    std::string keyColumnCount = "6";
    int keyColumns = 6;
    int keyRows = 20;
    std::vector<std::vector<std::string>> keys;
    std::vector<std::string> commentLines;  // each ends in a comment line break

    // Returns the whole file in CP932. lineCount, if given, receives the number of lines written,
    // comment lines included.
    std::string Bytes(int* lineCount = nullptr) const {
        std::string out;
        int lines = 0;
        auto line = [&](const std::string& utf8) {
            out += Cp932(utf8) + "\r\n";
            ++lines;
        };
        // Writes a block column by column, not row by row.
        auto block = [&](const std::vector<std::vector<std::string>>& cells, int columns,
                         int rows) {
            for (int c = 0; c < columns; ++c) {
                for (int r = 0; r < rows; ++r) {
                    // A cell without a text still gets an empty line. The reader finds the next
                    // block by counting lines, so a skipped one would shift everything after it.
                    bool set =
                        c < static_cast<int>(cells.size()) && r < static_cast<int>(cells[c].size());
                    line(set ? cells[c][r] : "");
                }
            }
        };
        line(windowFilter);
        for (const auto& n : numbers) line(n);
        block(assignment, assignmentColumns, assignmentRows);
        line(keyColumnCount);
        block(keys, keyColumns, keyRows);
        for (const auto& c : commentLines) {
            // A line break inside a comment is "\r\n" in memory and "\r\r\n" in the file, unlike
            // the plain "\r\n" that ends the other lines.
            out += Cp932(c) + "\r\r\n";
            ++lines;
        }
        if (lineCount) *lineCount = lines;
        return out;
    }
};

// Two players, two buttons, each player on a type of their own.
GameFileLines WorkedExample() {
    GameFileLines file;
    file.assignment = {
        {"設定状況", "←", "↑"}, {"1P", "PAD 0←", "PAD 0↑"}, {"2P", "PAD 1←", "PAD 1↑"}};
    // Four button names for two buttons: the last two are beyond the button count and show that
    // hidden cells are loaded and saved as well.
    file.keys = {{"←", "↑", "→", "↓"}, {"Z", "X"}, {"Numpad4", "Numpad8"}};
    file.commentLines = {"一行目のコメント", "100% 二行目"};
    return file;
}

// Counts "\r\n" pairs. A comment line's "\r\r\n" holds one such pair and so counts once.
int CountLines(const std::string& bytes) {
    int lines = 0;
    for (size_t at = bytes.find("\r\n"); at != std::string::npos; at = bytes.find("\r\n", at + 2))
        ++lines;
    return lines;
}

// Member order matters: the program is built on the platform, and the three references below it
// are bound to parts of the program. The record reference follows later loads and edits, so tests
// read it without fetching it again.
class GameFile : public ::testing::Test {
protected:
    TempDir dir;
    FakePlatform platform;
    ModelProgram program{platform};
    MainWindowModel& main = program.model;
    SettingsDialogModel& settings = program.settings;
    const GameRecord& record = program.Record();
};

TEST_F(GameFile, TheWorkedExampleLoadsAndSavesBackByteForByte) {
    int lines = 0;
    const std::string bytes = WorkedExample().Bytes(&lines);
    // 1 filter line, 6 numbers, 10 x 21 assignment cells, 1 key column count, 6 x 20 key cells and
    // 2 comment lines make 340.
    ASSERT_EQ(lines, 340);
    WriteWholeFile(Cp932("例.gmp"), bytes);

    main.Library().LoadGame(Cp932("例"));
    EXPECT_EQ(main.Library().CurrentGameName(), Cp932("例"));
    EXPECT_EQ(main.Library().CurrentGameFile(), Cp932("例.gmp"));
    EXPECT_EQ(record.name, Cp932("例"));
    EXPECT_EQ(record.windowTitle, "");
    EXPECT_EQ(main.Grid().PlayerCount(), 2);
    EXPECT_EQ(main.Grid().ButtonCount(), 2);
    EXPECT_EQ(main.Grid().SwitchKeyType(), 0);
    EXPECT_EQ(record.playerCount, 2);
    EXPECT_EQ(record.buttonCount, 2);
    // Column 2 is the second player's type, and row 3 is button 2, since row 1 holds the status:
    // this is assignment[2][2] of the example.
    EXPECT_EQ(main.Grid().Table().Cell(2, 3), Cp932("PAD 1↑"));
    EXPECT_EQ(main.Grid().Table().Cell(0, 2), Cp932("←"));
    EXPECT_EQ(record.keys.Cell(2, 2), "Numpad8");
    EXPECT_EQ(record.keys.Cell(0, 4), Cp932("↓"));  // hidden cell of a new game
    EXPECT_EQ(record.comment, Cp932("一行目のコメント\r\n100% 二行目\r\n"));
    // Loading ends by applying the game: the comment is shown, the pads mapped.
    EXPECT_EQ(main.Grid().CommentLabel(), record.comment);
    // The heading row, the status row and two buttons.
    EXPECT_EQ(main.Grid().Table().RowCount(), 4);
    // Player 1 is on type column 1, where button 1 is "PAD 0←", and the key in player 1's column
    // for button 1 is "Z". So left on pad 0 gives 'Z'.
    EXPECT_EQ(program.pads.Pad(0).KeyCode[kInputLeft], 'Z');
    EXPECT_EQ(program.pads.Pad(1).KeyCode[kInputUp], 0x68);  // Numpad8

    // Saved under another name on purpose: under its own name the unchanged game would not be
    // written, and the comparison would prove nothing.
    main.Library().SaveGame("saved");
    EXPECT_EQ(ReadWholeFile("saved.gmp"), bytes);
}

// Lines before the comment are 1 + 6 + 10 x (players + 19) + 1 + 6 x 20, so five players give 1 +
// 6 + 240 + 1 + 120 = 368.
TEST_F(GameFile, TheAssignmentBlockFollowsThePlayerCount) {
    struct Case {
        int players;
        int linesBeforeComment;
    } cases[] = {{1, 328}, {2, 338}, {5, 368}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.players);
        settings.SetPlayerCount(c.players);
        settings.SetButtonCount(20);
        for (int column = 0; column < kKeyColumns; ++column)
            settings.SetKeyCell(column, 20, "key " + std::to_string(column));
        main.Grid().ApplyGameSettings();
        // The last assignment row the file holds. Button b sits in row b + 1, so with one player
        // this is row 20, button 19; with two it is row 21, button 20.
        const int lastRow = c.players + 19;
        for (int column = 1; column <= kTypeColumns; ++column) {
            main.Grid().SetCell(column, lastRow, "PAD15-25");
            // One row past the block, filled so that its absence after loading shows where the
            // block ends.
            main.Grid().SetCell(column, lastRow + 1, "beyond the block");
        }
        // With no comment the file ends right after the key block, so the count below is that of
        // the fixed part.
        settings.SetComment({});
        main.Library().SaveGame("g");
        const std::string bytes = ReadWholeFile("g.gmp");
        EXPECT_EQ(CountLines(bytes), c.linesBeforeComment);
        EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");

        ModelProgram fresh(platform);
        fresh.model.Library().LoadGame("g");
        EXPECT_EQ(fresh.model.Grid().PlayerCount(), c.players);
        EXPECT_EQ(fresh.model.Grid().ButtonCount(), 20);
        EXPECT_EQ(fresh.model.Grid().Table().Cell(9, lastRow), "PAD15-25");
        // With one player that row is the twentieth button's: not in the file,
        // while the button's name and keys are.
        EXPECT_EQ(fresh.model.Grid().Table().Cell(9, lastRow + 1), "");
        EXPECT_EQ(fresh.Record().keys.Cell(0, 20), "key 0");
        EXPECT_EQ(fresh.Record().keys.Cell(5, 20), "key 5");
        EXPECT_EQ(fresh.Record().comment, "");
        // Writes the loaded game to a new file. Equal bytes mean that loading lost nothing the
        // format can hold.
        fresh.model.Library().SaveGame("again");
        EXPECT_EQ(ReadWholeFile("again.gmp"), bytes);
    }
}

// With two buttons the grid uses rows up to 3, yet the file stores 20 buttons whatever the count.
// Row 21 is button 20, the last row stored for two players.
TEST_F(GameFile, HiddenCellsAreStoredAndComeBack) {
    settings.SetPlayerCount(2);
    settings.SetButtonCount(2);
    settings.SetWindowFilter("Game Window");
    settings.SetSwitchKeyType(2);
    settings.SetKeyCell(5, 20, "F24");
    settings.SetKeyCell(0, 15, "Hidden button");
    main.Grid().ApplyGameSettings();
    main.Grid().SetCell(9, 21, "PAD 3-4");
    main.Library().SaveGame("g");

    ModelProgram fresh(platform);
    fresh.model.Library().LoadGame("g");
    EXPECT_EQ(fresh.Record().windowTitle, "Game Window");
    EXPECT_EQ(fresh.model.Grid().SwitchKeyType(), 2);
    EXPECT_EQ(fresh.Record().keys.Cell(5, 20), "F24");
    EXPECT_EQ(fresh.Record().keys.Cell(0, 15), "Hidden button");
    EXPECT_EQ(fresh.model.Grid().Table().Cell(9, 21), "PAD 3-4");
}

// The file keeps lines, not the exact text, so a last line without a break gains one. A line of
// exactly 255 bytes leaves no empty line behind, while 300 bytes come back as 255 and 45. Percent
// signs must pass through unchanged.
TEST_F(GameFile, CommentsComeBackAsLinesOfAtMost255Bytes) {
    const std::string c300(300, 'c');
    const std::string c255(255, 'c');
    struct Case {
        std::string stored;
        std::string loaded;
    } cases[] = {
        {"", ""},
        {"50% off\r\n%s%d\r\n", "50% off\r\n%s%d\r\n"},
        {"no break at the end", "no break at the end\r\n"},
        {"\r\n\r\n", "\r\n\r\n"},
        {c255 + "\r\n", c255 + "\r\n"},
        {c300, c255 + "\r\n" + std::string(45, 'c') + "\r\n"},
    };
    for (const auto& c : cases) {
        settings.SetComment(c.stored);
        // Goes to the same file on each pass. It is rewritten because the comment differs from the
        // one saved before.
        main.Library().SaveGame("g");
        ModelProgram fresh(platform);
        fresh.model.Library().LoadGame("g");
        EXPECT_EQ(fresh.Record().comment, c.loaded) << c.stored;
    }
}

// A file claiming five key columns fills columns 0 to 4 and leaves column 5 alone.
TEST_F(GameFile, FewerKeyColumnsLeaveTheOthersAsTheyWere) {
    GameFileLines file = WorkedExample();
    file.keyColumnCount = "5";
    file.keyColumns = 5;
    file.keys[2][0] = "F3";
    WriteWholeFile("five.gmp", file.Bytes());
    settings.SetKeyCell(2, 1, "before");
    settings.SetKeyCell(5, 1, "before");

    main.Library().LoadGame("five");
    EXPECT_EQ(record.keys.Cell(2, 1), "F3");
    EXPECT_EQ(record.keys.Cell(5, 1), "before");
    // The comment starts right after 5 x 20 key lines. A loader that took six columns for granted
    // would swallow both comment lines as keys.
    EXPECT_EQ(record.comment, Cp932("一行目のコメント\r\n100% 二行目\r\n"));
}

// The key block normally names every button. Where a file has none, the names
// come from the assignment block, where button b sits in row b + 1.
TEST_F(GameFile, ButtonNamesMissingFromTheKeyBlockComeFromTheAssignmentBlock) {
    // Without key columns the file ends at the count "0", so the names can come from the
    // assignment block alone: button 1 from row 2, button 2 from row 3.
    GameFileLines file = WorkedExample();
    file.keyColumnCount = "0";
    file.keyColumns = 0;
    file.commentLines.clear();
    WriteWholeFile("nokeys.gmp", file.Bytes());

    main.Library().LoadGame("nokeys");
    EXPECT_EQ(record.keys.Cell(0, 1), Cp932("←"));
    EXPECT_EQ(record.keys.Cell(0, 2), Cp932("↑"));
    // Button 3 would take its name from row 4, which is empty in the example.
    EXPECT_EQ(record.keys.Cell(0, 3), "");
    EXPECT_EQ(main.Grid().Table().Cell(0, 2), Cp932("←"));
}

// The filter and the assignment cells keep up to 1023 bytes, key cells up to 255. The rest of a
// long line has to be read and dropped, or it would become the next item and shift the counts and
// cells after it.
TEST_F(GameFile, OverLongLinesAreCutAndTheirRestIsNotTheNextItem) {
    GameFileLines file = WorkedExample();
    file.windowFilter = std::string(3000, 'w');
    file.assignment[1][1] = "PAD 0←" + std::string(1500, 'x');
    file.keys[1][0] = std::string(400, 'k');
    WriteWholeFile("long.gmp", file.Bytes());

    main.Library().LoadGame("long");
    EXPECT_EQ(record.windowTitle, std::string(1023, 'w'));
    EXPECT_EQ(main.Grid().PlayerCount(), 2);
    // "PAD 0←" is 7 bytes in CP932, so the line of 1507 bytes is cut to 1023. The cell below it
    // still holds its own text.
    EXPECT_EQ(main.Grid().Table().Cell(1, 2).size(), 1023u);
    EXPECT_EQ(main.Grid().Table().Cell(1, 3), Cp932("PAD 0↑"));
    EXPECT_EQ(record.keys.Cell(1, 1), std::string(255, 'k'));
    EXPECT_EQ(record.keys.Cell(1, 2), "X");
}

// Looking at a game writes nothing: a file is written back only once the
// game in memory differs from what the file was loaded as or last saved as.
TEST_F(GameFile, AFileIsWrittenBackOnlyWhenTheGameChanged) {
    std::string noise(5000, '\0');
    // A fixed formula instead of random bytes, so that every run tests the same noise.
    for (size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<char>((i * 7919) >> 3);
    WriteWholeFile("noise.gmp", noise);
    WriteWholeFile("plain.gmp", WorkedExample().Bytes());
    const std::string plain = ReadWholeFile("plain.gmp");

    main.Library().LoadGame("noise");
    main.Library().SaveGame("noise");
    main.Library().LoadGame("plain");
    main.Library().SaveGame("plain");
    EXPECT_EQ(ReadWholeFile("noise.gmp"), noise) << "a damaged file stays as it was";
    EXPECT_EQ(ReadWholeFile("plain.gmp"), plain);

    // An edit is saved, and saved once.
    main.Library().LoadGame("noise");
    // This edit makes the game differ from what was loaded, so the next save replaces the noise
    // with a well-formed file.
    settings.SetComment("edited");
    main.Library().SaveGame("noise");
    const std::string edited = ReadWholeFile("noise.gmp");
    EXPECT_NE(edited, noise);
    EXPECT_NE(edited.find("edited"), std::string::npos);
    // Puts a marker in the file behind the program's back. If the second save wrote anything, the
    // marker would be gone.
    WriteWholeFile("noise.gmp", "changed on disk since");
    main.Library().SaveGame("noise");
    EXPECT_EQ(ReadWholeFile("noise.gmp"), "changed on disk since");

    // The same game saved under another name is written there.
    main.Library().SaveGame("other");
    EXPECT_EQ(ReadWholeFile("other.gmp"), edited);
}

// Numbers out of range are brought to the nearest limit: 9 players, 99 buttons and switch key type
// 7 load as 5, 20 and 2, negative ones as 1, 1 and 0. Counts the file does not reach load as 1, 1
// and 0. A 0x1A byte ends the file, so "4\x1A" gives four players and the button count after it is
// not read.
TEST_F(GameFile, DamagedFilesLoadToCountsWithinRange) {
    const std::string example = WorkedExample().Bytes();
    // Changes the numbers but not the rows written, so the block sizes may disagree with the
    // counts.
    auto withNumbers = [](std::vector<std::string> numbers, std::string keyColumns = "6") {
        GameFileLines file = WorkedExample();
        file.numbers = std::move(numbers);
        file.keyColumnCount = std::move(keyColumns);
        return file.Bytes();
    };
    std::string withNuls = example;
    // Every seventh byte becomes NUL, which hits counts, line ends and double-byte characters
    // alike.
    for (size_t i = 0; i < withNuls.size(); i += 7) withNuls[i] = '\0';
    const std::string huge = "99999999999999999999999999";

    struct Case {
        const char* what;
        std::string bytes;
        int players, buttons, switchKeyType;  // -1: only the range is checked
    } cases[] = {
        {"empty file", "", 1, 1, 0},
        {"only the counts", "\r\n1\r\n9\r\n20\r\n3\r\n4\r\n1\r\n", 3, 4, 1},
        {"counts too large", withNumbers({"1", "9", "20", "9", "99", "7"}), 5, 20, 2},
        {"counts negative", withNumbers({"1", "9", "20", "-3", "-1", "-1"}), 1, 1, 0},
        {"huge numbers", withNumbers({huge, huge, huge, huge, huge, huge}, huge), 5, 20, 2},
        {"huge negative numbers",
         withNumbers({"-" + huge, "-" + huge, "-" + huge, "-" + huge, "-" + huge, "-" + huge},
                     "-" + huge),
         1, 1, 0},
        {"huge block counts, no rows", withNumbers({"1", huge, "-5", "1", "2", "0"}, huge), 1, 2,
         0},
        {"no line ends", std::string(5000, '7'), 1, 1, 0},
        {"NUL bytes", withNuls, -1, -1, -1},
        {"end of file byte in the counts", "\r\n1\r\n9\r\n20\r\n4\x1A\r\n5\r\n", 4, 1, 0},
        {"not text", "\xFF\xFE\x81\r\x0D\x0A\x1B\x80", 1, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteWholeFile("damaged.gmp", c.bytes);
        ModelProgram fresh(platform);
        fresh.model.Library().LoadGame("damaged");
        const AssignmentGrid& m = fresh.model.Grid();
        if (c.players >= 0) {
            EXPECT_EQ(m.PlayerCount(), c.players);
            EXPECT_EQ(m.ButtonCount(), c.buttons);
            EXPECT_EQ(m.SwitchKeyType(), c.switchKeyType);
        }
        EXPECT_GE(m.PlayerCount(), 1);
        EXPECT_LE(m.PlayerCount(), 5);
        EXPECT_GE(m.ButtonCount(), 1);
        EXPECT_LE(m.ButtonCount(), 20);
        EXPECT_GE(m.SwitchKeyType(), 0);
        EXPECT_LE(m.SwitchKeyType(), 2);
        // The record and the grid each hold the counts, and they have to agree after a damaged
        // load too.
        EXPECT_EQ(fresh.Record().playerCount, m.PlayerCount());
        EXPECT_EQ(fresh.Record().buttonCount, m.ButtonCount());
        // What was loaded is saved as a sound file that loads to the same.
        fresh.model.Library().SaveGame("resaved");
        ModelProgram again(platform);
        again.model.Library().LoadGame("resaved");
        again.model.Library().SaveGame("resaved2");
        // The first save may differ from the damaged input, but from then on loading and saving
        // must change nothing.
        EXPECT_EQ(ReadWholeFile("resaved2.gmp"), ReadWholeFile("resaved.gmp"));
    }
}

// Steps of 13 bytes make cuts fall inside numbers, between "\r" and "\n" and within cells,
// starting with an empty file.
TEST_F(GameFile, AFileCutShortAnywhereLoadsWhatItHolds) {
    const std::string example = WorkedExample().Bytes();
    // Offset of the text that loads as cell (1, 2). A cut at or before it leaves no byte of that
    // cell in the file.
    const size_t firstPadCell = example.find(Cp932("PAD 0←"));
    for (size_t cut = 0; cut <= example.size(); cut += 13) {
        WriteWholeFile("cut.gmp", example.substr(0, cut));
        ModelProgram fresh(platform);
        fresh.model.Library().LoadGame("cut");
        EXPECT_GE(fresh.model.Grid().PlayerCount(), 1) << cut;
        EXPECT_LE(fresh.model.Grid().PlayerCount(), 5) << cut;
        EXPECT_GE(fresh.model.Grid().ButtonCount(), 1) << cut;
        EXPECT_LE(fresh.model.Grid().ButtonCount(), 20) << cut;
        // A cell the file does not reach keeps what the grid held.
        if (cut <= firstPadCell) {
            EXPECT_EQ(fresh.model.Grid().Table().Cell(1, 2), "") << cut;
        }
    }
}

TEST_F(GameFile, AFailedSaveLeavesTheOldFileWhole) {
    main.Grid().ApplyGameSettings();
    settings.SetComment("first");
    main.Library().SaveGame("g");
    const std::string before = ReadWholeFile("g.gmp");
    settings.SetComment("second");
    // Set after the first save has gone through, so there is a whole file to lose when the second
    // one fails.
    platform.failWrites = true;
    main.Library().SaveGame("g");
    EXPECT_EQ(ReadWholeFile("g.gmp"), before);
}

TEST_F(GameFile, NamesThatAreNoFileNamesHereAreNeitherWrittenNorRead) {
    namespace fs = std::filesystem;
    WriteWholeFile("outside.gmp", WorkedExample().Bytes());
    fs::create_directory("inner");
    // Works one folder down, so that "../" still points into the temporary folder and a file
    // written there by mistake would be found.
    ASSERT_EQ(chdir("inner"), 0);
    // Path separators, the two dot folders, a colon, a control character and a CP932 lead byte
    // without its trail byte.
    const std::string names[] = {"../outside", "../written", "a/b",  "a\\b", ".",
                                 "..",         "a:b",        "a\tb", "\x83"};
    for (const auto& name : names) main.Library().SaveGame(name);
    EXPECT_TRUE(fs::is_empty("."));
    EXPECT_FALSE(fs::exists("../written.gmp"));
    // "../outside" names an existing file, so a save that followed the path would have replaced
    // its contents.
    EXPECT_EQ(ReadWholeFile("../outside.gmp"), WorkedExample().Bytes());

    main.Library().LoadGame("../outside");
    EXPECT_EQ(main.Library().CurrentGameName(), "");
    EXPECT_EQ(record.name, "");
    EXPECT_EQ(main.Grid().PlayerCount(), 0);  // nothing was loaded
    // Goes back up, so that the fixture ends in the folder it started in.
    ASSERT_EQ(chdir(".."), 0);
}

TEST_F(GameFile, TheEmptyNameIsTheTemporaryFileOfANewGame) {
    settings.SetPlayerCount(3);
    main.Grid().ApplyGameSettings();
    main.Library().SaveGame("");
    EXPECT_TRUE(platform.FileExists(".gmp"));
    main.Library().LoadGame("");
    EXPECT_EQ(main.Library().CurrentGameFile(), ".gmp");
    EXPECT_EQ(main.Grid().PlayerCount(), 3);
}

// Each game's file holds its name as its comment.
TEST_F(GameFile, AGameThatCannotBeReadIsToldAndNeverSavedOver) {
    // One byte over the limit, the smallest file the reader must refuse.
    const std::string tooLarge(kMaxGameFileBytes + 1, '\n');
    struct Case {
        const char* what;
        std::function<void()> makeFile;  // of the game "bad"
        std::string message;
    } cases[] = {
        {"missing", [] {},
         "bad" + Cp932(" のゲームファイルを読み込めませんでした") + "\nbad.gmp: Permission denied"},
        {"unreadable",
         [this] {
             WriteWholeFile("bad.gmp", "bad");
             platform.unreadable.insert("bad.gmp");
         },
         "bad" + Cp932(" のゲームファイルを読み込めませんでした") + "\nbad.gmp: Permission denied"},
        {"longer than the reader takes", [&] { WriteWholeFile("bad.gmp", tooLarge); },
         // Too large is Kelvaro's reason, not the system's.
         "bad" + Cp932(" のゲームファイルは大きすぎるため読み込めませんでした（16 MiB まで）") +
             "\nbad.gmp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Undoes what the case before left behind, so that "missing" and "unreadable" do not mix.
        std::filesystem::remove("bad.gmp");
        platform.unreadable.clear();
        c.makeFile();
        const std::string badBefore = ReadWholeFile("bad.gmp");
        settings.SetComment("good");
        main.Grid().ApplyGameSettings();
        main.Library().SaveGame("good");
        // Makes "good" the current game, the one that has to survive the failed load.
        main.Library().LoadGame("good");
        // Drops messages from the steps above, so that the count below covers the failed load
        // alone.
        program.windows.messages.clear();

        main.Library().LoadGame("bad");
        ASSERT_EQ(program.windows.messages.size(), 1u);
        EXPECT_EQ(program.windows.messages[0].text, c.message);
        EXPECT_EQ(program.windows.messages[0].caption, Cp932("エラー"));
        EXPECT_EQ(program.windows.messages[0].owner, WindowId::Main);
        // The game before stays, under its own name.
        EXPECT_EQ(main.Library().CurrentGameName(), "good");
        EXPECT_EQ(main.Library().CurrentGameFile(), "good.gmp");
        // The break at the end shows that this comment came from the file of "good" and not from
        // SetComment.
        EXPECT_EQ(record.comment, "good\r\n");
        // Had the failed load taken over the name "bad", this save would put the good game into
        // the bad file.
        main.Library().SaveGame(main.Library().CurrentGameName());
        EXPECT_EQ(ReadWholeFile("bad.gmp"), badBefore);
    }
}

// The message names the game first, then the file and the system's reason on a second line.
TEST_F(GameFile, AFailedSaveIsToldNamingTheGame) {
    main.Grid().ApplyGameSettings();
    platform.failWrites = true;
    main.Library().SaveGame("g");
    ASSERT_EQ(program.windows.messages.size(), 1u);
    EXPECT_EQ(program.windows.messages[0].text,
              "g" + Cp932(" を保存できませんでした") + "\ng.gmp: Permission denied");
    EXPECT_EQ(program.windows.messages[0].caption, Cp932("エラー"));
}

// Names are judged as CP932 characters, not single bytes. In "ソ" the second byte is 0x5C, a
// backslash on its own, yet the name is valid, and so are full-width "＼／：". The empty name is
// valid as well: it belongs to the new game's temporary file.
TEST(GameNames, AreFileNamesInTheCurrentFolder) {
    struct Case {
        std::string utf8;
        bool valid;
    } cases[] = {
        {"", true},           {"abc", true},      {"ソ", true},     {"表", true},   {"a.b", true},
        {"新規ゲーム", true}, {"コピー x", true}, {"＼／：", true}, {".", false},   {"..", false},
        {"a/b", false},       {"a\\b", false},    {"a<b", false},   {"a>b", false}, {"a:b", false},
        {"a\"b", false},      {"a|b", false},     {"a?b", false},   {"a*b", false}, {"a\tb", false},
        {"a\x7F", false},     {"\n", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsValidGameName(Cp932(c.utf8)), c.valid) << c.utf8;
    }
    EXPECT_EQ(std::string(Cp932("ソ")), "\x83\x5C");
    // The s suffix keeps the NUL and the "b" after it; as a plain literal this would be the valid
    // name "a".
    EXPECT_FALSE(IsValidGameName("a\0b"s));
    EXPECT_FALSE(IsValidGameName("\x83"));  // a lead byte without its trail byte
}

// Carriage returns are dropped and 0x1A ends the text, so "ga\rme\x1Anot" reads as "game". The
// newline is kept as part of the name: "game\r\nnext" gives "game\n".
TEST(LastGameFile, ReadsAtMost255BytesOfTheFirstLineWithItsLineEnd) {
    TempDir dir;
    FakePlatform platform;
    // A missing file gives the empty name, just as an empty file does.
    EXPECT_EQ(ReadLastGameName(platform), "");
    struct Case {
        std::string bytes;
        std::string name;
    } cases[] = {
        {"", ""},
        {"game", "game"},
        {"game\r\nnext", "game\n"},
        {std::string(300, 'g'), std::string(255, 'g')},
        {"ga\rme\x1Anot", "game"},
    };
    for (const auto& c : cases) {
        WriteWholeFile("config.dat", c.bytes);
        EXPECT_EQ(ReadLastGameName(platform), c.name) << c.bytes;
    }
}

// The name is written without a line end, because the reader would hand that back as part of the
// name.
TEST(LastGameFile, HoldsTheNameAloneAndKeepsTheOldOneWhenWritingFails) {
    TempDir dir;
    FakePlatform platform;
    WriteLastGameName(platform, Cp932("新規ゲーム"));
    EXPECT_EQ(ReadWholeFile("config.dat"), Cp932("新規ゲーム"));
    platform.failWrites = true;
    WriteLastGameName(platform, "other");
    EXPECT_EQ(ReadWholeFile("config.dat"), Cp932("新規ゲーム"));
}

}  // namespace
}  // namespace kelvaro
