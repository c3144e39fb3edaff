#pragma once

// The main window's rules wired as the program wires them, on the fake
// backend in a fresh temporary folder, with scripted windows whose dialogs run
// a script given by the test.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/PadEngine.h"
#include "fakes/FakePlatform.h"
#include "fakes/ModelProgram.h"
#include "game/KeyNames.h"
#include "game/MainWindowModel.h"
#include "game/SettingsDialogModel.h"
#include "text/Cp932.h"

namespace kelvaro::testing {

class MainWindowModelTest : public ::testing::Test {
protected:
    MainWindowModelTest() {
        for (int pad = 0; pad < kPadCount; ++pad) fake.ConnectPad(pad);
    }

    // Applies a game of this shape with every status cell and assignment empty.
    void ApplyGame(int players, int buttons, int setType = 0) {
        settings.SetPlayerCount(players);
        settings.SetButtonCount(buttons);
        settings.SetSwitchKeyType(setType);
        grid.ApplyGameSettings();
    }

    // Player 1..5's key for button 0..19.
    void SetKey(int player, int button, std::string_view text) {
        settings.SetKeyCell(player, button + 1, text);
    }

    // One player with one button: pad 0's first, which sends Z.
    void MapFirstButtonToZ() {
        ApplyGame(1, 1);
        grid.SetCell(1, 1, "1P");
        grid.SetCell(1, 2, "PAD 0-0");
        SetKey(1, 0, "Z");
    }

    uint16_t MappedKey(int pad, int input) const { return program.pads.Pad(pad).KeyCode[input]; }

    void SetInput(int pad, int input, bool on) { fake.SetInput(pad, input, on); }

    // The types of the first `players` players, as the last rebuild found them.
    std::vector<int> PlayerTypes(int players) const {
        const PlayerTypeList& types = grid.PlayerTypes();
        return std::vector<int>(types.begin(), types.begin() + players);
    }

    std::string StatusCell(int type) const { return grid.Table().Cell(type, 1); }

    TempDir dir;
    FakePlatform fake;
    ModelProgram program{fake};
    MainWindowModel& model = program.model;
    GameLibrary& library = model.Library();
    AssignmentGrid& grid = model.Grid();
    SettingsDialogModel& settings = program.settings;
    NameDialogModel& nameDialog = program.nameDialog;
    FakeWindows& windows = program.windows;
    PadEngine& pads = program.pads;
};

}  // namespace kelvaro::testing
