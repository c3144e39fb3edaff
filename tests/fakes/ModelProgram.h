#pragma once

// The program's models wired as the program wires them, on a test backend,
// with a dialog host whose dialogs run a script given by the test.

#include <functional>

#include "engine/KeyNames.h"
#include "engine/PadEngine.h"
#include "game/DialogHost.h"
#include "game/MainWindowModel.h"
#include "game/NameDialogModel.h"
#include "game/SettingsDialogModel.h"

namespace kelvaro::testing {

// Each dialog runs its script, which plays the user and answers whether the
// dialog ended with OK; without a script the user cancels.
class ScriptedDialogs : public DialogHost {
public:
    std::function<bool()> settingsScript;
    std::function<bool()> nameScript;
    int settingsShown = 0;
    int nameShown = 0;

    bool ShowSettingsDialog() override {
        ++settingsShown;
        return settingsScript ? settingsScript() : false;
    }
    bool ShowNameDialog() override {
        ++nameShown;
        return nameScript ? nameScript() : false;
    }
};

// One program instance: the objects live in the order the program creates them.
struct Program {
    explicit Program(Platform& backend) : platform(backend) {
        model.FormCreate();
        settings.FormCreate();
    }
    GameSettings& Record() { return settings.GameSettings_; }

    Platform& platform;
    KeyNames keyNames{platform};
    PadEngine pads{platform, keyNames};
    SettingsDialogModel settings{platform, keyNames};
    NameDialogModel nameDialog{platform, settings};
    ScriptedDialogs dialogs;
    MainWindowModel model{platform, pads, settings, nameDialog, dialogs};
};

}  // namespace kelvaro::testing
