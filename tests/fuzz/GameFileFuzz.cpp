// Feeds any bytes to the program as a game file: loaded through the whole main
// window (the load applies the game and rebuilds the pad mapping), then saved.
// The sanitizers report what goes wrong; the checks below report a load that
// leaves the counts out of their ranges.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fakes/FakePlatform.h"
#include "fakes/ModelProgram.h"
#include "game/MainWindowModel.h"

namespace {

using kelvaro::testing::FakePlatform;
using kelvaro::testing::Program;
using kelvaro::testing::TempDir;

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
    program.model.LoadGame("fuzz");
    const kelvaro::MainWindowModel& main = program.model;
    Check(main.PlayerCount >= 1 && main.PlayerCount <= 5);
    Check(main.ButtonCount >= 1 && main.ButtonCount <= 20);
    Check(main.SwitchKeyType >= 0 && main.SwitchKeyType <= 2);
    program.model.SaveGame("saved");
    return 0;
}
