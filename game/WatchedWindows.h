#pragma once

// The program's windows as the logic shows them, telling whether one of its
// dialogs or message boxes is open: one stays open while the user is in
// another program, and nothing may change the game under it then.

#include "game/ProgramWindows.h"

namespace kelvaro {

class WatchedWindows : public ProgramWindows {
public:
    explicit WatchedWindows(ProgramWindows& windows) : windows_(windows) {}

    // True while a dialog or a message box that the logic opened is open.
    bool ModalOpen() const { return openCount_ > 0; }

    WindowId ActiveWindow() override { return windows_.ActiveWindow(); }
    MessageAnswer ShowMessage(WindowId owner, const std::string& text, const std::string& caption,
                              MessageButtons buttons) override;
    bool ShowSettingsDialog() override;
    bool ShowNameDialog() override;

private:
    // Counts a window open for as long as it runs, also when it throws.
    class Open {
    public:
        explicit Open(int& count) : count_(count) { ++count_; }
        ~Open() { --count_; }
        Open(const Open&) = delete;
        Open& operator=(const Open&) = delete;

    private:
        int& count_;
    };

    ProgramWindows& windows_;
    int openCount_ = 0;
};

}  // namespace kelvaro
