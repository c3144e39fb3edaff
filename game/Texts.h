#pragma once

// The program's fixed texts, as CP932 bytes. Each is converted once, on first
// use, from the readable UTF-8 below.

#include <array>
#include <string>

namespace kelvaro {

// --- Settings dialog ---
// Header row of the key grid: "名前", then "１Ｐ" .. "５Ｐ".
const std::array<std::string, 6>& kTextKeyGridHeaders();
// Button names of a new game: "←", "↑", "→", "↓".
const std::array<std::string, 4>& kTextDefaultButtonNames();
const std::string& kTextSettingsCaption();
const std::string& kTextEnterGameName();
const std::string& kTextInvalidGameName();
const std::string& kTextOverwriteQuestion();  // follows the game name
const std::string& kTextOverwriteCaption();
const std::string& kTextError();

// --- Main window ---
const std::string& kTextTypeHeaderFormat();  // "タイプ%2d", with the type number
const std::string& kTextStatusLabel();
// Pad cell suffixes of the stick inputs: "←", "↑", "→", "↓" (left, up, right, down).
const std::array<std::string, 4>& kTextStickArrows();
const std::string& kTextSelectLabelPrefix();
// Items of the switch-key kind list, in the order of the record's switchKeyKind.
const std::array<std::string, 3>& kTextSwitchKeyTypes();
const std::string& kTextDefaultGameName();
const std::string& kTextCopyNamePrefix();
const std::string& kTextDeleteQuestion();  // follows the game name
const std::string& kTextDeleteCaption();
const std::string& kTextRenameFailed();
// File failures, each following the game's name.
const std::string& kTextGameUnreadable();
const std::string& kTextGameFileTooLarge();
const std::string& kTextSaveFailed();
const std::string& kTextCopyFailed();
const std::string& kTextDeleteFailed();
const std::string& kTextLastGameNotWritten();
// Kelvaro's own file could not be written; no game's name comes first.
const std::string& kTextFrontGamesNotWritten();

}  // namespace kelvaro
