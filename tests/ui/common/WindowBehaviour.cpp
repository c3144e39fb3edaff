#include "WindowBehaviour.h"

#include <string_view>

#include "fakes/FakePlatform.h"

namespace kelvaro::testing {

namespace {

using namespace ui;

Step Expect(ControlId control, const char* text) { return {Act::Expect, control, text}; }
Step Click(ControlId control) { return {Act::Click, control}; }
Step Type(ControlId control, const char* text) { return {Act::Type, control, text}; }
Step Press(ControlId control, Key key) { return {Act::Press, control, "", key}; }

// The fixture's comment ends in a line end.
constexpr const char* kWorkedComment = "一行目のコメント\n100% 二行目\n";

}  // namespace

const std::vector<BehaviourCase>& BehaviourCases() {
    static const std::vector<BehaviourCase> cases = {
        {"StartInAnEmptyFolder",
         {},
         {},
         {},
         {Expect(kMainWindow, "Kelvaro　ver1.0"), Expect(kMainSetGame, "設定"),
          Expect(kMainAddGame, "追加"), Expect(kMainCopyGame, "複製"), Expect(kMainDelGame, "削除"),
          Expect(kMainShiftPad, "[x] 同じパッドを２人以上で使わない"),
          Expect(kMainFollowFront, "[x] 前面のゲームに合わせて切り替える"),
          Expect(kMainCommentCaption, "コメント"), Expect(kMainSelectLabel, "設定方法：F1～F9"),
          Expect(kMainCommentLabel, ""), Expect(kMainFileList, "[新規ゲーム]")}},
        {"StartWithGamesShowsTheFirst",
         {"one-player", "worked-example"},
         {},
         {},
         {Expect(kMainFileList, "[one-player]|worked-example"),
          Expect(kMainSelectLabel, "設定方法：キーボード 1～9"), Expect(kMainCommentLabel, "")}},
        {"ChooseAGame",
         {"one-player", "worked-example"},
         {Act::Choose, kMainFileList, "worked-example"},
         {},
         {Expect(kMainFileList, "one-player|[worked-example]"),
          Expect(kMainSelectLabel, "設定方法：F1～F9"), Expect(kMainCommentLabel, kWorkedComment)}},
        {"EditShowsTheGame",
         {"worked-example"},
         Click(kMainSetGame),
         {Expect(kSettingsWindow, "Kelvaro ゲーム設定：worked-example"),
          Expect(kSettingsTitle, "worked-example"), Expect(kSettingsClass, ""),
          Expect(kSettingsSetType, "F1～F9"), Expect(kSettingsUpDown, "2"),
          Expect(kSettingsUpDownB, "2"), Expect(kSettingsPlayerLabel, "2"),
          Expect(kSettingsButtonLabel, "2"), Expect(kSettingsMemo1, kWorkedComment),
          Expect(kSettingsTitleCaption, "ゲームタイトル"),
          Expect(kSettingsClassCaption, "ウィンドウタイトル"),
          Expect(kSettingsSetTypeCaption, "切り替えキー"),
          Expect(kSettingsPlayerCaption, "プレイヤー数"),
          Expect(kSettingsButtonCaption, "ボタン数"), Expect(kSettingsKeysCaption, "キー設定"),
          Expect(kSettingsCommentCaption, "コメント"), Expect(kSettingsOk, "OK"),
          Expect(kSettingsCancel, "キャンセル"), Press(kSettingsTitle, Key::Esc)},
         {Expect(kMainFileList, "[worked-example]")}},
        {"EditEnterInTheNameConfirms",
         {},
         Click(kMainSetGame),
         {Expect(kSettingsWindow, "Kelvaro ゲーム設定：新規ゲーム"), Type(kSettingsTitle, "改名"),
          Press(kSettingsTitle, Key::Enter)},
         {Expect(kMainFileList, "[改名]")}},
        {"EditEscCancels",
         {},
         Click(kMainSetGame),
         {Type(kSettingsTitle, "改名"), Press(kSettingsTitle, Key::Esc)},
         {Expect(kMainFileList, "[新規ゲーム]")}},
        {"EditEscInTheCommentCancels",
         {"worked-example"},
         Click(kMainSetGame),
         {Type(kSettingsMemo1, "別のコメント"), Press(kSettingsMemo1, Key::Esc)},
         {Expect(kMainCommentLabel, kWorkedComment)}},
        {"EditEnterInTheButtonNamesIsNoConfirmation",
         {},
         Click(kMainSetGame),
         {Press(kSettingsGrid, Key::Enter),
          {Act::StillOpen},
          Type(kSettingsTitle, "改名"),
          Press(kSettingsCancel, Key::Enter)},
         {Expect(kMainFileList, "[新規ゲーム]")}},
        {"AddEnterTakesTheNewName",
         {},
         Click(kMainAddGame),
         {Expect(kSettingsWindow, "Kelvaro ゲーム設定："), Expect(kSettingsTitle, ""),
          Type(kSettingsTitle, "追加分"), Press(kSettingsTitle, Key::Enter)},
         {Expect(kMainFileList, "新規ゲーム|[追加分]")}},
        {"CopyEnterTakesTheNameProposed",
         {},
         Click(kMainCopyGame),
         {Expect(kNameWindow, "ゲーム名入力"), Expect(kNameEdit, "コピー 新規ゲーム"),
          Expect(kNameOk, "OK"), Expect(kNameCancel, "キャンセル"), Press(kNameEdit, Key::Enter)},
         {Expect(kMainFileList, "[コピー 新規ゲーム]|新規ゲーム")}},
        {"CopyEscCancels",
         {},
         Click(kMainCopyGame),
         {Type(kNameEdit, "写し"), Press(kNameEdit, Key::Esc)},
         {Expect(kMainFileList, "[新規ゲーム]")}},
        {"DeleteOkShowsTheNextGame",
         {"one-player", "worked-example"},
         Click(kMainDelGame),
         {{Act::Answer, kNoControl, "OK"}},
         {Expect(kMainFileList, "[worked-example]"), Expect(kMainSelectLabel, "設定方法：F1～F9"),
          Expect(kMainCommentLabel, kWorkedComment)}},
        {"DeleteCancelKeepsTheGame",
         {"one-player", "worked-example"},
         Click(kMainDelGame),
         {{Act::Answer, kNoControl, "Cancel"}},
         {Expect(kMainFileList, "[one-player]|worked-example")}},
    };
    return cases;
}

const std::vector<TabOrderCase>& TabOrderCases() {
    static const std::vector<TabOrderCase> cases = {
        {"MainWindow",
         {},
         {},
         {kMainGrid, kMainFileList, kMainSetGame, kMainAddGame, kMainDelGame, kMainCopyGame,
          kMainShiftPad, kMainFollowFront, kMainGrid}},
        {"SettingsDialog",
         Click(kMainSetGame),
         Press(kSettingsCancel, Key::Enter),
         {kSettingsGrid, kSettingsTitle, kSettingsUpDown, kSettingsUpDownB, kSettingsSetType,
          kSettingsOk, kSettingsCancel, kSettingsMemo1, kSettingsClass, kSettingsGrid}},
        {"NameDialog",
         Click(kMainCopyGame),
         Press(kNameCancel, Key::Enter),
         {kNameEdit, kNameOk, kNameCancel, kNameEdit}},
    };
    return cases;
}

void PutGames(const std::vector<const char*>& games) {
    for (const char* game : games) {
        const std::string file = std::string(game) + ".gmp";
        WriteWholeFile(file, ReadWholeFile(std::string(KELVARO_GAME_FILE_FIXTURES) + "/" + file));
    }
}

void PrintTo(const BehaviourCase& behaviour, std::ostream* out) { *out << behaviour.name; }

void PrintTo(const TabOrderCase& tabs, std::ostream* out) { *out << tabs.name; }

std::vector<std::string> RunCase(const BehaviourCase& behaviour, WindowDriver& driver) {
    std::vector<std::string> failures;
    auto run = [&](const Step& step) {
        switch (step.act) {
            case Act::Type:
                driver.Type(step.control, step.text);
                return;
            case Act::Press:
                driver.Press(step.control, step.key);
                return;
            case Act::Answer:
                driver.Answer(std::string_view(step.text) != "Cancel");
                return;
            case Act::StillOpen:
                if (!driver.DialogOpen()) failures.push_back("the dialog ended");
                return;
            case Act::Expect: {
                const std::string shown = driver.Shows(step.control);
                if (shown != step.text) {
                    failures.push_back("control " + std::to_string(step.control) + " shows \"" +
                                       shown + "\", not \"" + step.text + "\"");
                }
                return;
            }
            default:
                failures.push_back("a main-window command inside a dialog");
                return;
        }
    };
    if (behaviour.command.act != Act::None && !driver.Run(behaviour.command, [&] {
            for (const Step& step : behaviour.inside) run(step);
        })) {
        failures.push_back("the dialog or box did not end");
    }
    for (const Step& step : behaviour.after) run(step);
    return failures;
}

std::vector<std::string> RunCase(const TabOrderCase& tabs, WindowDriver& driver) {
    std::vector<ControlId> order;
    auto walk = [&] { order = driver.TabOrder(tabs.order.front(), tabs.order.size()); };
    std::vector<std::string> failures;
    if (tabs.open.act == Act::None) {
        walk();
    } else if (!driver.Run(tabs.open, [&] {
                   walk();
                   driver.Press(tabs.close.control, tabs.close.key);
               })) {
        failures.push_back("the dialog did not end");
    }
    if (order != tabs.order) {
        std::string seen;
        for (ControlId id : order) seen += std::to_string(id) + " ";
        failures.push_back("the Tab key goes " + seen);
    }
    return failures;
}

}  // namespace kelvaro::testing
