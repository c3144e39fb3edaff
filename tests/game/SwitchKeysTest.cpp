// The switch keys: held modifiers pick the player, switch keys the type.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "MainWindowModelFixture.h"

namespace kelvaro::testing {
namespace {

constexpr int kF1 = 0x70, kF2 = 0x71, kF3 = 0x72, kF4 = 0x73, kF6 = 0x75, kF9 = 0x78, kF10 = 0x79,
              kF11 = 0x7A;
constexpr int kAlt = 0x12, kLShift = 0xA0, kRShift = 0xA1, kLWin = 0x5B, kLCtrl = 0xA2,
              kRCtrl = 0xA3;
constexpr int kNumpad0 = 0x60, kNumpad2 = 0x62, kNumpad9 = 0x69;

// One turn of the switch keys: the types the players start with, the keys held down, and the types
// after a single check. A type of 0 means the player has none, and entries left out of an array
// are 0.
struct SwitchCase {
    const char* name;
    int players;
    int setType;
    std::array<int, 5> typesBefore;
    std::vector<int> held;
    std::array<int, 5> typesAfter;
};

// GoogleTest finds this by argument lookup and prints the case's name instead of the bytes of the
// struct.
void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.name; }

class SwitchKeysTest : public MainWindowModelTest,
                       public ::testing::WithParamInterface<SwitchCase> {
protected:
    // The status row as the switch keys write it, so a rebuild reads it back.
    void GiveTypes(const std::array<int, 5>& types) { grid.SetPlayerTypes(types); }
};

TEST_P(SwitchKeysTest, HeldKeysGiveTypes) {
    const SwitchCase& c = GetParam();
    ApplyGame(c.players, 2, c.setType);
    // Follows ApplyGame, which empties the status cells and would wipe these types.
    GiveTypes(c.typesBefore);
    for (int key : c.held) fake.SetKeyDown(key, true);
    model.Switches().Check(false);
    EXPECT_EQ(PlayerTypes(5), std::vector<int>(c.typesAfter.begin(), c.typesAfter.end()));
}

// The modifier picks the player and is limited by the player count: right Shift means player 3,
// but with 2 players it means player 2. Modifiers have a fixed order, so right Shift beats left
// Ctrl even when listed second. The reset key is handled before the switch keys: F10 with F2 turns
// {1, 2, 3} into {0, 0, 0} and then {2, 0, 0}. Alt blocks both. Kind 0 uses the F keys, 1 the
// digits, and other values, even -1, the numpad.
const SwitchCase kSwitchCases[] = {
    {"NothingHeldMeansThePlayer1", 3, 0, {}, {kF2}, {2, 0, 0, 0, 0}},
    {"LeftShiftMeansPlayer2", 3, 0, {}, {kLShift, kF4}, {0, 4, 0, 0, 0}},
    {"RightShiftMeansPlayer3", 3, 0, {}, {kRShift, kF1}, {0, 0, 1, 0, 0}},
    {"LeftWindowsMeansPlayer4", 5, 0, {}, {kLWin, kF4}, {0, 0, 0, 4, 0}},
    {"LeftCtrlMeansPlayer5", 5, 0, {}, {kLCtrl, kF1}, {0, 0, 0, 0, 1}},
    {"RightCtrlMeansTheLastPlayer", 5, 0, {}, {kRCtrl, kF1}, {0, 0, 0, 0, 1}},
    {"PlayersBeyondTheCountMeanTheLast", 2, 0, {}, {kRShift, kF3}, {0, 3, 0, 0, 0}},
    {"LeftCtrlWithTwoPlayers", 2, 0, {}, {kLCtrl, kF3}, {0, 3, 0, 0, 0}},
    {"RightCtrlWithTwoPlayers", 2, 0, {}, {kRCtrl, kF3}, {0, 3, 0, 0, 0}},
    {"TheFirstHeldModifierWins", 5, 0, {}, {kLCtrl, kRShift, kF2}, {0, 0, 2, 0, 0}},
    {"AltStopsEverything", 3, 0, {1, 1, 1}, {kAlt, kLShift, kF2, kF10}, {1, 1, 1, 0, 0}},
    {"TheLowestSwitchKeyWins", 2, 0, {}, {kF3, kF1}, {1, 0, 0, 0, 0}},
    {"F6GivesType6", 2, 0, {1, 2}, {kF6}, {6, 2, 0, 0, 0}},
    {"F9GivesType9", 2, 0, {1, 2}, {kLShift, kF9}, {1, 9, 0, 0, 0}},
    {"F11GivesNoType", 2, 0, {1, 2}, {kF11}, {1, 2, 0, 0, 0}},
    {"DigitNineGivesType9", 2, 1, {}, {'9'}, {9, 0, 0, 0, 0}},
    {"NumpadNineGivesType9", 2, 2, {}, {kNumpad9}, {9, 0, 0, 0, 0}},
    {"F10TakesEveryTypeAway", 3, 0, {1, 2, 3}, {kF10}, {0, 0, 0, 0, 0}},
    {"F10ThenTheSwitchKeyInTheSameTurn", 3, 0, {1, 2, 3}, {kF10, kF2}, {2, 0, 0, 0, 0}},
    {"DigitModeUsesDigitKeys", 2, 1, {}, {'3'}, {3, 0, 0, 0, 0}},
    {"DigitModeIgnoresFKeys", 2, 1, {}, {kF3}, {0, 0, 0, 0, 0}},
    {"DigitModeResetsWithDigit0", 2, 1, {4, 5}, {'0'}, {0, 0, 0, 0, 0}},
    {"NumpadMode", 2, 2, {1, 1}, {kLShift, kNumpad2}, {1, 2, 0, 0, 0}},
    {"NumpadModeResetsWithNumpad0", 2, 2, {1, 1}, {kNumpad0}, {0, 0, 0, 0, 0}},
    {"NoSelectionMeansNumpadMode", 2, -1, {}, {kNumpad2}, {2, 0, 0, 0, 0}},
    {"AnyOtherKindMeansNumpadMode", 2, 7, {}, {kF2, kNumpad2}, {2, 0, 0, 0, 0}},
};

// The case name becomes part of the test name, so it has to be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Cases, SwitchKeysTest, ::testing::ValuesIn(kSwitchCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SwitchKeysTest, RewritesTheStatusRowAndRebuilds) {
    ApplyGame(3, 1);
    // Column 2 is type 2 and row 2 the first button, so pad 0 works for whichever player holds
    // type 2.
    grid.SetCell(2, 2, "PAD 0-0");
    SetKey(1, 0, "Z");
    GiveTypes({1, 1, 2});
    EXPECT_EQ(StatusCell(1), "1P&2P");
    EXPECT_EQ(StatusCell(2), "3P");

