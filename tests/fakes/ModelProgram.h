#pragma once

// The program's logic as the program builds it, on a test backend, with
// scripted windows whose dialogs run a script given by the test.

#include "fakes/FakeWindows.h"
#include "game/Program.h"

namespace kelvaro::testing {

struct ModelProgram {
    explicit ModelProgram(Platform& backend) : platform(backend) {}
    const GameRecord& Record() const { return logic.Record(); }

    Platform& platform;
    FakeWindows windows;
    Program logic{platform, windows};
    MainWindowModel& model = logic.MainWindow();
    SettingsDialogModel& settings = logic.SettingsDialog();
    NameDialogModel& nameDialog = logic.NameDialog();
    PadEngine& pads = logic.Pads();
};

}  // namespace kelvaro::testing
