// A folder of a thousand games: filling the list, which reads every game's
// window title, and the idle turns that follow the game in front among them.

#include <benchmark/benchmark.h>

#include <string>

#include "AllocationCounter.h"
#include "fakes/FakePlatform.h"
#include "fakes/ModelProgram.h"
#include "game/GameFileFormat.h"

namespace kelvaro::bench {
namespace {

constexpr int kGames = 1000;

// Games "game 0000" to "game 0999", each a two-player game with a comment;
// every tenth game is a copy that keeps the window title of the one before.
struct ThousandGames {
    testing::TempDir dir;
    testing::FakePlatform platform;
    testing::ModelProgram program{platform};
    MainWindowModel& model = program.model;

    ThousandGames() {
        program.settings.SetComment("Two players, six buttons.\r\n");
        program.model.Grid().ApplyGameSettings();
        for (int i = 0; i < kGames; ++i) {
            program.settings.SetWindowFilter(Title(i % 10 == 9 ? i - 1 : i));
            program.model.Library().SaveGame(Name(i));
        }
        bool done = false;
        program.model.StartupIdle(done);
        program.windows.activeWindow = WindowId::None;
    }

    static std::string Name(int i) {
        char name[16];
        std::snprintf(name, sizeof name, "game %04d", i);
        return name;
    }
    static std::string Title(int i) { return "Window of " + Name(i); }
};

void ReportAllocations(benchmark::State& state, uint64_t before) {
    state.counters["allocs/iter"] = benchmark::Counter(
        static_cast<double>(AllocationCount() - before) / static_cast<double>(state.iterations()));
}

// What start-up, a copy, a rename or a delete does: the folder listed, every
// game's title read, one game loaded.
void FillListOfThousandGames(benchmark::State& state) {
    ThousandGames games;
    for (auto _ : state) games.model.Library().LoadGameList(ThousandGames::Name(500));
    if (games.model.Library().List().Items.size() != kGames)
        state.SkipWithError("games not listed");
}
BENCHMARK(FillListOfThousandGames)->Unit(benchmark::kMillisecond);

// The user in a program that no game names: each turn looks its title up.
void PollIdleFollowingAmongThousandGames(benchmark::State& state) {
    ThousandGames games;
    games.platform.foregroundTitle = "A web browser";
    bool done = false;
    const uint64_t before = AllocationCount();
    for (auto _ : state) games.model.PollIdle(done);
    ReportAllocations(state, before);
}
BENCHMARK(PollIdleFollowingAmongThousandGames);

// The current game's window in front: the turn sends, and looks nothing up.
void PollIdleCurrentGameInFrontAmongThousandGames(benchmark::State& state) {
    ThousandGames games;
    games.platform.foregroundTitle = ThousandGames::Title(0);
    bool done = false;
    const uint64_t before = AllocationCount();
    for (auto _ : state) games.model.PollIdle(done);
    ReportAllocations(state, before);
}
BENCHMARK(PollIdleCurrentGameInFrontAmongThousandGames);

}  // namespace
}  // namespace kelvaro::bench
