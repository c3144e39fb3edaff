#pragma once

// The small name dialog used when a game is copied.

#include <string>

#include "game/SettingsDialogModel.h"

namespace kelvaro {

class NameDialogModel {
public:
    explicit NameDialogModel(SettingsDialogModel& settings) : settings_(settings) {}

    std::string Edit1;  // CP932

    // OK: ends the dialog only when the name is valid and may be written.
    DialogEnd Button1Click();
    DialogEnd Button2Click() { return DialogEnd::Cancel; }

private:
    SettingsDialogModel& settings_;
};

}  // namespace kelvaro
