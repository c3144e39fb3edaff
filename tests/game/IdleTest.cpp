// The idle turns: the first one loads the game list, every later one outputs,
// pauses or edits.

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <string>

#include "MainWindowModelFixture.h"

namespace kelvaro::testing {
namespace {

constexpr int kF2 = 0x71;

struct TurnCase {
    const char* name;
    WindowId active;
    const char* filter;
    const char* title;
    int currentRow;
    bool polled;    // pads were read
    bool sent;      // a batch went to the platform
    bool captured;  // the press landed in the current cell
    bool switched;  // the held switch key took effect
};

void PrintTo(const TurnCase& c, std::ostream* os) { *os << c.name; }

class PollIdleTest : public MainWindowModelTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(PollIdleTest, EndsInOneOfThreeWays) {
    const TurnCase& c = GetParam();
    ApplyGame(1, 2);
    grid.SetCell(1, 1, "1P");
    grid.SetCell(1, 2, "PAD 0-0");
    SetKey(1, 0, "Z");
    grid.RebuildMapping();
    grid.SelectCell(3, c.currentRow);
    settings.SetWindowFilter(c.filter);
    fake.foregroundTitle = c.title;
    windows.activeWindow = c.active;
    SetInput(0, 4, true);
    fake.SetKeyDown(kF2, true);

    bool done = true;
    model.PollIdle(done);

