/*
 * Defines every fixed text through one macro, which turns a UTF-8 literal into a function
 * returning a reference to its CP932 string. Callers share that one string and no text depends on
 * the order in which globals are set up. A text first asked for late is destroyed early at exit,
 * so code that runs during exit can use only those asked for before it was registered.
 */
#include "ui/common/WindowTexts.h"

#include "text/Cp932.h"

namespace kelvaro::ui {

// The local static is filled by the first call, and a second thread calling meanwhile waits for
// it. Should Cp932 throw, the static stays unset and the next call converts again.
#define KELVARO_TEXT(function, utf8)                 \
    const std::string& function() {                  \
        static const std::string text = Cp932(utf8); \
        return text;                                 \
    }

// --- Application and boxes ---
KELVARO_TEXT(kTextApplicationTitle, "Kelvaro")
KELVARO_TEXT(kTextOkButton, "OK")
KELVARO_TEXT(kTextCancelButton, "キャンセル")
KELVARO_TEXT(kTextCharacterRefused, "この文字は使えません")
KELVARO_TEXT(kTextUnknownError, "原因の分からないエラーが起きました")
KELVARO_TEXT(kTextNoX11Display,
             "X11 の画面に接続できません。キーは X11 のプログラムにしか送れず、"
             "ウィンドウタイトルも読めません。")
KELVARO_TEXT(kTextGamesFolderUnusable, "ゲームファイルのフォルダを使えません：")
KELVARO_TEXT(kTextAlreadyRunning, "Kelvaro はこのフォルダで既に実行中です。")
KELVARO_TEXT(kTextStartedInTemporaryFolder,
             "Kelvaro は一時フォルダから起動されました。ここに保存したゲームは、"
             "あとで Windows に消されることがあります。\n"
             "zip ファイルをすべて展開してから、展開先の kelvaro.exe を起動してください。")

// --- Main window ---
KELVARO_TEXT(kTextMainCaption, "Kelvaro　ver1.0")  // a full-width space before "ver"
KELVARO_TEXT(kTextGameRefusesKeys,
             "　－　管理者として動くゲームにはキーを送れません。"
             "Kelvaro も管理者として起動してください")
KELVARO_TEXT(kTextSetGame, "設定")
KELVARO_TEXT(kTextAddGame, "追加")
KELVARO_TEXT(kTextCopyGame, "複製")
KELVARO_TEXT(kTextDelGame, "削除")
KELVARO_TEXT(kTextShiftPad, "同じパッドを２人以上で使わない")
KELVARO_TEXT(kTextFollowFront, "前面のゲームに合わせて切り替える")
KELVARO_TEXT(kTextComment, "コメント")

// --- Settings dialog ---
KELVARO_TEXT(kTextGameTitle, "ゲームタイトル")
KELVARO_TEXT(kTextWindowTitle, "ウィンドウタイトル")
KELVARO_TEXT(kTextSwitchKey, "切り替えキー")
KELVARO_TEXT(kTextPlayerCount, "プレイヤー数")
KELVARO_TEXT(kTextButtonCount, "ボタン数")
KELVARO_TEXT(kTextKeySettings, "キー設定")

// --- Name dialog ---
KELVARO_TEXT(kTextNameCaption, "ゲーム名入力")

#undef KELVARO_TEXT

}  // namespace kelvaro::ui
