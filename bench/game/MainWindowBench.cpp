// Cost of the main window's rules with a full game: five players with twenty
// buttons each, every button on a pad.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "AllocationCounter.h"
#include "fakes/FakePlatform.h"
#include "fakes/ModelProgram.h"

namespace kelvaro::bench {
namespace {

// The fake backend minus its record of sent batches, which allocates; what
// is measured is the main window's work.
class QuietPlatform : public testing::FakePlatform {
public:
    void SendKeyEvents(const KeyEvent*, int count) override { eventsSent += count; }
    uint64_t eventsSent = 0;
};

constexpr int kPlayers = 5;
constexpr int kButtons = 20;
const char* const kWindowTitle = "The Game";

// Player p uses type p + 1, which puts button b on pad p's button b. Keys mix
// key names and letters, so both lookups are measured.
struct FullGame {
    testing::TempDir dir;
    QuietPlatform platform;
    testing::ModelProgram program{platform};
    MainWindowModel& model = program.model;
    SettingsDialogModel& settings = program.settings;

    FullGame() {
        settings.SetPlayerCount(kPlayers);
        settings.SetButtonCount(kButtons);
        settings.SetWindowFilter(kWindowTitle);
        settings.SetComment("Five players, twenty buttons.\r\n");
        for (int player = 0; player < kPlayers; ++player) {
            char tag[4];
            std::snprintf(tag, sizeof tag, "%dP", player + 1);
            model.Grid().SetCell(player + 1, 1, tag);
            platform.ConnectPad(player);
            for (int button = 0; button < kButtons; ++button) {
                char cell[16];
                std::snprintf(cell, sizeof cell, "PAD%2d-%d", player, button);
                model.Grid().SetCell(player + 1, button + 2, cell);
                std::string key = button % 2 == 0 ? "F" + std::to_string(button / 2 + 1)
                                                  : std::string(1, static_cast<char>('A' + button));
                settings.SetKeyCell(player + 1, button + 1, key);
            }
        }
        for (int button = 0; button < kButtons; ++button)
            settings.SetKeyCell(0, button + 1, "Button " + std::to_string(button + 1));
        model.Grid().ApplyGameSettings();
        model.Library().SaveGame("bench");
        model.Library().LoadGame("bench");
        program.windows.activeWindow = WindowId::None;
        platform.foregroundTitle = kWindowTitle;
    }
};

void ReportAllocations(benchmark::State& state, uint64_t before) {
    state.counters["allocs/iter"] = benchmark::Counter(
        static_cast<double>(AllocationCount() - before) / static_cast<double>(state.iterations()));
}

void RebuildMappingFullGame(benchmark::State& state) {
    FullGame game;
    const uint64_t before = AllocationCount();
    for (auto _ : state) game.model.Grid().RebuildMapping();
    ReportAllocations(state, before);
}
BENCHMARK(RebuildMappingFullGame);

void SaveGameFullGame(benchmark::State& state) {
    FullGame game;
    const uint64_t before = AllocationCount();
    for (auto _ : state) game.model.Library().SaveGame("bench");
    ReportAllocations(state, before);
}
BENCHMARK(SaveGameFullGame);

void LoadGameFullGame(benchmark::State& state) {
    FullGame game;
    const uint64_t before = AllocationCount();
    for (auto _ : state) game.model.Library().LoadGame("bench");
    ReportAllocations(state, before);
}
BENCHMARK(LoadGameFullGame);

// The steady state: the game's window in front, no pad moving.
void PollIdleOutputTurnNoChange(benchmark::State& state) {
    FullGame game;
    bool done = false;
    const uint64_t before = AllocationCount();
    for (auto _ : state) game.model.PollIdle(done);
    ReportAllocations(state, before);
}
BENCHMARK(PollIdleOutputTurnNoChange);

// Every turn all hundred mapped buttons go down or up: 100 key events.
void PollIdleOutputTurnEveryButtonChanging(benchmark::State& state) {
    FullGame game;
    bool done = false;
    bool down = false;
    const uint64_t before = AllocationCount();
    for (auto _ : state) {
        down = !down;
        for (int pad = 0; pad < kPlayers; ++pad)
            game.platform.pads[pad].buttons = down ? (1u << kButtons) - 1 : 0;
        game.model.PollIdle(done);
    }
    ReportAllocations(state, before);
    state.counters["events/iter"] = benchmark::Counter(
        static_cast<double>(game.platform.eventsSent) / static_cast<double>(state.iterations()));
}
BENCHMARK(PollIdleOutputTurnEveryButtonChanging);

// The main window active on a button row with no pad pressed: the capture
// polls all pads and writes nothing.
void PollIdleEditTurnNothingPressed(benchmark::State& state) {
    FullGame game;
    game.program.windows.activeWindow = WindowId::Main;
    game.model.Grid().SelectCell(1, 2);
    bool done = false;
    const uint64_t before = AllocationCount();
    for (auto _ : state) game.model.PollIdle(done);
    ReportAllocations(state, before);
}
BENCHMARK(PollIdleEditTurnNothingPressed);

}  // namespace
}  // namespace kelvaro::bench
