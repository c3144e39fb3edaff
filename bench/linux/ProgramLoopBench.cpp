// What the whole program costs on the real backend, under the X server in
// $DISPLAY: the CPU of Qt's loop with its back-to-back idle turns, with no pad
// and with sixteen pads whose buttons keep changing, and the time of one
// output turn split into SDL, X and the logic. Plain main; --smoke measures a
// fraction of a second, to prove it still runs.

#include <sys/resource.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "e2e/VirtualPad.h"
#include "fakes/FakePlatform.h"
#include "linux/XServerCpu.h"
#include "platform/KeyReceiverWindow.h"
#include "platform/linux/LinuxPlatform.h"
#include "platform/linux/X11Display.h"
#include "ui/Application.h"
#include "ui/QtDesktop.h"
#include "ui/Shell.h"

namespace {

using Clock = std::chrono::steady_clock;
using kelvaro::testing::KeyReceiverWindow;
using kelvaro::testing::VirtualPad;

constexpr int kPads = 16;
constexpr int kPlayers = 5;
constexpr int kButtons = 20;
constexpr const char* kGameTitle = "Kelvaro bench game";

double Microseconds(Clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count();
}

// The real backend, counting output turns and key events and, when asked,
// timing its SDL and X calls.
class MeasuredLinuxPlatform : public kelvaro::LinuxPlatform {
public:
    struct Timing {
        Clock::duration time{};
        long calls = 0;
    };

    bool timing = false;
    long turns = 0;  // one pad poll per output turn
    long eventsSent = 0;
    Timing sdl;
    Timing x;