    fake.SetKeyDown(kF2, true);
    model.Switches().Check(false);
    // Player 1 leaves type 1 and joins player 3 in type 2. The cells list players in ascending
    // order, joined by "&".
    EXPECT_EQ(StatusCell(1), "2P");
    EXPECT_EQ(StatusCell(2), "1P&3P");
    EXPECT_EQ(grid.Table().Cell(0, 1), Cp932("設定状況"));
    // The mapping has to follow the types without a further call. Player 1 now has type 2, so its
    // Z lands on pad 0, where the first button is input 4.
    EXPECT_EQ(MappedKey(0, 4), 'Z');

    fake.SetKeyDown(kF2, false);
    fake.SetKeyDown(kF10, true);
    model.Switches().Check(false);
    for (int type = 1; type <= 9; ++type) EXPECT_EQ(StatusCell(type), "") << type;
    EXPECT_EQ(grid.Table().Cell(0, 1), Cp932("設定状況"));
    // With no player left in type 2, the pad button sends nothing.
    EXPECT_EQ(MappedKey(0, 4), 0);
}

TEST_F(SwitchKeysTest, AHeldSwitchKeyRewritesOnlyOnceButAHeldResetEveryTurn) {
    ApplyGame(2, 1);
    fake.SetKeyDown(kF2, true);
    model.Switches().Check(false);
    // The revision rises when the table is written, so an equal number means the later checks left
    // the table alone. Player 1 already has type 2, and there is nothing to change.
    uint64_t revision = grid.Table().Revision();
    model.Switches().Check(false);
    model.Switches().Check(false);
    EXPECT_EQ(grid.Table().Revision(), revision);

    fake.SetKeyDown(kF2, false);
    fake.SetKeyDown(kF10, true);
    model.Switches().Check(false);
    // Taken after the first reset, when the status cells are already empty. The next check still
    // writes them.
    revision = grid.Table().Revision();
    model.Switches().Check(false);
    EXPECT_GT(grid.Table().Revision(), revision);
}

