#pragma once

// The small name dialog used when a game is copied.

#include <string>

#include "game/ProgramWindows.h"
#include "game/SettingsDialogModel.h"

namespace kelvaro {

class NameDialogModel {
public:
    NameDialogModel(ProgramWindows& windows, SettingsDialogModel& settings)
        : windows_(windows), settings_(settings) {}

    std::string Edit1;  // CP932

    // OK: ends the dialog only when the name is given, valid and may be written.
    DialogEnd Button1Click();
    DialogEnd Button2Click() { return DialogEnd::Cancel; }

private:
    ProgramWindows& windows_;
    SettingsDialogModel& settings_;
};

}  // namespace kelvaro
