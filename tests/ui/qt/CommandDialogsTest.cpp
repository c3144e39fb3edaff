// The game commands through the real modal dialogs and boxes.

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "ShellFixture.h"

namespace kelvaro::testing {
namespace {

class CommandDialogsTest : public ShellTest {
protected:
    QListWidget& List() { return Control<QListWidget>(shell.Main(), "FileList"); }
    QStringList ListedGames() {
        QStringList names;
        for (int i = 0; i < List().count(); ++i) names << List().item(i)->text();
        return names;
    }
    QString SelectedGame() { return List().currentItem() ? List().currentItem()->text() : ""; }
    void Click(const char* button) {
        Control<QPushButton>(shell.Main(), button).click();
        Spin();
    }
    // In the settings dialog: replaces the game name as the user would.
    void Rename(QWidget& dialog, const QString& name) {
        auto& title = Control<QLineEdit>(dialog, "Title");
        title.setFocus();
        title.selectAll();
        QTest::keyClick(&title, Qt::Key_Backspace);
        Type(title, name);
    }
    bool GameFileExists(const char* name) { return platform.FileExists(Cp932(name) + ".gmp"); }
};

TEST_F(CommandDialogsTest, AddThenCancelLeavesNoTemporaryFileAndKeepsTheGame) {
    Start();
    WhenModal([&](QWidget& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QString("Kelvaro ゲーム設定："));
        Rename(dialog, "途中");
        Control<QPushButton>(dialog, "Cansel").click();
    });
    Click("AddGame");
    EXPECT_FALSE(platform.FileExists(".gmp"));
    EXPECT_EQ(ListedGames(), QStringList{"新規ゲーム"});
    EXPECT_EQ(shell.Logic().MainWindow().Library().CurrentGameName(), Cp932("新規ゲーム"));
}

TEST_F(CommandDialogsTest, AddThenConfirmListsAndSelectsTheNewGame) {
    Start();
    WhenModal([&](QWidget& dialog) {
        Rename(dialog, "Zelda");
        Control<QPushButton>(dialog, "OK").click();
    });
    Click("AddGame");
    EXPECT_EQ(ListedGames(), (QStringList{"Zelda", "新規ゲーム"}));
    EXPECT_EQ(SelectedGame(), QString("Zelda"));
    EXPECT_TRUE(GameFileExists("Zelda"));
    EXPECT_FALSE(platform.FileExists(".gmp"));
}

TEST_F(CommandDialogsTest, EditRenamesOntoAnotherGameOnlyAfterTheOverwriteQuestion) {
    Start();
    WriteWholeFile("Other.gmp", ReadWholeFile(Cp932("新規ゲーム.gmp")));
    WhenModal([&](QWidget& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QString("Kelvaro ゲーム設定：新規ゲーム"));
        Rename(dialog, "Other");
        auto& ok = Control<QPushButton>(dialog, "OK");
        AnswerBox("キャンセル");
        ok.click();
        EXPECT_TRUE(dialog.isVisible());
        AnswerBox("OK");
        ok.click();
    });
    Click("SetGame");
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].caption, QString("上書き確認"));
    EXPECT_EQ(boxes[0].text, QString("Other は既に存在しています。上書きしますか？"));
    EXPECT_EQ(ListedGames(), QStringList{"Other"});
    EXPECT_FALSE(GameFileExists("新規ゲーム"));
}

TEST_F(CommandDialogsTest, OkWithoutANameShowsTheErrorAndKeepsTheDialogOpen) {
    Start();
    WhenModal([&](QWidget& dialog) {
        Rename(dialog, "");
        EXPECT_EQ(shell.Logic().Record().name, "");
        AnswerBox("OK");
        Control<QPushButton>(dialog, "OK").click();
        EXPECT_TRUE(dialog.isVisible());
        Control<QPushButton>(dialog, "Cansel").click();
    });
    Click("SetGame");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QString("ゲーム名を入力してください"));
    EXPECT_EQ(boxes[0].caption, QString("エラー"));
}

TEST_F(CommandDialogsTest, CopyProposesANameAndSelectsTheCopy) {
    Start();
    WhenModal([&](QWidget& dialog) {
        EXPECT_EQ(&dialog, &shell.NameWindow());
        EXPECT_EQ(dialog.windowTitle(), QString("ゲーム名入力"));
        EXPECT_EQ(dialog.size(), QSize(328, 48));
        EXPECT_EQ(Control<QLineEdit>(dialog, "Edit1").text(), QString("コピー 新規ゲーム"));
        SavePicture(dialog, "name-dialog");
        // Enter presses OK, the default button.
        QTest::keyClick(&Control<QLineEdit>(dialog, "Edit1"), Qt::Key_Return);
    });
    Click("CopyGame");
    EXPECT_EQ(ListedGames(), (QStringList{"コピー 新規ゲーム", "新規ゲーム"}));
    EXPECT_EQ(SelectedGame(), QString("コピー 新規ゲーム"));
    EXPECT_TRUE(GameFileExists("コピー 新規ゲーム"));
}

TEST_F(CommandDialogsTest, EnterOnTheFocusedCancelButtonCancelsTheCopy) {
    Start();
    WhenModal([&](QWidget& dialog) {
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        auto& cancel = Control<QPushButton>(dialog, "Button2");
        cancel.setFocus();
        QTest::keyClick(&cancel, Qt::Key_Return);
        if (dialog.isVisible()) {
            ADD_FAILURE() << "Enter left the name dialog open";
            dialog.close();
        }
    });
    Click("CopyGame");
    EXPECT_EQ(ListedGames(), QStringList{"新規ゲーム"});
    EXPECT_FALSE(GameFileExists("コピー 新規ゲーム"));
}

TEST_F(CommandDialogsTest, DeleteAsksFirstAndCancelKeepsTheGame) {
    Start();
    WriteWholeFile("B.gmp", ReadWholeFile(Cp932("新規ゲーム.gmp")));
    shell.Logic().MainWindow().Library().LoadGameList(Cp932("新規ゲーム"));
    shell.Main().Refresh();
    ASSERT_EQ(ListedGames(), (QStringList{"B", "新規ゲーム"}));

    AnswerBox("キャンセル", "delete-question");
    Click("DelGame");
    EXPECT_TRUE(GameFileExists("新規ゲーム"));

    AnswerBox("OK");
    Click("DelGame");
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].caption, QString("削除確認"));
    EXPECT_EQ(boxes[0].text, QString("新規ゲーム を削除します。よろしいですか？"));
    EXPECT_FALSE(GameFileExists("新規ゲーム"));
    EXPECT_EQ(ListedGames(), QStringList{"B"});
    EXPECT_EQ(SelectedGame(), QString("B"));
}

}  // namespace
}  // namespace kelvaro::testing