    void BeginPadPoll() override {
        ++turns;
        Timed(sdl, [this] { LinuxPlatform::BeginPadPoll(); });
    }
    int ReadPad(int joyId, kelvaro::PadReading& out) override {
        int result = 0;
        Timed(sdl, [&] { result = LinuxPlatform::ReadPad(joyId, out); });
        return result;
    }
    void SendKeyEvents(const kelvaro::KeyEvent* events, int count) override {
        eventsSent += count;
        Timed(x, [&] { LinuxPlatform::SendKeyEvents(events, count); });
    }
    uint8_t KeyState(int virtualKey) override {
        uint8_t state = 0;
        Timed(x, [&] { state = LinuxPlatform::KeyState(virtualKey); });
        return state;
    }
    size_t ForegroundWindowTitle(char* buffer, size_t size) override {
        size_t length = 0;
        Timed(x, [&] { length = LinuxPlatform::ForegroundWindowTitle(buffer, size); });
        return length;
    }

private:
    template <class Call>
    void Timed(Timing& total, Call&& call) {
        if (!timing) {
            call();
            return;
        }
        const auto start = Clock::now();
        call();
        total.time += Clock::now() - start;
        ++total.calls;
    }
};

struct Program {
    kelvaro::ui::QtDesktop desktop;
    MeasuredLinuxPlatform platform;
    kelvaro::ui::Shell shell{desktop, platform, [this](quint32 keycode) {
                                 return platform.VirtualKeyOfKeycode(keycode);
                             }};
};

void RunEventLoop(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

bool RunEventLoopUntil(bool (*done)(Program&), Program& program, int timeoutMs) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done(program)) {
        if (Clock::now() > deadline) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// Five players with twenty buttons each, every cell on a pad input of its
// own, spread over all sixteen pads; the filter is the game window's title.
void SetUpSixteenPadGame(Program& program) {
    kelvaro::MainWindowModel& model = program.shell.Model();
    kelvaro::GameSettings& record = program.shell.Settings().GameSettings_;
    record.Players = kPlayers;
    record.Buttons = kButtons;
    record.SetType = 0;
    record.Class = kGameTitle;
    for (int player = 0; player < kPlayers; ++player) {
        model.Grid.SetCell(player + 1, 1, std::to_string(player + 1) + "P");
        for (int button = 0; button < kButtons; ++button) {
            const int cell = player * kButtons + button;
            char text[16];
            std::snprintf(text, sizeof text, "PAD%2d-%d", cell % kPads, cell / kPads);
            model.Grid.SetCell(player + 1, button + 2, text);
            record.Keys.SetCell(player + 1, button + 1,
                                std::string(1, static_cast<char>('A' + button)));
        }
    }
    for (int button = 0; button < kButtons; ++button)
        record.Keys.SetCell(0, button + 1, "Button " + std::to_string(button + 1));
    model.ApplyGameSettings();
    // Every cell names its own input, so no pad needs shifting.
    model.OnShiftPadClicked(false);
}

struct Usage {
    double cpuSeconds;
    double wallSeconds;
};

Usage UsageNow() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return {seconds(usage.ru_utime) + seconds(usage.ru_stime), now.tv_sec + now.tv_nsec / 1e9};
}

long CountReceivedKeys(KeyReceiverWindow& game) {
    long received = 0;
    while (game.NextKey(100)) ++received;
    return received;
}

// (c) Qt's loop as the program runs it, for a while: the CPU of the whole
// process (the loop, Qt's X event thread, SDL) against the wall time, and
// what the X server spent meanwhile.
void MeasureLoop(const char* what, Program& program, KeyReceiverWindow& game, int milliseconds) {
    MeasuredLinuxPlatform& platform = program.platform;
    const long turnsBefore = platform.turns;
    const long eventsBefore = platform.eventsSent;
    const uint64_t allocationsBefore = kelvaro::bench::AllocationCount();
    const std::optional<pid_t> server = kelvaro::bench::LocalXServerPid();
    const std::optional<double> serverBefore =
        server ? kelvaro::bench::ProcessCpuSeconds(*server) : std::nullopt;
    const Usage before = UsageNow();
    RunEventLoop(milliseconds);
    const Usage after = UsageNow();
    const std::optional<double> serverAfter =
        server ? kelvaro::bench::ProcessCpuSeconds(*server) : std::nullopt;
    const double wall = after.wallSeconds - before.wallSeconds;
    const long turns = platform.turns - turnsBefore;
    const long events = platform.eventsSent - eventsBefore;
    const double allocations =
        static_cast<double>(kelvaro::bench::AllocationCount() - allocationsBefore);
    std::printf(
        "program loop, %s, %.1f s: CPU %.0f%% of one core, %.0f turns/s, %.0f key events/s "
        "(%ld received by the game window), %.2f allocations per turn\n",
        what, wall, 100.0 * (after.cpuSeconds - before.cpuSeconds) / wall, turns / wall,
        events / wall, CountReceivedKeys(game), turns > 0 ? allocations / turns : 0.0);
    if (serverBefore && serverAfter)
        std::printf("  X server meanwhile: CPU %.0f%% of one core\n",
                    100.0 * (*serverAfter - *serverBefore) / wall);
}

// What one clock reading adds to a timed stretch; taken off each one.
Clock::duration ClockOverhead() {
    constexpr int kRounds = 100000;
    const auto start = Clock::now();
    for (int i = 0; i < kRounds; ++i) {
        volatile auto reading = Clock::now();
        (void)reading;
    }
    return (Clock::now() - start) / kRounds;
}

// (b) One PollIdle output turn, called directly: the mean over `turns`. With
// `change`, one mapped pad button toggles before each turn (not timed), so
// each turn sends one key event. The turns run twice: plain for the turn's
// time, then with the backend timing its SDL and X calls, where the logic is
// the rest of the turn.
void MeasureTurn(const char* what, Program& program, std::vector<std::unique_ptr<VirtualPad>>& pads,
                 KeyReceiverWindow& game, int turns, bool change) {
    MeasuredLinuxPlatform& platform = program.platform;
    kelvaro::MainWindowModel& model = program.shell.Model();
    bool done = false;
    bool pressed[kPads] = {};
    struct Run {
        Clock::duration time{};
        uint64_t allocations = 0;
        long events = 0;
    };
    auto run = [&](bool timing) {
        platform.timing = timing;
        platform.sdl = platform.x = {};
        Run result;
        const long eventsBefore = platform.eventsSent;
        const uint64_t allocationsBefore = kelvaro::bench::AllocationCount();
        for (int i = 0; i < turns; ++i) {
            if (change) {
                const int pad = i % kPads;
                pressed[pad] = !pressed[pad];
                pads[pad]->SetButton(0, pressed[pad]);
            }
            const auto start = Clock::now();
            model.PollIdle(done);
            result.time += Clock::now() - start;
        }
        platform.timing = false;
        result.allocations = kelvaro::bench::AllocationCount() - allocationsBefore;
        result.events = platform.eventsSent - eventsBefore;
        return result;
    };
    const Run plain = run(false);
    const Run timed = run(true);
    const Clock::duration overhead = ClockOverhead();
    auto perTurn = [&](Clock::duration time, long clockReadings) {
        return (Microseconds(time) - Microseconds(overhead) * clockReadings) / turns;
    };
    const double sdl = perTurn(platform.sdl.time, platform.sdl.calls);
    const double x = perTurn(platform.x.time, platform.x.calls);
    // The timed turns hold two readings per timed call: one is in the call's
    // own figure, the other is taken off here.
    const double timedTurn = perTurn(timed.time, turns + platform.sdl.calls + platform.x.calls);
    std::printf(
        "PollIdle output turn, 16 pads, %s, mean of %d: %.2f us; split (timed run, %.2f us): "
        "SDL %.2f us + X %.2f us + logic %.2f us; %.2f key events and %.2f allocations per "
        "turn\n",
        what, turns, perTurn(plain.time, turns), timedTurn, sdl, x, timedTurn - sdl - x,
        static_cast<double>(plain.events) / turns, static_cast<double>(plain.allocations) / turns);
    game.Drain();
}

}  // namespace

