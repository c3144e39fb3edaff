// The game list and the commands that add, edit, copy and delete games.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MainWindowModelFixture.h"

namespace kelvaro::testing {
namespace {

using Items = std::vector<std::string>;

// Drives the game library without real windows. Each test scripts what happens inside a dialog
// through windows.settingsScript or windows.nameScript, queues replies to questions in
// windows.messageAnswers, and makes file access fail through fake. A script returns true when its
// dialog ends with OK.
class CommandsTest : public MainWindowModelTest {
protected:
    // Saves a game of that name whose comment is its name, then lists and
    // loads the games with `name` selected.
    void MakeGames(std::initializer_list<const char*> names, const char* selected) {
        for (const char* name : names) {
            ApplyGame(2, 3);
            settings.SetComment(name);
            library.SaveGame(name);
        }
        // Loading the list replaces what ApplyGame and SetComment left in memory, so a test starts
        // from what the files hold.
        library.LoadGameList(selected);
    }

    // The comment a game file holds, as a loaded game shows it.
    std::string SavedComment(const std::string& name) {
        // A second program over the same fake files does the reading, so the model under test
        // keeps its own game and unsaved edits. Comments come back with a line end: "edited" is
        // read as "edited\r\n".
        ModelProgram other(fake);
        other.model.Library().LoadGame(name);
        return other.settings.Record().comment;
    }

    bool Exists(const std::string& file) { return fake.FileExists(file); }

    // The name dialog as the user drives it: types a name and presses OK.
    void NameDialogTypes(std::string name) {
        // The name is captured by value because the script runs later, after this function has
        // returned. A refused name makes the script return false, which ends the dialog like a
        // cancel.
        windows.nameScript = [this, name] {
            EXPECT_EQ(nameDialog.Name(), Cp932("コピー ") + library.CurrentGameName());
            nameDialog.SetName(name);
            return nameDialog.OnOkClicked() == DialogEnd::Ok;
        };
    }