    EXPECT_FALSE(done);
    EXPECT_EQ(fake.pollsBegun > 0, c.polled);
    EXPECT_EQ(!fake.batches.empty(), c.sent);
    EXPECT_EQ(grid.Table().Cell(3, c.currentRow) == "PAD 0-0", c.captured);
    EXPECT_EQ(grid.PlayerTypes()[0] == 2, c.switched);
}

const TurnCase kTurnCases[] = {
    {"OutputWithNoFilter", WindowId::None, "", "Anything", 2, true, true, false, true},
    {"PausedWhileTheSettingsDialogIsInFront", WindowId::Settings, "", "", 2, false, false, false,
     true},
    {"OutputWhenTheTitleMatches", WindowId::None, "Game", "Game", 2, true, true, false, true},
    {"PausedOnLetterCase", WindowId::None, "Game", "game", 2, false, false, false, false},
    {"PausedOnATrailingSpace", WindowId::None, "Game", "Game ", 2, false, false, false, false},
    {"EditCapturesOnAButtonRow", WindowId::Main, "Game", "", 2, true, false, true, true},
    {"EditOnTheStatusRowOnlySwitches", WindowId::Main, "", "", 1, false, false, false, true},
};

INSTANTIATE_TEST_SUITE_P(Cases, PollIdleTest, ::testing::ValuesIn(kTurnCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A player holding a direction while another window comes to the front
// would otherwise flood it with the key's auto-repeat.
TEST_F(MainWindowModelTest, AHeldKeyIsLetGoAsSoonAsTheGameLeavesTheFrontAndComesBackDown) {
    MapFirstButtonToZ();
    grid.RebuildMapping();
    fake.foregroundTitle = "Game";
    settings.SetWindowFilter("Game");
    bool done = false;
    auto keys = [&] {
        std::string seen;
        for (const KeyEvent& event : fake.AllEvents())
            seen += event.flags & kKeyEventKeyUp ? "^" : "v";
        return seen;
    };

    SetInput(0, 4, true);
    model.PollIdle(done);
    EXPECT_EQ(keys(), "v");

    struct Away {
        const char* what;
        std::function<void()> leave, comeBack;
    } aways[] = {
        {"another window", [&] { fake.foregroundTitle = "Chat"; },
         [&] { fake.foregroundTitle = "Game"; }},
        {"the filter edited", [&] { settings.SetWindowFilter("Other"); },
         [&] { settings.SetWindowFilter("Game"); }},
        {"Kelvaro's main window", [&] { windows.activeWindow = WindowId::Main; },
         [&] { windows.activeWindow = WindowId::None; }},
        {"a dialog of Kelvaro's", [&] { windows.activeWindow = WindowId::Settings; },
         [&] { windows.activeWindow = WindowId::None; }},
    };
    std::string expected = "v";
    for (const Away& away : aways) {
        SCOPED_TRACE(away.what);
        // Released on the first turn away, without waiting for the pad.
        away.leave();
        model.PollIdle(done);
        model.PollIdle(done);
        expected += "^";
        EXPECT_EQ(keys(), expected);
        // Still held when the game is back: pressed again.
        away.comeBack();
        model.PollIdle(done);
        model.PollIdle(done);
        expected += "v";
        EXPECT_EQ(keys(), expected);
    }

    SetInput(0, 4, false);
    model.PollIdle(done);
    EXPECT_EQ(keys(), expected + "^");
}

// A game run as administrator drops what a plain program sends: nothing goes
// there, and the model keeps saying so while the user looks at Kelvaro.
TEST_F(MainWindowModelTest, AGameThatRefusesKeysGetsNoneAndIsNotedUntilAnotherIsInFront) {
    MapFirstButtonToZ();
    grid.RebuildMapping();
    bool done = false;
    SetInput(0, 4, true);
    model.PollIdle(done);
    ASSERT_EQ(fake.AllEvents().size(), 1u);

    fake.foregroundRefusesKeys = true;
    model.PollIdle(done);
    EXPECT_TRUE(model.GameRefusesKeys());
    // The held key is let go; then nothing more is sent, and no pad is read.
    ASSERT_EQ(fake.AllEvents().size(), 2u);
    EXPECT_TRUE(fake.AllEvents()[1].flags & kKeyEventKeyUp);
    const int polls = fake.pollsBegun;
    SetInput(0, 4, false);
    SetInput(0, 4, true);
    model.PollIdle(done);
    EXPECT_EQ(fake.AllEvents().size(), 2u);
    EXPECT_EQ(fake.pollsBegun, polls);

    windows.activeWindow = WindowId::Main;
    model.PollIdle(done);
    EXPECT_TRUE(model.GameRefusesKeys());

    windows.activeWindow = WindowId::None;
    fake.foregroundRefusesKeys = false;
    model.PollIdle(done);
    EXPECT_FALSE(model.GameRefusesKeys());
    EXPECT_EQ(fake.AllEvents().size(), 3u);
}

TEST_F(MainWindowModelTest, APadPluggedInAfterTheRebuildIsMappedOnTheNextTurn) {
    MapFirstButtonToZ();
    fake.padConnected[0] = false;
    grid.RebuildMapping();
    bool done = false;
    model.PollIdle(done);  // the failed read turns pad 0 off

    fake.ConnectPad(0);
    SetInput(0, 4, true);
    model.PollIdle(done);
    EXPECT_TRUE(fake.AllEvents().empty()) << "off until a rebuild, as before";

    ++fake.padConnections;
    model.PollIdle(done);
    const std::vector<KeyEvent> events = fake.AllEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].virtualKey, 'Z');
    EXPECT_EQ(events[0].flags, 0u);
}

TEST_F(MainWindowModelTest, ATitleLongerThanTheBufferIsComparedAsFarAsItFits) {
    ApplyGame(1, 1);
    fake.foregroundTitle = std::string(1500, 't');
    settings.SetWindowFilter(std::string(1023, 't'));
    bool done = false;
    model.PollIdle(done);
    EXPECT_EQ(fake.batches.size(), 1u);
}

// The first idle turn reads "config.dat" and loads the game it names.
TEST_F(MainWindowModelTest, StartupLoadsTheGameConfigNames) {
    const std::pair<std::optional<std::string>, const char*> cases[] = {
        {std::nullopt, "alpha"}, {"beta", "beta"},
        {"beta\n", "alpha"},  // the line end stays part of the name
        {"", "alpha"},           {"gamma", "alpha"},
    };
    for (const char* name : {"alpha", "beta"}) {
        ApplyGame(2, 6);
        settings.SetComment(name);
        library.SaveGame(name);
    }
    for (const auto& [config, selected] : cases) {
        std::remove("config.dat");
        if (config) WriteWholeFile("config.dat", *config);
        ModelProgram fresh(fake);
        bool done = false;
        fresh.model.StartupIdle(done);
        EXPECT_TRUE(done);
        EXPECT_EQ(fresh.model.Library().CurrentGameName(), selected) << config.value_or("(none)");
        EXPECT_EQ(fresh.settings.Record().comment, std::string(selected) + "\r\n");
    }
}

}  // namespace
}  // namespace kelvaro::testing
