// The assignment grid's texts and the rebuild of the pad mapping from them.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "MainWindowModelFixture.h"
#include "game/PadCellText.h"

namespace kelvaro::testing {
namespace {

using AssignmentGridTest = MainWindowModelTest;

// --- Pad cell text ---

TEST(PadCellTextTest, EveryPadAndInputReadsBackAsWritten) {
    for (int pad = 0; pad < kPadCount; ++pad) {
        for (int input = 0; input < kInputCount; ++input) {
            char text[kPadCellTextSize];
            size_t length = FormatPadCellText(pad, input, text);
            PadCell cell;
            // The view ends at the returned length, so the parser must manage without the ending
            // zero.
            ASSERT_TRUE(ParsePadCellText(std::string_view(text, length), cell)) << text;
            EXPECT_EQ(cell.pad, pad) << text;
            EXPECT_EQ(cell.input, input) << text;
        }
    }
}

// Pins the exact bytes, which the round trip above can't: a format and a parser that changed
// together would still agree there. A one-digit pad is filled with a space, and a button is
// written as its input less 4, so input 29 becomes "-25".
TEST(PadCellTextTest, WritesTheCaptureFormat) {
    const std::tuple<int, int, const char*> cases[] = {
        {0, kInputLeft, "PAD 0←"}, {0, kInputUp, "PAD 0↑"}, {12, kInputRight, "PAD12→"},
        {9, kInputDown, "PAD 9↓"}, {3, 4, "PAD 3-0"},       {15, 29, "PAD15-25"},
    };
    for (const auto& [pad, input, expected] : cases) {
        char text[kPadCellTextSize];
        size_t length = FormatPadCellText(pad, input, text);
        EXPECT_EQ(std::string(text, length), Cp932(expected));
        // The ending zero is written but not counted in the length.
        EXPECT_EQ(text[length], '\0');
    }
}

// The parser's answer says only whether the text begins with "PAD", in capitals and with nothing
// before it. Numbers out of range come through unchanged, as pad 16 or input -1 (-5 + 4) show; the
// rebuild is what skips them.
TEST(PadCellTextTest, ParsesWhatAGameFileMayHold) {
    struct Case {
        std::string text;
        bool isPadCell;
        long long pad;
        // Wide enough for the long digit run below: " 1-" takes 3 of the 15 bytes, which leaves 12
        // digits, too many for a 32-bit int.
        long long input;
    };
    const Case cases[] = {
        {"PAD 2-11", true, 2, 15},
        {"PAD+7-1", true, 7, 5},
        {"PAD 7-", true, 7, 4},             // no digits after "-" read as 0
        {"PAD 0xy", true, 0, kInputRight},  // an unknown arrow byte means right
        {"PAD", true, 0, kInputRight},      // too short: missing bytes are zero
        {"PAD 5", true, 5, kInputRight},
        {"PAD16" + Cp932("←"), true, 16, kInputLeft},
        {"PAD-1" + Cp932("↑"), true, -1, kInputUp},
        {"PAD 0--5", true, 0, -1},
        {"PAD 3-1" + std::string(1000, 'x'), true, 3, 5},
        // Only 15 bytes after "PAD" are read: 12 of these digits.
        {"PAD 1-12345678901234567890", true, 1, 123456789012LL + 4},
        {"Pad 0-1", false, 0, 0},
        {" PAD 0-1", false, 0, 0},
        {"PA", false, 0, 0},
        {"", false, 0, 0},
    };
    for (const Case& c : cases) {
        PadCell cell;
        EXPECT_EQ(ParsePadCellText(c.text, cell), c.isPadCell) << c.text;
        // For other texts nothing is expected of the cell's contents.
        if (!c.isPadCell) continue;
        EXPECT_EQ(cell.pad, c.pad) << c.text;
        EXPECT_EQ(cell.input, c.input) << c.text;
    }
}

// --- Rebuild ---

struct Mapped {
    int pad;
    int input;
    uint16_t key;
    // Has a default so that most cases can leave the flag out.
    uint8_t extended = 0;
    friend bool operator==(const Mapped&, const Mapped&) = default;
};

// GoogleTest finds this by argument lookup and prints the fields in a failure instead of raw
// bytes.
void PrintTo(const Mapped& m, std::ostream* os) {
    *os << "{pad " << m.pad << ", input " << m.input << ", key " << m.key << ", ext "
        << int{m.extended} << "}";
}

// One grid set-up and the whole mapping it must give. Texts are written in UTF-8 here and
// converted to CP932 when the test fills the grid.
struct RebuildCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    int players;
    bool shiftPad;
    std::vector<std::pair<int, const char*>> status;       // type, status text
    // Row 1 is the status row, so button cells start at row 2: the cell in row r gets the key of
    // button r - 2.
    std::vector<std::tuple<int, int, const char*>> cells;  // type, row, pad cell text
    std::vector<std::tuple<int, int, const char*>> keys;   // player 1..5, button, key text
    // Type columns count from 1; 0 means that no status cell names the player.
    std::vector<int> types;                                // PlayerTypes of the players
    // Must be listed by pad and then by input, the order in which AllMapped collects: left (0),
    // down (3), then input 15.
    std::vector<Mapped> mapped;                            // every mapped input
};

void PrintTo(const RebuildCase& c, std::ostream* os) { *os << c.name; }

class AssignmentGridRebuildTest : public MainWindowModelTest,
                                  public ::testing::WithParamInterface<RebuildCase> {
protected:
    // Scans every input of every pad, so a mapping that a case does not expect shows up as well.
    // Key code 0 means unmapped and is left out, with its flag.
    std::vector<Mapped> AllMapped() const {
        std::vector<Mapped> all;
        for (int pad = 0; pad < kPadCount; ++pad) {
            const PadState& state = pads.Pad(pad);
            for (int input = 0; input < kInputCount; ++input)
                if (state.KeyCode[input] != 0)
                    all.push_back({pad, input, state.KeyCode[input], state.Extended[input]});
        }
        return all;
    }
};

// Each player's type column supplies the pad inputs and the player's own keys supply what they
// send. With the shift on, a claimed pad input moves a later player one pad up, and only once: for
// three players sharing "PAD 0↑", player 1 gets pad 0 while players 2 and 3 both get pad 1, where
// 'C' replaces 'X'.
TEST_P(AssignmentGridRebuildTest, MapsEachPlayersTypeColumnToTheirKeys) {
    const RebuildCase& c = GetParam();
    grid.OnShiftPadClicked(c.shiftPad);
    // Comes before the cells are filled, since applying a game sets the row count and writes over
    // texts in the grid.
    ApplyGame(c.players, 3);
    for (const auto& [type, text] : c.status) grid.SetCell(type, 1, Cp932(text));
    for (const auto& [type, row, text] : c.cells) grid.SetCell(type, row, Cp932(text));
    for (const auto& [player, button, text] : c.keys) SetKey(player, button, Cp932(text));

    // Runs once all texts are in place, because a player's mapping needs the status, the pad cells
    // and the keys together.
    grid.RebuildMapping();

    EXPECT_EQ(PlayerTypes(c.players), c.types);
    EXPECT_EQ(AllMapped(), c.mapped);
    // The rebuild must leave the heading of the status row in place.
    EXPECT_EQ(grid.Table().Cell(0, 1), Cp932("設定状況"));
}

// clang-format off
const RebuildCase kRebuildCases[] = {
    {"SharedTypeWithShiftPadMovesTheSecondPlayerToTheNextPad", 2, true,
     {{3, "1P&2P"}}, {{3, 2, "PAD 0←"}}, {{1, 0, "Z"}, {2, 0, "X"}},
     {3, 3}, {{0, kInputLeft, 'Z'}, {1, kInputLeft, 'X'}}},
    {"SharedTypeWithoutShiftPadTheLaterPlayersKeyWins", 2, false,
     {{3, "1P&2P"}}, {{3, 2, "PAD 0←"}}, {{1, 0, "Z"}, {2, 0, "X"}},
     {3, 3}, {{0, kInputLeft, 'X'}}},
    {"TheShiftIsOneStepSoAThirdPlayerLandsOnTheSecondsPad", 3, true,
     {{1, "1P&2P&3P"}}, {{1, 2, "PAD 0↑"}}, {{1, 0, "Z"}, {2, 0, "X"}, {3, 0, "C"}},
     {1, 1, 1}, {{0, kInputUp, 'Z'}, {1, kInputUp, 'C'}}},
    {"ACellThatNamesNoPadEndsTheColumn", 1, true,
     {{1, "1P"}}, {{1, 2, "PAD 0←"}, {1, 4, "PAD 0↑"}},
     {{1, 0, "Z"}, {1, 1, "X"}, {1, 2, "C"}},
     {1}, {{0, kInputLeft, 'Z'}}},
    {"ButtonCellsAndKeyNames", 1, true,
     {{1, "1P"}}, {{1, 2, "PAD 2-11"}, {1, 3, "PAD 2←"}, {1, 4, "PAD 2↓"}},
     {{1, 0, "F1"}, {1, 1, "Numpad4"}, {1, 2, "←"}},
     {1}, {{2, kInputLeft, 0x64, 0}, {2, kInputDown, 0x25, 1}, {2, 15, 0x70, 1}}},
    {"TheFirstStatusCellNamingThePlayerWins", 1, true,
     {{2, "1P"}, {5, "1P"}}, {{2, 2, "PAD 1-0"}, {5, 2, "PAD 9-0"}}, {{1, 0, "Z"}},
     {2}, {{1, 4, 'Z'}}},
    {"TagsOfPlayersTheGameDoesNotHaveAreIgnored", 2, true,
     {{1, "3P"}}, {{1, 2, "PAD 0←"}}, {{1, 0, "Z"}, {2, 0, "X"}, {3, 0, "C"}},
     {0, 0}, {}},
    {"AnEmptyKeyStillClaimsItsPad", 2, true,
     {{1, "1P&2P"}}, {{1, 2, "PAD 0←"}}, {{1, 0, ""}, {2, 0, "X"}},
     {1, 1}, {{1, kInputLeft, 'X'}}},
    {"AnEmptyKeyReplacesAnEarlierPlayersKeyWithoutShiftPad", 2, false,
     {{1, "1P&2P"}}, {{1, 2, "PAD 0←"}}, {{1, 0, "Z"}, {2, 0, ""}},
     {1, 1}, {}},
    {"PadsOutsideTheSixteenAreSkippedAndLaterRowsStillCount", 1, true,
     {{1, "1P"}}, {{1, 2, "PAD16←"}, {1, 3, "PAD-1↑"}, {1, 4, "PAD 3-0"}},
     {{1, 0, "Z"}, {1, 1, "X"}, {1, 2, "C"}},
     {1}, {{3, 4, 'C'}}},
    {"InputsOutsideTheThirtyAreSkipped", 1, true,
     {{1, "1P"}}, {{1, 2, "PAD 0-26"}, {1, 3, "PAD 0--5"}, {1, 4, "PAD 1-25"}},
     {{1, 0, "Z"}, {1, 1, "X"}, {1, 2, "C"}},
     {1}, {{1, 29, 'C'}}},
    {"ASkippedCellClaimsNoPad", 2, true,
     {{1, "1P"}, {2, "2P"}}, {{1, 2, "PAD 0-26"}, {2, 2, "PAD 0←"}},
     {{1, 0, "Z"}, {2, 0, "X"}},
     {1, 2}, {{0, kInputLeft, 'X'}}},
    {"AShiftPastPad15IsSkipped", 2, true,
     {{1, "1P&2P"}}, {{1, 2, "PAD15←"}}, {{1, 0, "Z"}, {2, 0, "X"}},
     {1, 1}, {{15, kInputLeft, 'Z'}}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cases, AssignmentGridRebuildTest, ::testing::ValuesIn(kRebuildCases),
                         [](const auto& info) { return std::string(info.param.name); });

// What a player's key text sends: a key name gives its code and flag; any
// other text its first byte, signed.
TEST_F(AssignmentGridTest, KeyTextsThatAreNoKeyNameSendTheirFirstByte) {
    // Names match by case, so "f1" is no key name and sends 'f'. Byte 0x83 is -125 when signed,
    // and widening that to 16 bits gives 0xFF83. "-" and "Numpad-" are both names, with different
    // codes.
    const std::tuple<std::string, uint16_t, uint8_t> cases[] = {
        {"A", 0x41, 0},       {"a", 0x61, 0},      {"f1", 'f', 0},   {"ZX", 'Z', 0},
        {"Numpad-", 0x6D, 0}, {"-", 0xBD, 0},      {"F24", 0x87, 1}, {"\x83\x41", 0xFF83, 0},
        {"\xFF", 0xFFFF, 0},  {"\x80", 0xFF80, 0}, {"", 0, 0},
    };
    ApplyGame(1, 1);
    grid.SetCell(1, 1, "1P");
    // "PAD 0-0" is input 4 of pad 0, the one slot checked below.
    grid.SetCell(1, 2, "PAD 0-0");
    for (const auto& [text, key, extended] : cases) {
        // Every pass reuses the same slot, so it also shows that the old key and flag are
        // replaced: "F24" sets the flag and the next text clears it, and the empty text at the end
        // brings the code back to 0.
        SetKey(1, 0, text);
        grid.RebuildMapping();
        EXPECT_EQ(pads.Pad(0).KeyCode[4], key) << text;
        EXPECT_EQ(pads.Pad(0).Extended[4], extended) << text;
    }
}

TEST_F(AssignmentGridTest, ApplyCopiesTheRecordIntoTheMainWindow) {
    settings.SetKeyCell(0, 5, "Jump");
    settings.SetComment("line 1\r\nline 2\r\n");
    // Old text in the corner cell, which the apply must clear.
    grid.SetCell(0, 0, "stale");
    ApplyGame(4, 5, 1);

    EXPECT_EQ(grid.PlayerCount(), 4);
    EXPECT_EQ(grid.ButtonCount(), 5);
    EXPECT_EQ(grid.SwitchKeyType(), 1);
    // A heading row, the status row and 5 button rows.
    EXPECT_EQ(grid.Table().RowCount(), 7);
    EXPECT_EQ(grid.Table().Cell(0, 0), "");
    EXPECT_EQ(grid.Table().Cell(0, 2), Cp932("←"));
    EXPECT_EQ(grid.Table().Cell(0, 5), Cp932("↓"));
    // Row 5 of the settings' key table lands in row 6 here, as the status row pushes the buttons
    // down by one.
    EXPECT_EQ(grid.Table().Cell(0, 6), "Jump");
    EXPECT_EQ(grid.Table().Cell(0, 1), Cp932("設定状況"));
    EXPECT_EQ(grid.CommentLabel(), "line 1\r\nline 2\r\n");
}

TEST_F(AssignmentGridTest, SelectLabelNamesTheSwitchKeyKind) {
    const std::pair<int, const char*> cases[] = {
        {0, "設定方法：F1～F9"},
        {1, "設定方法：キーボード 1～9"},
        {2, "設定方法：テンキー 1～9"},
        {-1, "設定方法："},
    };
    for (const auto& [setType, label] : cases) {
        // Taken anew for each case, so every single apply has to raise it.
        uint64_t revision = grid.LabelsRevision();
        ApplyGame(2, 6, setType);
        EXPECT_EQ(grid.SelectLabel(), Cp932(label)) << setType;
        EXPECT_GT(grid.LabelsRevision(), revision);
    }
}

// 10 buttons make 12 rows, so row 11 is the last one. With 3 buttons rows 0 to 4 remain: the
// current row drops from 11 to 4 and the column stays.
TEST_F(AssignmentGridTest, ShrinkingTheGridKeepsTheCurrentCellOnAShownRow) {
    ApplyGame(2, 10);
    grid.SelectCell(4, 11);
    ApplyGame(2, 3);
    EXPECT_EQ(grid.Table().RowCount(), 5);
    EXPECT_EQ(grid.Table().CurrentColumn(), 4);
    EXPECT_EQ(grid.Table().CurrentRow(), 4);
}

TEST_F(AssignmentGridTest, RightClickClearsACellAndRebuilds) {
    ApplyGame(2, 3);
    grid.SetCell(1, 1, "1P&2P");
    grid.SetCell(1, 2, "PAD 0-0");
    grid.SetCell(1, 3, "PAD 0-1");
    SetKey(1, 0, "Z");
    SetKey(1, 1, "X");
    grid.RebuildMapping();
    // Proves that the second button is mapped beforehand; otherwise the zeros checked later would
    // show nothing.
    ASSERT_EQ(MappedKey(0, 5), 'X');

    // Other buttons, headers and points outside the cells do nothing.
    grid.OnGridMouseDown(false, 1, 2);
    // Column 0 and row 0 hold headings, and -1, -1 stands for a point outside the cells.
    grid.OnGridMouseDown(true, 0, 2);
    grid.OnGridMouseDown(true, 1, 0);
    grid.OnGridMouseDown(true, -1, -1);
    EXPECT_EQ(grid.Table().Cell(0, 2), Cp932("←"));
    EXPECT_EQ(grid.Table().Cell(1, 2), "PAD 0-0");

    // A cleared button cell ends the column: the row below stops being mapped.
    grid.OnGridMouseDown(true, 1, 2);
    EXPECT_EQ(grid.Table().Cell(1, 2), "");
    EXPECT_EQ(MappedKey(0, 4), 0);
    EXPECT_EQ(MappedKey(0, 5), 0);

    // A cleared status cell takes the type away from both players.
    grid.SetCell(1, 2, "PAD 0-0");
    grid.OnGridMouseDown(true, 1, 1);
    EXPECT_EQ(grid.PlayerTypes()[0], 0);
    EXPECT_EQ(grid.PlayerTypes()[1], 0);
    EXPECT_EQ(MappedKey(0, 4), 0);
    EXPECT_EQ(grid.Table().Cell(0, 1), Cp932("設定状況"));
}

// No rebuild is asked for here, so the click itself must do it. Off, both players land on pad 0
// and the later key 'X' wins; on, player 2 moves to pad 1 and pad 0 goes back to 'Z'.
TEST_F(AssignmentGridTest, ShiftPadClickRebuildsWithTheNewState) {
    ApplyGame(2, 1);
    grid.SetCell(1, 1, "1P&2P");
    grid.SetCell(1, 2, "PAD 0-0");
    SetKey(1, 0, "Z");
    SetKey(2, 0, "X");
    // Off comes first, so that the click that turns it on has a different mapping to change.
    grid.OnShiftPadClicked(false);
    EXPECT_EQ(MappedKey(0, 4), 'X');
    EXPECT_EQ(MappedKey(1, 4), 0);
    grid.OnShiftPadClicked(true);
    EXPECT_EQ(MappedKey(0, 4), 'Z');
    EXPECT_EQ(MappedKey(1, 4), 'X');
}

}  // namespace
}  // namespace kelvaro::testing
