#pragma once

// The program's models wired as the program wires them, on a test backend,
// with scripted windows whose dialogs run a script given by the test.

#include "engine/PadEngine.h"
#include "fakes/FakeWindows.h"
#include "game/GameRecord.h"
#include "game/KeyNames.h"
#include "game/MainWindowModel.h"
#include "game/NameDialogModel.h"
#include "game/SettingsDialogModel.h"

namespace kelvaro::testing {

// One program instance: the objects live in the order the program creates them.
struct Program {
    explicit Program(Platform& backend) : platform(backend) {
        model.OnCreate();
        settings.OnCreate();
    }
    const GameRecord& Record() const { return record; }

    Platform& platform;
    FakeWindows windows;
    KeyNames keyNames{platform};
    PadEngine pads{platform};
    GameRecord record;
    SettingsDialogModel settings{platform, windows, keyNames, record};
    NameDialogModel nameDialog{platform, windows};
    MainWindowModel model{platform, windows, keyNames, pads, record, settings, nameDialog};
};

}  // namespace kelvaro::testing
