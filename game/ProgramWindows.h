#pragma once

// What the program's own windows give its logic: which of them is active, the
// message boxes they own and the two modal dialogs. The Qt windows implement
// it; tests script it. Every text crossing it is CP932 bytes.

#include <string>

namespace kelvaro {

// The program's own windows, as far as the logic needs to tell them apart.
enum class WindowId { None, Main, Settings, Name };

enum class MessageButtons { Ok, OkCancel };
enum class MessageAnswer { Ok, Cancel };

class ProgramWindows {
public:
    virtual ~ProgramWindows() = default;

    // Which of the program's windows is active; None when another program is.
    virtual WindowId ActiveWindow() = 0;
    // A modal message box without an icon, owned by one of the program's
    // windows. With MessageButtons::Ok the answer is always Ok.
    virtual MessageAnswer ShowMessage(WindowId owner, const std::string& text,
                                      const std::string& caption, MessageButtons buttons) = 0;
    // Runs the settings dialog until it ends; true when it ended with OK.
    virtual bool ShowSettingsDialog() = 0;
    // Runs the name dialog until it ends; true when it ended with OK.
    virtual bool ShowNameDialog() = 0;
};

}  // namespace kelvaro
