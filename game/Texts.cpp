#include "game/Texts.h"

#include "engine/Cp932.h"

namespace kelvaro {

// --- Settings dialog ---

const std::array<std::string, 6>& kTextKeyGridHeaders() {
    static const std::array<std::string, 6> texts = {
        Cp932("名前"), Cp932("１Ｐ"), Cp932("２Ｐ"), Cp932("３Ｐ"), Cp932("４Ｐ"), Cp932("５Ｐ"),
    };
    return texts;
}

const std::array<std::string, 4>& kTextDefaultButtonNames() {
    static const std::array<std::string, 4> texts = {
        Cp932("←"), Cp932("↑"), Cp932("→"), Cp932("↓"),
    };
    return texts;
}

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

}  // namespace kelvaro
