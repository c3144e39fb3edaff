#pragma once

// The small name dialog used when a game is copied.

#include <string>

#include "game/ProgramWindows.h"
#include "game/SettingsDialogModel.h"
#include "platform/Platform.h"

namespace kelvaro {

class NameDialogModel {
public:
    NameDialogModel(Platform& platform, ProgramWindows& windows)
        : platform_(platform), windows_(windows) {}

    std::string Edit1;  // CP932

    // OK: ends the dialog only when the name is given, valid and may be written.
    DialogEnd Button1Click();
    DialogEnd Button2Click() { return DialogEnd::Cancel; }

private:
    Platform& platform_;
    ProgramWindows& windows_;
};

}  // namespace kelvaro
