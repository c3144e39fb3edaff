#pragma once

// The small name dialog used when a game is copied.

#include <string>
#include <string_view>

#include "game/ProgramWindows.h"
#include "game/SettingsDialogModel.h"
#include "platform/Platform.h"

namespace kelvaro {

class NameDialogModel {
public:
    NameDialogModel(Platform& platform, ProgramWindows& windows)
        : platform_(platform), windows_(windows) {}

    // The name in the dialog's edit box, CP932.
    const std::string& Name() const { return name_; }
    void SetName(std::string_view name) { name_ = name; }

    // OK: ends the dialog only when the name is given, valid and may be written.
    DialogEnd OnOkClicked();
    DialogEnd OnCancelClicked() { return DialogEnd::Cancel; }

private:
    Platform& platform_;
    ProgramWindows& windows_;
    std::string name_;
};

}  // namespace kelvaro