int main(int argc, char** argv) {
    const bool smoke = argc > 1 && std::strcmp(argv[1], "--smoke") == 0;
    if (kelvaro::linux_backend::X11Display(nullptr).Get() == nullptr) {
        std::printf("kelvaro_bench_linux_loop: no X display, nothing measured\n");
        return 0;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    kelvaro::ui::Application app(argc, argv);
    kelvaro::testing::TempDir dir;
    KeyReceiverWindow game;
    game.SetNetWmName(game.Id(), kGameTitle);
    Program program;
    program.shell.Start();
    if (!RunEventLoopUntil([](Program& p) { return p.shell.Model().PlayerCount > 0; }, program,
                           5000)) {
        std::printf("kelvaro_bench_linux_loop: the first idle turn did not run\n");
        return 1;
    }
    SetUpSixteenPadGame(program);
    // The game in front, as while playing.
    game.Focus();
    if (!RunEventLoopUntil(
            [](Program& p) { return p.desktop.ActiveWindow() == kelvaro::WindowId::None; }, program,
            5000)) {
        std::printf("kelvaro_bench_linux_loop: the main window stayed active\n");
        return 1;
    }
    game.Drain();

    const int loopMs = smoke ? 200 : 3000;
    const int turns = smoke ? 200 : 20000;
    // Without a filter a turn asks the X server nothing unless a key changes.
    std::string& filter = program.shell.Settings().GameSettings_.Class;
    filter.clear();
    MeasureLoop("idle (no pad, no window-title filter)", program, game, loopMs);
    filter = kGameTitle;
    MeasureLoop("idle (no pad, filter on the game window's title)", program, game, loopMs);
    // As on a desktop, where the window manager names the window in front.
    game.SetActiveWindowProperty(game.Id());
    MeasureLoop("idle (no pad, filter, _NET_ACTIVE_WINDOW names the game window)", program, game,
                loopMs);
    game.SetActiveWindowProperty(0);

    std::vector<std::unique_ptr<VirtualPad>> pads;
    for (int n = 1; n <= kPads; ++n) pads.push_back(std::make_unique<VirtualPad>(n));
    // Pads plugged in while a game runs are read from the next rebuild on.
    program.shell.Model().RebuildMapping();
    // A press or release on some pad every millisecond.
    QTimer presses;
    presses.setTimerType(Qt::PreciseTimer);
    int tick = 0;
    bool pressed[kPads] = {};
    QObject::connect(&presses, &QTimer::timeout, [&] {
        const int pad = tick++ % kPads;
        pressed[pad] = !pressed[pad];
        pads[pad]->SetButton(0, pressed[pad]);
    });
    presses.start(1);
    MeasureLoop("mapping (16 pads, a change every ms, filter)", program, game, loopMs);
    presses.stop();

    MeasureTurn("no change", program, pads, game, turns, false);
    MeasureTurn("one button changing each turn", program, pads, game, turns, true);

    program.shell.RequestClose();
    RunEventLoopUntil([](Program& p) { return !p.shell.Main().isVisible(); }, program, 5000);
    return 0;
}
