// Feeds any bytes to the program as a game file: loaded through the whole main
// window (the load applies the game and rebuilds the pad mapping), then saved.
// The sanitizers report what goes wrong; the checks below report a load that
// leaves the counts out of their ranges.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/KeyNames.h"
#include "engine/PadEngine.h"
#include "fakes/FakePlatform.h"
#include "game/DialogHost.h"
#include "game/MainWindowModel.h"
#include "game/NameDialogModel.h"
#include "game/SettingsDialogModel.h"

namespace {

using kelvaro::testing::FakePlatform;
using kelvaro::testing::TempDir;

class NoDialogs : public kelvaro::DialogHost {
public:
    bool ShowSettingsDialog() override { return false; }
    bool ShowNameDialog() override { return false; }
};

// A fresh program for every input, so each input reproduces on its own.
struct Program {
    explicit Program(FakePlatform& platform) : platform(platform) {
        main.FormCreate();
        settings.FormCreate();
    }
    FakePlatform& platform;
    kelvaro::KeyNames keyNames{platform};
    kelvaro::PadEngine pads{platform, keyNames};
    kelvaro::SettingsDialogModel settings{platform, keyNames};
    kelvaro::NameDialogModel nameDialog{platform, settings};
    NoDialogs dialogs;
    kelvaro::MainWindowModel main{platform, pads, settings, nameDialog, dialogs};
};

void Check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The game files go to a folder of their own, made on the first input
    // (libFuzzer is given absolute paths, so changing folder does not move its
    // corpus).
    static TempDir folder;
    kelvaro::testing::WriteWholeFile("fuzz.gmp",
                                     std::string(reinterpret_cast<const char*>(data), size));
    FakePlatform platform;
    Program program(platform);
    program.main.LoadGame("fuzz");
    const kelvaro::MainWindowModel& main = program.main;
    Check(main.PlayerCount >= 1 && main.PlayerCount <= 5);
    Check(main.ButtonCount >= 1 && main.ButtonCount <= 20);
    Check(main.SwitchKeyType >= 0 && main.SwitchKeyType <= 2);
    program.main.SaveGame("saved");
    return 0;
}
