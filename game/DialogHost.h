#pragma once

// Shows the program's two dialogs modally. The Qt windows implement it; tests
// script what the user does inside the dialog and what it ends with.

namespace kelvaro {

class DialogHost {
public:
    virtual ~DialogHost() = default;
    // Runs the settings dialog until it ends; true when it ended with OK.
    virtual bool ShowSettingsDialog() = 0;
    // Runs the name dialog until it ends; true when it ended with OK.
    virtual bool ShowNameDialog() = 0;
};

}  // namespace kelvaro
