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

}  // namespace kelvaro
