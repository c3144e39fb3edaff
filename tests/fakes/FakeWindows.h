#pragma once

// The program's windows as tests script them: the active window, recorded
// message boxes with scripted answers, and dialogs that run a script given by
// the test (which plays the user and answers whether the dialog ended with
// OK; without a script the user cancels).

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "game/ProgramWindows.h"

namespace kelvaro::testing {

struct ShownMessage {
    WindowId owner;
    std::string text;
    std::string caption;
    MessageButtons buttons;
};

class FakeWindows : public ProgramWindows {
public:
    // --- Script ---
    WindowId activeWindow = WindowId::None;
    // Answers given to OK/Cancel boxes in order; Ok when the queue is empty.
    std::deque<MessageAnswer> messageAnswers;
    // Runs while a box is "open", e.g. to check that nothing else runs then.
    std::function<void(const ShownMessage&)> onMessage;
    std::function<bool()> settingsScript;
    std::function<bool()> nameScript;

    // --- Record ---
    std::vector<ShownMessage> messages;
    int settingsShown = 0;
    int nameShown = 0;

    // --- ProgramWindows ---
    WindowId ActiveWindow() override { return activeWindow; }
    MessageAnswer ShowMessage(WindowId owner, const std::string& text, const std::string& caption,
                              MessageButtons buttons) override;
    bool ShowSettingsDialog() override {
        ++settingsShown;
        return settingsScript ? settingsScript() : false;
    }
    bool ShowNameDialog() override {
        ++nameShown;
        return nameScript ? nameScript() : false;
    }
};

}  // namespace kelvaro::testing
