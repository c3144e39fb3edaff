// Following the game in front: the game whose window comes to the front
// becomes the current game, as a click in the list makes it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MainWindowModelFixture.h"
#include "game/FrontGamesFile.h"

namespace kelvaro::testing {
namespace {

constexpr uint16_t kKeyA = 'A';
constexpr uint16_t kKeyB = 'B';
constexpr uint16_t kKeyC = 'C';

class FollowFrontTest : public MainWindowModelTest {
protected:
    // A one-player game naming that window, whose pad 0 button 0 sends `key`.
    void MakeGame(const char* name, const char* title, uint16_t key) {
        ApplyGame(1, 1);
        grid.SetCell(1, 1, "1P");
        grid.SetCell(1, 2, "PAD 0-0");
        SetKey(1, 0, std::string(1, static_cast<char>(key)));
        settings.SetWindowFilter(title);
        library.SaveGame(name);
    }

    // Games A and B name the window "Win", C names "Other"; they were used
    // in that order, so C is current, and its window is in front.
    void MakeThreeGames() {
        MakeGame("A", "Win", kKeyA);
        MakeGame("B", "Win", kKeyB);
        MakeGame("C", "Other", kKeyC);
        for (const char* name : {"A", "B", "C"}) library.LoadGameList(name);
        fake.foregroundTitle = "Other";
        windows.activeWindow = WindowId::None;
    }

    void Turn() {
        bool done = false;
        model.PollIdle(done);
    }

