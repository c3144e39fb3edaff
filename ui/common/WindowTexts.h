#pragma once

// The fixed texts of the windows' controls and boxes, as CP932 bytes. Each is
// converted once, on first use, from the readable UTF-8 in WindowTexts.cpp.
// The texts the logic shows itself live in game/Texts.h.

#include <string>

namespace kelvaro::ui {

// --- Application and boxes ---
const std::string& kTextApplicationTitle();
const std::string& kTextOkButton();
const std::string& kTextCancelButton();
const std::string& kTextCharacterRefused();
const std::string& kTextUnknownError();
const std::string& kTextNoX11Display();
const std::string& kTextGamesFolderUnusable();
const std::string& kTextAlreadyRunning();  // followed by the folder
const std::string& kTextStartedInTemporaryFolder();

// --- Main window ---
const std::string& kTextMainCaption();
// After the caption while the game in front drops the keys sent to it.
const std::string& kTextGameRefusesKeys();
const std::string& kTextSetGame();
const std::string& kTextAddGame();
const std::string& kTextCopyGame();
const std::string& kTextDelGame();
const std::string& kTextShiftPad();
const std::string& kTextFollowFront();
const std::string& kTextComment();

// --- Settings dialog ---
const std::string& kTextGameTitle();
const std::string& kTextWindowTitle();
const std::string& kTextSwitchKey();
const std::string& kTextPlayerCount();
const std::string& kTextButtonCount();
const std::string& kTextKeySettings();

// --- Name dialog ---
const std::string& kTextNameCaption();

}  // namespace kelvaro::ui