// Where the backend tells when keys change, a check with nothing new asks
// no key; anything it reads that changed makes it check again.
TEST_F(SwitchKeysTest, ChecksAgainOnlyWhenAKeyTheTypesOrTheModeChanged) {
    ApplyGame(2, 1);
    // Lets the model rely on being told about key changes, so it may skip asking. keyQueries
    // counts how often it does ask.
    fake.keyStateTold = true;
    fake.SetKeyDown(kF2, true);
    model.Switches().Check(false);
    EXPECT_EQ(PlayerTypes(2), (std::vector<int>{2, 0}));
    int asked = fake.keyQueries;
    model.Switches().Check(false);
    EXPECT_EQ(fake.keyQueries, asked);

    // No key changes here. The emptied types alone must cause a new check, and F2 is still held.
    GiveTypes({});
    model.Switches().Check(false);
    EXPECT_EQ(PlayerTypes(2), (std::vector<int>{2, 0})) << "the held key gives its type again";

    fake.SetKeyDown(kLShift, true);
    model.Switches().Check(false);
    // F2 now counts for player 2, while player 1 keeps the type it got before Shift went down.
    EXPECT_EQ(PlayerTypes(2), (std::vector<int>{2, 2}));

    fake.SetKeyDown(kNumpad9, true);
    // Numpad 9 means nothing while the F keys are in use. This check uses up the key change, so
    // the new queries below can only come from the changed mode.
    model.Switches().Check(false);
    asked = fake.keyQueries;
    settings.SetSwitchKeyType(2);
    model.Switches().Check(false);
    EXPECT_GT(fake.keyQueries, asked);
    // Left Shift is still held, so numpad 9 goes to player 2. F2 is held as well but no longer
    // counts.
    EXPECT_EQ(PlayerTypes(2), (std::vector<int>{2, 9}));

    // A held reset key rewrites at every check, as it does without.
    fake.SetKeyDown(kNumpad0, true);
    model.Switches().Check(false);
    const uint64_t revision = grid.Table().Revision();
    model.Switches().Check(false);
    EXPECT_GT(grid.Table().Revision(), revision);
}

// ApplyGame is not called, so there are no players to give a type to. F10 would otherwise clear
// the "1P" cell, and the unchanged revision shows that the reset is skipped too, even with the
// forced check.
TEST_F(SwitchKeysTest, WithoutAGameNothingChangesEvenWhenForced) {
    grid.SetCell(1, 1, "1P");
    fake.SetKeyDown(kF2, true);
    fake.SetKeyDown(kF10, true);
    uint64_t revision = grid.Table().Revision();
    model.Switches().Check(true);
    EXPECT_EQ(grid.Table().Revision(), revision);
    EXPECT_EQ(PlayerTypes(5), std::vector<int>(5, 0));
}

TEST_F(SwitchKeysTest, TheModeIsReadLiveFromTheRecord) {
    ApplyGame(2, 1, 0);
    // The record now says 2 while the grid keeps the 0 it took over in ApplyGame. The check has to
    // follow the record.
    settings.SetSwitchKeyType(2);  // changed in the open dialog, not applied
    fake.SetKeyDown(kF3, true);
    fake.SetKeyDown(0x63, true);  // numpad 3
    model.Switches().Check(false);
    EXPECT_EQ(grid.PlayerTypes()[0], 3);
    EXPECT_EQ(grid.SwitchKeyType(), 0);
    // Both keys are released, so that F1 is the only key held in the last check. In the F-key mode
    // it would give player 1 type 1.
    fake.SetKeyDown(kF3, false);
    fake.SetKeyDown(0x63, false);
    fake.SetKeyDown(kF1, true);
    model.Switches().Check(false);
    EXPECT_EQ(grid.PlayerTypes()[0], 3);  // F1 does nothing in the numpad mode
}

}  // namespace
}  // namespace kelvaro::testing