    // Key-downs and key-ups as "vA", "^A".
    std::string Keys() const {
        std::string seen;
        for (const KeyEvent& event : fake.AllEvents()) {
            seen += event.flags & kKeyEventKeyUp ? '^' : 'v';
            seen += static_cast<char>(event.virtualKey);
        }
        return seen;
    }
};

TEST_F(FollowFrontTest, TheGameInFrontBecomesCurrentAsAClickMakesIt) {
    MakeThreeGames();
    SetInput(0, 4, true);
    Turn();
    ASSERT_EQ(Keys(), "vC");
    // Captured in C since its last save: the switch saves it, as a click does.
    grid.SetCell(1, 3, "PAD 1-1");

    fake.foregroundTitle = "Win";
    Turn();
    EXPECT_EQ(library.CurrentGameName(), "B");
    EXPECT_EQ(library.List().Items[library.List().Selected], "B");
    EXPECT_EQ(grid.Table().Cell(1, 1), "1P");
    // The key held in C is let go, and the button still held is B's at once.
    EXPECT_EQ(Keys(), "vC^CvB");
    SetInput(0, 4, false);
    Turn();
    EXPECT_EQ(Keys(), "vC^CvB^B");

    ModelProgram other(fake);
    other.model.Library().LoadGame("C");
    EXPECT_EQ(other.model.Grid().Table().Cell(1, 3), "PAD 1-1");
}

TEST_F(FollowFrontTest, OfGamesNamingTheSameWindowTheMostRecentlyUsedWins) {
    MakeThreeGames();
    struct Case {
        const char* usedBefore;  // chosen before C, so C is left for it
        const char* expected;
    } cases[] = {{"A", "A"}, {"B", "B"}, {"A", "A"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.usedBefore);
        library.LoadGameList(c.usedBefore);
        library.LoadGameList("C");
        fake.foregroundTitle = "Other";
        Turn();
        fake.foregroundTitle = "Win";
        Turn();
        EXPECT_EQ(library.CurrentGameName(), c.expected);
    }
}

TEST_F(FollowFrontTest, GamesNeverUsedGoByTheirPlaceInTheList) {
    MakeGame("A", "Win", kKeyA);
    MakeGame("B", "Win", kKeyB);
    MakeGame("C", "Other", kKeyC);
    library.LoadGameList("C");
    fake.foregroundTitle = "Win";
    Turn();
    EXPECT_EQ(library.CurrentGameName(), "A");
}

TEST_F(FollowFrontTest, NothingSwitches) {
    struct Case {
        const char* what;
        std::function<void()> setUp;
    } cases[] = {
        {"when following is off", [&] { model.OnFollowFrontClicked(false); }},
        {"while the main window is in front", [&] { windows.activeWindow = WindowId::Main; }},
        {"while a dialog is in front", [&] { windows.activeWindow = WindowId::Name; }},
        {"for a window no game names", [&] { fake.foregroundTitle = "Chat"; }},
        {"for a window without a title", [&] { fake.foregroundTitle = ""; }},
        {"when the current game names the window too", [&] { settings.SetWindowFilter("Win"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MakeThreeGames();
        model.OnFollowFrontClicked(true);
        fake.foregroundTitle = "Win";
        c.setUp();
        Turn();
        EXPECT_EQ(library.CurrentGameName(), "C");
    }
}

TEST_F(FollowFrontTest, AGameWithoutAWindowTitleIsNeverFollowed) {
    MakeGame("Untitled", "", kKeyA);
    MakeGame("C", "Other", kKeyC);
    library.LoadGameList("C");
    fake.foregroundTitle = "";
    Turn();
    EXPECT_EQ(library.CurrentGameName(), "C");
    EXPECT_EQ(library.Front().RowFor(""), -1);
}

TEST_F(FollowFrontTest, AGameBeingEditedIsNeverLeftEvenWithTheGameInFront) {
    MakeThreeGames();
    windows.settingsScript = [&] {
        // The user went to the game's window with the dialog still open.
        windows.activeWindow = WindowId::None;
        fake.foregroundTitle = "Win";
        Turn();
        EXPECT_EQ(library.CurrentGameName(), "C");
        settings.SetComment("edited");
        return settings.OnOkClicked() == DialogEnd::Ok;
    };
    library.OnEditGameClicked(false);
    EXPECT_EQ(settings.Record().comment, "edited");
    // Once the dialog is closed, the game in front is followed.
    Turn();
    EXPECT_EQ(library.CurrentGameName(), "B");
}

TEST_F(FollowFrontTest, AWindowTitleIsFollowedOnceItsGameIsSaved) {
    MakeThreeGames();
    windows.settingsScript = [&] {
        settings.SetWindowFilter("Renamed");
        return settings.OnOkClicked() == DialogEnd::Ok;
    };
    library.LoadGameList("A");
    library.OnEditGameClicked(false);
    library.LoadGameList("C");
    fake.foregroundTitle = "Renamed";
    Turn();
    EXPECT_EQ(library.CurrentGameName(), "A");
    // A names another window now: "Win" is B's alone.
    library.LoadGameList("C");
    fake.foregroundTitle = "Win";
    Turn();
    EXPECT_EQ(library.CurrentGameName(), "B");
}

TEST_F(FollowFrontTest, AnUnreadableGameIsToldOnceNotOnEveryTurn) {
    MakeThreeGames();
    fake.unreadable = {"B.gmp"};
    fake.foregroundTitle = "Win";
    for (int turn = 0; turn < 5; ++turn) Turn();
    EXPECT_EQ(library.CurrentGameName(), "C");
    EXPECT_EQ(windows.messages.size(), 1u);
}

class FrontGamesFileTest : public FollowFrontTest {
protected:
    std::string StateFile() const { return std::string(kFrontGamesFileName); }
};

TEST_F(FrontGamesFileTest, TheSwitchAndTheOrderOfUseLastAcrossRuns) {
    MakeThreeGames();
    library.LoadGameList("A");
    library.LoadGameList("C");
    model.OnFollowFrontClicked(false);
    library.SaveOnClose();
    EXPECT_EQ(ReadWholeFile(StateFile()), "follow=0\r\nrecent=C\r\nrecent=A\r\nrecent=B\r\n");

    ModelProgram next(fake);
    bool done = false;
    next.model.StartupIdle(done);
    EXPECT_FALSE(next.model.FollowsFront());
    next.model.OnFollowFrontClicked(true);
    fake.foregroundTitle = "Win";
    next.model.PollIdle(done);
    EXPECT_EQ(next.model.Library().CurrentGameName(), "A");
}

TEST_F(FrontGamesFileTest, AMissingOrDamagedFileGivesTheDefaults) {
    MakeThreeGames();
    for (const char* bytes :
         {"", "follow=\r\nrecent=../x\r\nrecent=B\r\nrecent=B\r\ngarbage", "\x1A\xFF\xFE"}) {
        WriteWholeFile(StateFile(), bytes);
        ModelProgram next(fake);
        bool done = false;
        next.model.StartupIdle(done);
        EXPECT_TRUE(next.model.FollowsFront());
    }
    EXPECT_EQ(ParseFrontGamesFile("recent=../x\nrecent=B\nrecent=B\n").recent,
              std::vector<std::string>{"B"});
}

TEST_F(FrontGamesFileTest, IsWrittenOnlyWhenItChanged) {
    MakeThreeGames();
    library.SaveOnClose();
    const std::string written = ReadWholeFile(StateFile());
    fake.failWrites = true;
    auto toldOfTheFile = [&] {
        for (const ShownMessage& message : windows.messages)
            if (message.text.find(kFrontGamesFileName) != std::string::npos) return true;
        return false;
    };
    // Nothing changed: nothing to write, so no failure either.
    library.SaveOnClose();
    EXPECT_FALSE(toldOfTheFile());
    model.OnFollowFrontClicked(false);
    library.SaveOnClose();
    EXPECT_TRUE(toldOfTheFile());
    EXPECT_EQ(ReadWholeFile(StateFile()), written);
}

}  // namespace
}  // namespace kelvaro::testing
