/*
 * Supplies the display texts as CP932 bytes. Each function converts its literals on its first
 * call, keeps the result in a function-local static and returns a reference to it, so later calls
 * convert nothing. Texts that begin with a space are sentence endings that need a name in front.
 */
#include "game/Texts.h"

#include "text/Cp932.h"

namespace kelvaro {

// --- Settings dialog ---

const std::array<std::string, 6>& kTextKeyGridHeaders() {
    static const std::array<std::string, 6> texts = {
        Cp932("名前"), Cp932("１Ｐ"), Cp932("２Ｐ"), Cp932("３Ｐ"), Cp932("４Ｐ"), Cp932("５Ｐ"),
    };
    return texts;
}

// Kept apart from kTextStickArrows, so other wording here does not affect the pad cell text.
const std::array<std::string, 4>& kTextDefaultButtonNames() {
    static const std::array<std::string, 4> texts = {
        Cp932("←"),
        Cp932("↑"),
        Cp932("→"),
        Cp932("↓"),
    };
    return texts;
}

// PrepareDialog appends the game name; for a new game the caption ends at the colon.
const std::string& kTextSettingsCaption() {
    static const std::string text = Cp932("Kelvaro ゲーム設定：");
    return text;
}

const std::string& kTextEnterGameName() {
    static const std::string text = Cp932("ゲーム名を入力してください");
    return text;
}

const std::string& kTextInvalidGameName() {
    static const std::string text = Cp932("ゲーム名にファイル名として使えない文字が含まれています");
    return text;
}

const std::string& kTextOverwriteQuestion() {
    static const std::string text = Cp932(" は既に存在しています。上書きしますか？");
    return text;
}

const std::string& kTextOverwriteCaption() {
    static const std::string text = Cp932("上書き確認");
    return text;
}

const std::string& kTextError() {
    static const std::string text = Cp932("エラー");
    return text;
}

// --- Main window ---

const std::string& kTextTypeHeaderFormat() {
    static const std::string text = Cp932("タイプ%2d");
    return text;
}

const std::string& kTextStatusLabel() {
    static const std::string text = Cp932("設定状況");
    return text;
}

// FormatPadCellText indexes this by input number, so the order is fixed. ParsePadCellText tells
// the arrows apart by their second CP932 byte, with "→" (81 A8) as its default case.
const std::array<std::string, 4>& kTextStickArrows() {
    static const std::array<std::string, 4> texts = {
        Cp932("←"),
        Cp932("↑"),
        Cp932("→"),
        Cp932("↓"),
    };
    return texts;
}

const std::string& kTextSelectLabelPrefix() {
    static const std::string text = Cp932("設定方法：");
    return text;
}

// In the order of the kinds in SwitchKeysOf: 0 F-keys, 1 digits, 2 numpad.
const std::array<std::string, 3>& kTextSwitchKeyTypes() {
    static const std::array<std::string, 3> texts = {
        Cp932("F1～F9"),
        Cp932("キーボード 1～9"),
        Cp932("テンキー 1～9"),
    };
    return texts;
}

const std::string& kTextDefaultGameName() {
    static const std::string text = Cp932("新規ゲーム");
    return text;
}

const std::string& kTextCopyNamePrefix() {
    static const std::string text = Cp932("コピー ");
    return text;
}

const std::string& kTextDeleteQuestion() {
    static const std::string text = Cp932(" を削除します。よろしいですか？");
    return text;
}

const std::string& kTextDeleteCaption() {
    static const std::string text = Cp932("削除確認");
    return text;
}

const std::string& kTextRenameFailed() {
    static const std::string text = Cp932("ファイル名の変更に失敗しました");
    return text;
}

const std::string& kTextGameUnreadable() {
    static const std::string text = Cp932(" のゲームファイルを読み込めませんでした");
    return text;
}

// The limit is spelled out in the text and does not follow a change made elsewhere.
const std::string& kTextGameFileTooLarge() {
    static const std::string text =
        Cp932(" のゲームファイルは大きすぎるため読み込めませんでした（16 MiB まで）");
    return text;
}

const std::string& kTextSaveFailed() {
    static const std::string text = Cp932(" を保存できませんでした");
    return text;
}

const std::string& kTextCopyFailed() {
    static const std::string text = Cp932(" に複製できませんでした");
    return text;
}

const std::string& kTextDeleteFailed() {
    static const std::string text = Cp932(" を削除できませんでした");
    return text;
}

const std::string& kTextLastGameNotWritten() {
    static const std::string text = Cp932(" を config.dat に書き込めませんでした");
    return text;
}

// A whole sentence, with no name in front.
const std::string& kTextFrontGamesNotWritten() {
    static const std::string text =
        Cp932("前面のゲームに合わせる設定と使った順を書き込めませんでした");
    return text;
}

}  // namespace kelvaro