    // The name of the game the library makes by itself when it finds none, both at the first start
    // and after the last game is deleted.
    const std::string defaultName = Cp932("新規ゲーム");
};

TEST_F(CommandsTest, AnEmptyFolderGetsTheDefaultGame) {
    bool done = false;
    model.StartupIdle(done);
    EXPECT_TRUE(Exists(defaultName + ".gmp"));
    EXPECT_EQ(library.List().Items, Items{defaultName});
    EXPECT_EQ(library.List().Selected, 0);
    EXPECT_EQ(library.CurrentGameName(), defaultName);
    EXPECT_EQ(grid.PlayerCount(), 2);
    EXPECT_EQ(grid.ButtonCount(), 6);
    EXPECT_EQ(grid.Table().Cell(0, 2), Cp932("←"));
}

TEST_F(CommandsTest, ADefaultGameThatCannotBeWrittenStaysInMemory) {
    // Set before the list is loaded, so the default game's very first write fails. The list shows
    // only files on disk and stays empty with no row selected, while the game itself is still
    // usable in memory.
    fake.failWrites = true;
    library.LoadGameList("");
    EXPECT_TRUE(library.List().Items.empty());
    EXPECT_EQ(library.List().Selected, -1);
    EXPECT_EQ(library.CurrentGameName(), defaultName);
    EXPECT_EQ(grid.PlayerCount(), 2);

    // Closing then saves it, and remembers it though nothing is selected.
    fake.failWrites = false;
    model.OnClose();
    EXPECT_TRUE(Exists(defaultName + ".gmp"));
    EXPECT_EQ(ReadWholeFile("config.dat"), defaultName);
}

TEST_F(CommandsTest, TheListShowsNamesUpToTheLastDotAndSelectsByName) {
    // The file is "a.b.gmp". Cutting at the last dot keeps "a.b"; cutting at the first would leave
    // "a".
    MakeGames({"a.b", "c"}, "c");
    EXPECT_EQ(library.List().Items, (Items{"a.b", "c"}));
    EXPECT_EQ(library.List().Selected, 1);
    EXPECT_EQ(library.CurrentGameName(), "c");
    EXPECT_EQ(library.CurrentGameFile(), "c.gmp");

    // A name that is not in the list falls back to the first row, and that row's game is loaded as
    // well, as its comment shows.
    library.LoadGameList("no such game");
    EXPECT_EQ(library.List().Selected, 0);
    EXPECT_EQ(library.CurrentGameName(), "a.b");
    EXPECT_EQ(settings.Record().comment, "a.b\r\n");
}

TEST_F(CommandsTest, AFileWhoseNameNoGameCanHaveIsNotListed) {
    // These are written directly, not through SaveGame, because they stand for files put into the
    // folder by other means. The names hold a colon and a control character; the hex escape ends
    // at the dot.
    WriteWholeFile("a:b.gmp", "");
    WriteWholeFile("x\x01.gmp", "");
    MakeGames({"c"}, "c");
    EXPECT_EQ(library.List().Items, (Items{"c"}));
}

TEST_F(CommandsTest, SelectingByHandSavesTheGameBeingLeft) {
    MakeGames({"alpha", "beta"}, "alpha");
    settings.SetComment("edited");
    // Row 1 is beta. The edit to alpha exists only in memory, so it has to be written before
    // beta's settings take its place.
    library.OnGameChosen(1);
    EXPECT_EQ(library.CurrentGameName(), "beta");
    EXPECT_EQ(SavedComment("alpha"), "edited\r\n");
}

TEST_F(CommandsTest, SelectingAGameThatCannotBeReadKeepsTheGameBefore) {
    MakeGames({"alpha", "beta"}, "alpha");
    // Made unreadable only after the list was loaded, so beta still has a row that can be chosen.
    fake.unreadable.insert("beta.gmp");
    windows.messages.clear();
    library.OnGameChosen(1);
    ASSERT_EQ(windows.messages.size(), 1u);
    EXPECT_EQ(windows.messages[0].text, "beta" + Cp932(" のゲームファイルを読み込めませんでした") +
                                            "\nbeta.gmp: Permission denied");
    // Row and game go back to alpha together. If beta stayed selected while alpha was in memory,
    // the close below could write alpha's settings into beta.gmp.
    EXPECT_EQ(library.List().Selected, 0);
    EXPECT_EQ(library.CurrentGameName(), "alpha");
    model.OnClose();
    // The block has to be lifted first, or SavedComment could not read beta either.
    fake.unreadable.clear();
    EXPECT_EQ(SavedComment("beta"), "beta\r\n");
    EXPECT_EQ(SavedComment("alpha"), "alpha\r\n");
    EXPECT_EQ(ReadWholeFile("config.dat"), "alpha");
}

TEST_F(CommandsTest, AStartWhoseGameCannotBeReadWritesNothingOverIt) {
    WriteWholeFile("bad.gmp", "not read");
    WriteWholeFile("config.dat", "bad");
    fake.unreadable.insert("bad.gmp");
    bool done = false;
    model.StartupIdle(done);
    ASSERT_EQ(windows.messages.size(), 1u);
    EXPECT_EQ(library.List().Items, Items{"bad"});
    // No game was loaded, so the close has nothing of its own to save. Writing here would replace
    // a file whose contents the program has not seen.
    model.OnClose();
    EXPECT_EQ(ReadWholeFile("bad.gmp"), "not read");
    // An empty game name plus the extension gives ".gmp", so this shows that no nameless game was
    // saved either.
    EXPECT_FALSE(Exists(".gmp"));
    // Selected still, so the next start tries it again.
    EXPECT_EQ(ReadWholeFile("config.dat"), "bad");
}

TEST_F(CommandsTest, FailedCopiesSavesAndLastGameWritesAreTold) {
    MakeGames({"alpha"}, "alpha");
    settings.SetComment("edited");  // only a changed game is written
    NameDialogTypes("copy");
    windows.messages.clear();
    // Set after MakeGames, so alpha.gmp exists and only the writes from here on fail: two during
    // the copy and two during the close.
    fake.failWrites = true;
    library.OnCopyGameClicked();
    model.OnClose();
    std::vector<std::string> shown;
    for (const auto& message : windows.messages) {
        EXPECT_EQ(message.caption, Cp932("エラー"));
        shown.push_back(message.text);
    }
    // The copy saves first; after the failed copy the list is read again and
    // the game with it, as it is on disk, so the close has nothing to save.
    // Each names the file and the system's reason.
    EXPECT_EQ(shown,
              (Items{"alpha" + Cp932(" を保存できませんでした") + "\nalpha.gmp: Permission denied",
                     "copy" + Cp932(" に複製できませんでした") + "\ncopy.gmp: Permission denied",
                     "alpha" + Cp932(" を config.dat に書き込めませんでした") +
                         "\nconfig.dat: Permission denied",
                     Cp932("前面のゲームに合わせる設定と使った順を書き込めませんでした") +
                         "\nkelvaro.dat: Permission denied"}));
}

TEST_F(CommandsTest, AddingThenCancellingLeavesNoTemporaryFile) {
    MakeGames({"alpha"}, "alpha");
    windows.settingsScript = [this] {
        // While the dialog is open the new game has no name yet, so its file is the extension
        // alone.
        EXPECT_EQ(library.CurrentGameFile(), ".gmp");
        EXPECT_EQ(settings.Record().comment, "");  // a new game's record
        settings.SetComment("typed in the dialog");
        return false;
    };
    // The argument chooses the command: true adds a new game, false edits the current one.
    library.OnEditGameClicked(true);
    EXPECT_EQ(windows.settingsShown, 1);
    EXPECT_FALSE(Exists(".gmp"));
    EXPECT_EQ(library.CurrentGameName(), "alpha");
    EXPECT_EQ(settings.Record().comment, "alpha\r\n");
}

TEST_F(CommandsTest, AddingThenConfirmingListsTheNewGameWithAnEmptyAssignment) {
    MakeGames({"alpha"}, "alpha");
    // Alpha gets assignments so that the empty cells checked at the end prove the new game does
    // not take them over.
    grid.SetCell(1, 1, "1P");
    grid.SetCell(1, 2, "PAD 0-0");
    windows.settingsScript = [this] {
        settings.SetTitle("new");
        settings.SetPlayerCount(3);
        // Row 1 of the key table is the first button. It shows up in row 2 of the assignment grid,
        // where row 1 is taken by the heading checked below.
        settings.SetKeyCell(0, 1, "Jump");
        return settings.OnOkClicked() == DialogEnd::Ok;
    };
    library.OnEditGameClicked(true);

    EXPECT_FALSE(Exists(".gmp"));
    EXPECT_TRUE(Exists("alpha.gmp"));
    EXPECT_EQ(library.List().Items, (Items{"alpha", "new"}));
    EXPECT_EQ(library.List().Selected, 1);
    EXPECT_EQ(library.CurrentGameName(), "new");
    EXPECT_EQ(grid.PlayerCount(), 3);
    EXPECT_EQ(grid.Table().Cell(0, 1), Cp932("設定状況"));
    EXPECT_EQ(grid.Table().Cell(0, 2), "Jump");
    EXPECT_EQ(grid.Table().Cell(1, 1), "");
    EXPECT_EQ(grid.Table().Cell(1, 2), "");
}

TEST_F(CommandsTest, AnAddWhoseNamingFailsLeavesNothingBehind) {
    MakeGames({"alpha"}, "alpha");
    windows.settingsScript = [this] {
        settings.SetTitle("new");
        settings.SetComment("new comment");
        // Writes fail only from inside the dialog, so the add has already begun. The save to
        // ".gmp" after the dialog is the first to fail, and its message gives the title "new"
        // beside the temporary file's name.
        fake.failWrites = true;  // e.g. the disk is full
        return true;
    };
    library.OnEditGameClicked(true);

    // The new game's save is told, then the naming.
    ASSERT_EQ(windows.messages.size(), 2u);
    EXPECT_EQ(windows.messages[0].text,
              "new" + Cp932(" を保存できませんでした") + "\n.gmp: Permission denied");
    EXPECT_EQ(windows.messages[1].owner, WindowId::Main);
    EXPECT_EQ(windows.messages[1].text,
              Cp932("ファイル名の変更に失敗しました") + "\nnew.gmp: Permission denied");
    EXPECT_EQ(windows.messages[1].caption, Cp932("エラー"));
    EXPECT_FALSE(Exists(".gmp"));
    EXPECT_FALSE(Exists("new.gmp"));
    // The add is undone by going back to the game before it, with that game's own comment instead
    // of the one typed for the new game.
    EXPECT_EQ(library.CurrentGameName(), "alpha");
    EXPECT_EQ(settings.Record().comment, "alpha\r\n");
}

TEST_F(CommandsTest, AnEditWhoseRenamingFailsKeepsTheOldNameWithTheNewSettings) {
    MakeGames({"alpha"}, "alpha");
    const uint64_t listRevision = library.List().Revision;
    // Returns true without calling OnOkClicked, which would refuse this name. The name therefore
    // reaches the renaming step, which has to refuse it on its own.
    windows.settingsScript = [this] {
        settings.SetTitle("../outside");
        settings.SetComment("new comment");
        return true;
    };
    library.OnEditGameClicked(false);

    ASSERT_EQ(windows.messages.size(), 1u);
    // The text ends here, with no file and system reason after it as a failed write would have.
    EXPECT_EQ(windows.messages[0].text, Cp932("ファイル名の変更に失敗しました"));
    EXPECT_FALSE(Exists("../outside.gmp"));
    EXPECT_EQ(settings.Record().name, "alpha");
    EXPECT_EQ(library.CurrentGameName(), "alpha");
    // The settings are saved under the old name although the renaming fails, so only the title is
    // lost.
    EXPECT_EQ(SavedComment("alpha"), "new comment\r\n");
    EXPECT_EQ(library.List().Revision, listRevision);
}

TEST_F(CommandsTest, ARenamedGameWhoseOldFileCannotBeDeletedSaysSo) {
    MakeGames({"alpha"}, "alpha");
    windows.settingsScript = [this] {
        settings.SetTitle("omega");
        fake.failDeletes = true;
        return true;
    };
    library.OnEditGameClicked(false);

    ASSERT_EQ(windows.messages.size(), 1u);
    EXPECT_EQ(windows.messages[0].text,
              "alpha" + Cp932(" を削除できませんでした") + "\nalpha.gmp: Permission denied");
    // The new file exists although the old one could not be removed, so both are listed and the
    // new one is current.
    EXPECT_TRUE(Exists("omega.gmp"));
    EXPECT_EQ(library.CurrentGameName(), "omega");
    EXPECT_EQ(library.List().Items, (Items{"alpha", "omega"}));
}

TEST_F(CommandsTest, RenamingOntoAnotherGameReplacesItAfterAsking) {
    MakeGames({"alpha", "beta"}, "alpha");
    // Answers the overwrite question that OnOkClicked asks because beta.gmp already exists.
    windows.messageAnswers = {MessageAnswer::Ok};
    windows.settingsScript = [this] {
        settings.SetTitle("beta");
        return settings.OnOkClicked() == DialogEnd::Ok;
    };
    library.OnEditGameClicked(false);

    ASSERT_EQ(windows.messages.size(), 1u);
    EXPECT_EQ(windows.messages[0].caption, Cp932("上書き確認"));
    EXPECT_FALSE(Exists("alpha.gmp"));
    EXPECT_EQ(library.List().Items, Items{"beta"});
    EXPECT_EQ(library.CurrentGameName(), "beta");
    // The file named beta now holds alpha's settings; beta's own are gone.
    EXPECT_EQ(SavedComment("beta"), "alpha\r\n");
}

// The game's own file exists too, but keeping the name must not raise the overwrite question. An
// unchanged list revision shows that the list was not read again.
TEST_F(CommandsTest, ConfirmingWithTheSameNameSavesWithoutRelisting) {
    MakeGames({"alpha"}, "alpha");
    const uint64_t listRevision = library.List().Revision;
    windows.settingsScript = [this] {
        settings.SetComment("changed");
        return settings.OnOkClicked() == DialogEnd::Ok;
    };
    library.OnEditGameClicked(false);
    EXPECT_TRUE(windows.messages.empty());
    EXPECT_EQ(library.List().Revision, listRevision);
    EXPECT_EQ(SavedComment("alpha"), "changed\r\n");
    EXPECT_EQ(grid.CommentLabel(), "changed");
}

TEST_F(CommandsTest, DeletingAsksFirst) {
    MakeGames({"alpha", "beta"}, "beta");
    // Only one answer is queued, for the first question. The second delete below goes through
    // without one, as an unanswered question counts as OK here.
    windows.messageAnswers = {MessageAnswer::Cancel};
    library.OnDeleteGameClicked();
    ASSERT_EQ(windows.messages.size(), 1u);
    EXPECT_EQ(windows.messages[0].owner, WindowId::Main);
    EXPECT_EQ(windows.messages[0].text, "beta" + Cp932(" を削除します。よろしいですか？"));
    EXPECT_EQ(windows.messages[0].caption, Cp932("削除確認"));
    EXPECT_EQ(windows.messages[0].buttons, MessageButtons::OkCancel);
    EXPECT_TRUE(Exists("beta.gmp"));
    EXPECT_EQ(library.CurrentGameName(), "beta");

    library.OnDeleteGameClicked();
    EXPECT_FALSE(Exists("beta.gmp"));
    EXPECT_EQ(library.List().Items, Items{"alpha"});
    EXPECT_EQ(library.CurrentGameName(), "alpha");
}

TEST_F(CommandsTest, ADeleteThatFailsIsToldAndKeepsTheGame) {
    MakeGames({"alpha", "beta"}, "beta");
    const uint64_t listRevision = library.List().Revision;
    fake.failDeletes = true;  // e.g. a folder the user may not change
    windows.messageAnswers = {MessageAnswer::Ok};
    library.OnDeleteGameClicked();
    // The first message is the question and the second is the failure.
    ASSERT_EQ(windows.messages.size(), 2u);
    EXPECT_EQ(windows.messages[1].text,
              "beta" + Cp932(" を削除できませんでした") + "\nbeta.gmp: Permission denied");
    EXPECT_EQ(windows.messages[1].caption, Cp932("エラー"));
    EXPECT_TRUE(Exists("beta.gmp"));
    EXPECT_EQ(library.CurrentGameName(), "beta");
    EXPECT_EQ(library.List().Revision, listRevision);
}

TEST_F(CommandsTest, DeletingTheOnlyGameMakesTheDefaultGameFromIt) {
    MakeGames({"alpha"}, "alpha");
    // This is not saved before the delete. Finding it in the default game afterwards shows that
    // the game is made from memory, not from alpha's file. "1P" in column 2 gives player 1 type 2.
    grid.SetCell(2, 1, "1P");
    library.OnDeleteGameClicked();
    EXPECT_FALSE(Exists("alpha.gmp"));
    EXPECT_EQ(library.List().Items, Items{defaultName});
    EXPECT_EQ(library.CurrentGameName(), defaultName);
    EXPECT_EQ(settings.Record().comment, "alpha\r\n");
    EXPECT_EQ(grid.Table().Cell(2, 1), "1P");
    EXPECT_EQ(grid.PlayerTypes()[0], 2);
}

// Edit and switching games save first; so does the copy, which then holds
// what the window shows.
TEST_F(CommandsTest, CopyingSavesFirstAndMakesASelectedCopyOfTheGameAsShown) {
    MakeGames({"alpha"}, "alpha");
    // Left unsaved on purpose: it can reach both files only if the save comes before the copy.
    settings.SetComment("edited");
    NameDialogTypes("copy");
    library.OnCopyGameClicked();
    EXPECT_EQ(windows.nameShown, 1);
    EXPECT_EQ(library.List().Items, (Items{"alpha", "copy"}));
    EXPECT_EQ(library.CurrentGameName(), "copy");
    EXPECT_EQ(SavedComment("alpha"), SavedComment("copy"));
    EXPECT_NE(SavedComment("copy").find("edited"), std::string::npos) << SavedComment("copy");
    EXPECT_EQ(settings.Record().comment, SavedComment("copy"));
}

TEST_F(CommandsTest, CopyingOntoItsOwnNameOnlySavesTheGame) {
    MakeGames({"alpha"}, "alpha");
    settings.SetComment("edited");
    windows.messageAnswers = {MessageAnswer::Ok};
    NameDialogTypes("alpha");
    library.OnCopyGameClicked();
    ASSERT_EQ(windows.messages.size(), 1u);
    EXPECT_EQ(windows.messages[0].caption, Cp932("上書き確認"));
    // The name dialog owns the question, since its OK button asks it before the copy starts.
    EXPECT_EQ(windows.messages[0].owner, WindowId::Name);
    EXPECT_NE(SavedComment("alpha").find("edited"), std::string::npos);
    EXPECT_EQ(library.List().Items, (Items{"alpha"}));
}

// ".gmp" is the add command's temporary file: a game kept there would be
// overwritten or deleted by the next add, so the copy needs a name.
TEST_F(CommandsTest, TheEmptyNameIsRefusedSoNoGameLivesInTheTemporaryFile) {
    MakeGames({"alpha"}, "alpha");
    NameDialogTypes("");
    library.OnCopyGameClicked();
    ASSERT_EQ(windows.messages.size(), 1u);
    EXPECT_EQ(windows.messages[0].text, Cp932("ゲーム名を入力してください"));
    EXPECT_EQ(windows.messages[0].caption, Cp932("エラー"));
    EXPECT_EQ(windows.messages[0].owner, WindowId::Name);
    EXPECT_FALSE(Exists(".gmp"));
    EXPECT_EQ(library.List().Items, Items{"alpha"});
    EXPECT_EQ(library.CurrentGameName(), "alpha");
}

TEST_F(CommandsTest, TheNameDialogStaysOpenOnARefusedName) {
    MakeGames({"alpha", "beta"}, "alpha");
    struct Case {
        std::string name;
        MessageAnswer overwrite;
        const char* caption;
    };
    // The caption tells which check stopped the name. Only "beta" gets as far as the overwrite
    // question and is stopped by the Cancel; the others are errors, so their queued OK changes
    // nothing.
    const Case cases[] = {
        {"beta", MessageAnswer::Cancel, "上書き確認"}, {"a/b", MessageAnswer::Ok, "エラー"},
        {"..", MessageAnswer::Ok, "エラー"},           {"aux", MessageAnswer::Ok, "エラー"},
        {"beta ", MessageAnswer::Ok, "エラー"},
    };
    for (const Case& c : cases) {
        windows.messages.clear();
        windows.messageAnswers = {c.overwrite};
        nameDialog.SetName(c.name);
        EXPECT_EQ(nameDialog.OnOkClicked(), DialogEnd::StayOpen) << c.name;
        ASSERT_EQ(windows.messages.size(), 1u) << c.name;
        EXPECT_EQ(windows.messages[0].owner, WindowId::Name);
        EXPECT_EQ(windows.messages[0].caption, Cp932(c.caption)) << c.name;
    }
    // The messages are cleared for each case, so this is the text for the last one, "beta " with
    // its trailing space.
    EXPECT_EQ(windows.messages[0].text,
              Cp932("ゲーム名にファイル名として使えない文字が含まれています"));
    EXPECT_EQ(nameDialog.OnCancelClicked(), DialogEnd::Cancel);
}

TEST_F(CommandsTest, ACopyNeverWritesOutsideTheFolder) {
    MakeGames({"alpha"}, "alpha");
    // Skips OnOkClicked, and with it the dialog's name check, so the copy itself has to refuse the
    // path.
    windows.nameScript = [this] {
        nameDialog.SetName("../outside");
        return true;
    };
    library.OnCopyGameClicked();
    EXPECT_FALSE(Exists("../outside.gmp"));
    EXPECT_EQ(library.List().Items, Items{"alpha"});
}

TEST_F(CommandsTest, CancellingTheNameDialogCopiesNothing) {
    MakeGames({"alpha"}, "alpha");
    // No name script is set, so the dialog ends as cancelled.
    library.OnCopyGameClicked();
    EXPECT_EQ(windows.nameShown, 1);
    EXPECT_EQ(fake.ListFiles(".gmp"), Items{"alpha.gmp"});
}

TEST_F(CommandsTest, ClosingSavesRemembersTheSelectionAndReleasesHeldKeys) {
    MakeGames({"alpha", "beta"}, "beta");
    grid.SetCell(1, 1, "1P");
    grid.SetCell(1, 2, "PAD 0-0");
    SetKey(1, 0, "Z");
    grid.RebuildMapping();
    // Input 4 is button 0, the inputs below it being directions, so this presses "PAD 0-0" and
    // sends Z down. The button is not let go again, so the key-up checked at the end can come only
    // from the close.
    SetInput(0, 4, true);
    bool done = false;
    model.PollIdle(done);
    ASSERT_EQ(fake.AllEvents().size(), 1u);

    model.OnClose();
    EXPECT_EQ(ReadWholeFile("config.dat"), "beta");
    // A fresh program reads the file back, so the cell found there was saved by the close and is
    // not left over in memory.
    ModelProgram reopened(fake);
    reopened.model.Library().LoadGame("beta");
    EXPECT_EQ(reopened.model.Grid().Table().Cell(1, 2), "PAD 0-0");
    const std::vector<KeyEvent> events = fake.AllEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].virtualKey, 'Z');
    EXPECT_EQ(events[1].flags, kKeyEventKeyUp);
}

}  // namespace
}  // namespace kelvaro::testing
