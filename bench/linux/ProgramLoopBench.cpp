// What the whole program costs on the real backend, under the X server in
// $DISPLAY: the CPU of Qt's loop idle and while sixteen pads keep changing,
// the time from a pad's report to the KeyPress in another X client (also with
// turns back to back, as a baseline taken under the same conditions), and the
// time of one output turn split into SDL, X and the logic; and, as the floor
// under that latency, what a chain of three sleeping threads gets here. The pads are SDL
// virtual pads whose device files are FIFOs (FifoPadFiles); a thread of the
// harness changes them and another receives the keys, and their own CPU time
// is taken off the process's. Plain main; --smoke measures a fraction of a
// second, to prove it still runs.

#include <X11/keysym.h>
#include <sys/resource.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "AllocationCounter.h"
#include "e2e/VirtualPad.h"
#include "fakes/FakePlatform.h"
#include "linux/FifoPadFiles.h"
#include "linux/WakeChain.h"
#include "linux/XServerCpu.h"
#include "platform/KeyReceiverWindow.h"
#include "platform/linux/LinuxPlatform.h"
#include "platform/linux/X11Display.h"
#include "ui/qt/Application.h"
#include "ui/qt/QtProgramWindows.h"
#include "ui/qt/Shell.h"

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
    // When each batch of key events was handed to the backend, while a drive
    // runs; reserved ahead, so that keeping them allocates nothing. The write
    // to the X server may let the server run first, on this core.
    std::vector<Clock::time_point> sendTimes;
    bool keepSendTimes = false;
    Timing sdl;
    Timing x;

    void BeginPadPoll() override {
        ++turns;
        Timed(sdl, [this] { LinuxPlatform::BeginPadPoll(); });
    }
    std::optional<kelvaro::PadReading> ReadPad(int pad) override {
        std::optional<kelvaro::PadReading> reading;
        Timed(sdl, [&] { reading = LinuxPlatform::ReadPad(pad); });
        return reading;
    }
    void SendKeyEvents(const kelvaro::KeyEvent* events, int count) override {
        eventsSent += count;
        if (keepSendTimes && count > 0 && sendTimes.size() < sendTimes.capacity())
            sendTimes.push_back(Clock::now());
        Timed(x, [&] { LinuxPlatform::SendKeyEvents(events, count); });
    }
    bool KeyDown(int virtualKey) override {
        bool down = false;
        Timed(x, [&] { down = LinuxPlatform::KeyDown(virtualKey); });
        return down;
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
    kelvaro::ui::QtProgramWindows desktop;
    MeasuredLinuxPlatform platform;
    kelvaro::ui::Shell shell{
        desktop, platform,
        [this](quint32 keycode) { return platform.VirtualKeyOfKeycode(keycode); },
        &platform.WakeUpSources()};
};

void RunEventLoop(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// The loop this program had before it slept: turns back to back, Qt's events
// taken between them. The sleeping loop stands aside meanwhile, as while a
// message box is open; it still drains the pads' files as they report.
void RunBusyLoop(Program& program, const std::atomic<bool>& stop) {
    emit program.desktop.MessageBoxOpened();
    bool done = false;
    while (!stop) {
        QCoreApplication::processEvents();
        program.shell.Logic().MainWindow().PollIdle(done);
    }
    emit program.desktop.MessageBoxClosed();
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
    kelvaro::MainWindowModel& model = program.shell.Logic().MainWindow();
    kelvaro::SettingsDialogModel& settings = program.shell.Logic().SettingsDialog();
    settings.SetPlayerCount(kPlayers);
    settings.SetButtonCount(kButtons);
    settings.SetSwitchKeyType(0);
    settings.SetWindowFilter(kGameTitle);
    for (int player = 0; player < kPlayers; ++player) {
        model.Grid().SetCell(player + 1, 1, std::to_string(player + 1) + "P");
        for (int button = 0; button < kButtons; ++button) {
            const int cell = player * kButtons + button;
            char text[16];
            std::snprintf(text, sizeof text, "PAD%2d-%d", cell % kPads, cell / kPads);
            model.Grid().SetCell(player + 1, button + 2, text);
            settings.SetKeyCell(player + 1, button + 1,
                                std::string(1, static_cast<char>('A' + button)));
        }
    }
    for (int button = 0; button < kButtons; ++button)
        settings.SetKeyCell(0, button + 1, "Button " + std::to_string(button + 1));
    model.Grid().ApplyGameSettings();
    // Every cell names its own input, so no pad needs shifting.
    model.Grid().OnShiftPadClicked(false);
}

struct Usage {
    double cpuSeconds;
    double wallSeconds;
    // Of the thread that runs the loop: each time it waited, for a wake-up
    // or for the X server's reply to a question.
    long sleeps;
};

Usage UsageNow() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    rusage thread{};
    getrusage(RUSAGE_THREAD, &thread);
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return {seconds(usage.ru_utime) + seconds(usage.ru_stime), now.tv_sec + now.tv_nsec / 1e9,
            thread.ru_nvcsw};
}

double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec + now.tv_nsec / 1e9;
}

double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<size_t>(fraction * values.size()))];
}

// `counted`: what each latency is of, in the plural.
void PrintLatencies(const std::string& what, const char* counted,
                    const std::vector<double>& values) {
    std::printf("%s, %zu %s: median %.0f us, p90 %.0f us, p99 %.0f us, max %.0f us\n", what.c_str(),
                values.size(), counted, Percentile(values, 0.5), Percentile(values, 0.9),
                Percentile(values, 0.99), Percentile(values, 1.0));
}

// The harness's side of a run: the pads changed by one thread, one change
// every `interval`, each followed by a write to the pad's FIFO; the keys the
// game window receives, read by another thread.
class PadDrive {
public:
    PadDrive(std::vector<std::unique_ptr<VirtualPad>>& pads, kelvaro::bench::FifoPadFiles& files,
             KeyReceiverWindow& game, int changes, Clock::duration interval)
        : pads_(pads), files_(files), game_(game), changes_(changes), interval_(interval) {
        for (int pad = 0; pad < kPads; ++pad)
            keycodes_[pad] = game_.KeycodeOf(XK_a + pad);  // player 1's button pad + 1
        sent_.reserve(changes);
        received_.reserve(changes + 64);
    }

    void Start() {
        driver_ = std::thread([this] { Drive(); });
        receiver_ = std::thread([this] { Receive(); });
    }
    bool Driving() const { return !driven_; }
    const std::atomic<bool>& Driven() const { return driven_; }
    // Waits for the last keys, then for both threads.
    void Finish() {
        driver_.join();
        stopReceiving_ = true;
        receiver_.join();
    }
    double HarnessCpuSeconds() const { return driverCpu_ + receiverCpu_; }
    long KeysReceived() const { return static_cast<long>(received_.size()); }
    int PlannedChanges() const { return changes_; }
    struct Latencies {
        std::vector<double> total;
        // The same presses split where the program's turn hands the key event
        // to the backend: the loop's part, and the write, the X server's and
        // the game's.
        std::vector<double> toSent;
        std::vector<double> fromSent;
    };
    Latencies PressLatencies(const std::vector<Clock::time_point>& sendTimes) const;

private:
    struct Change {
        int pad;
        bool press;
        Clock::time_point at;
    };
    struct Key {
        int keycode;
        bool press;
        Clock::time_point at;
    };

    void Drive() {
        const double cpuBefore = ThreadCpuSeconds();
        bool pressed[kPads] = {};
        auto next = Clock::now();
        for (int i = 0; i < changes_; ++i) {
            std::this_thread::sleep_until(next);
            next += interval_;
            const int pad = i % kPads;
            pressed[pad] = !pressed[pad];
            pads_[pad]->SetButton(0, pressed[pad]);
            const auto at = Clock::now();
            files_.Report(pad + 1);
            sent_.push_back({pad, pressed[pad], at});
        }
        // Every key left up.
        for (int pad = 0; pad < kPads; ++pad) {
            if (!pressed[pad]) continue;
            pads_[pad]->SetButton(0, false);
            files_.Report(pad + 1);
        }
        driverCpu_ = ThreadCpuSeconds() - cpuBefore;
        driven_ = true;
    }

    void Receive() {
        const double cpuBefore = ThreadCpuSeconds();
        for (;;) {
            std::optional<kelvaro::testing::ReceivedKey> key = game_.NextKey(100);
            if (key) {
                received_.push_back({key->keycode, key->press, Clock::now()});
            } else if (stopReceiving_) {
                break;
            }
        }
        receiverCpu_ = ThreadCpuSeconds() - cpuBefore;
    }

    std::vector<std::unique_ptr<VirtualPad>>& pads_;
    kelvaro::bench::FifoPadFiles& files_;
    KeyReceiverWindow& game_;
    const int changes_;
    const Clock::duration interval_;
    int keycodes_[kPads] = {};
    std::vector<Change> sent_;
    std::vector<Key> received_;
    std::thread driver_;
    std::thread receiver_;
    std::atomic<bool> driven_ = false;
    std::atomic<bool> stopReceiving_ = false;
    double driverCpu_ = 0;
    double receiverCpu_ = 0;
};

PadDrive::Latencies PadDrive::PressLatencies(
    const std::vector<Clock::time_point>& sendTimes) const {
    Latencies latencies;
    std::vector<Clock::time_point> presses[kPads];
    for (const Change& change : sent_)
        if (change.press) presses[change.pad].push_back(change.at);
    for (const Key& key : received_) {
        if (!key.press) continue;
        const int* pad = std::find(std::begin(keycodes_), std::end(keycodes_), key.keycode);
        if (pad == std::end(keycodes_)) continue;
        // The pad's last press before the key arrived: a press and release
        // that the program never saw (starved of the processor for longer
        // than a pad's round) do not shift the pairs.
        const std::vector<Clock::time_point>& times = presses[pad - keycodes_];
        auto after = std::upper_bound(times.begin(), times.end(), key.at);
        if (after == times.begin()) continue;
        const Clock::time_point press = *(after - 1);
        latencies.total.push_back(Microseconds(key.at - press));
        // The first batch sent after the press and before the key came.
        auto sent = std::upper_bound(sendTimes.begin(), sendTimes.end(), press);
        if (sent == sendTimes.end() || *sent > key.at) continue;
        latencies.toSent.push_back(Microseconds(*sent - press));
        latencies.fromSent.push_back(Microseconds(key.at - *sent));
    }
    return latencies;
}

// (c) Qt's loop as the program runs it, for a while, or while `drive`
// changes the pads: the CPU of the program (the loop, Qt's X event thread,
// SDL; the harness's threads taken off) against the wall time, and what the
// X server spent meanwhile.
enum class Loop { Sleeping, Busy };

void MeasureLoop(const char* what, Program& program, KeyReceiverWindow& game, int milliseconds,
                 PadDrive* drive = nullptr, Loop loop = Loop::Sleeping) {
    MeasuredLinuxPlatform& platform = program.platform;
    const long turnsBefore = platform.turns;
    const long eventsBefore = platform.eventsSent;
    const uint64_t allocationsBefore = kelvaro::bench::AllocationCount();
    const std::optional<pid_t> server = kelvaro::bench::LocalXServerPid();
    const std::optional<double> serverBefore =
        server ? kelvaro::bench::ProcessCpuSeconds(*server) : std::nullopt;
    game.Drain();
    platform.sendTimes.clear();
    platform.sendTimes.reserve(drive ? 2 * drive->PlannedChanges() + 64 : 0);
    platform.keepSendTimes = drive != nullptr;
    const Usage before = UsageNow();
    if (drive) {
        drive->Start();
        if (loop == Loop::Busy) RunBusyLoop(program, drive->Driven());
        while (drive->Driving()) RunEventLoop(50);
        // The last keys on their way.
        RunEventLoop(100);
    } else {
        RunEventLoop(milliseconds);
    }
    const Usage after = UsageNow();
    platform.keepSendTimes = false;
    const std::optional<double> serverAfter =
        server ? kelvaro::bench::ProcessCpuSeconds(*server) : std::nullopt;
    long received = 0;
    double harnessCpu = 0;
    if (drive) {
        drive->Finish();
        received = drive->KeysReceived();
        harnessCpu = drive->HarnessCpuSeconds();
    } else {
        while (game.NextKey(100)) ++received;
    }
    const double wall = after.wallSeconds - before.wallSeconds;
    const long turns = platform.turns - turnsBefore;
    const long events = platform.eventsSent - eventsBefore;
    const double allocations =
        static_cast<double>(kelvaro::bench::AllocationCount() - allocationsBefore);
    std::printf(
        "program loop, %s, %.1f s: CPU %.1f%% of one core, %.0f sleeps/s, %.0f output turns/s, "
        "%.0f key events/s (%ld received by the game window)",
        what, wall, 100.0 * (after.cpuSeconds - before.cpuSeconds - harnessCpu) / wall,
        (after.sleeps - before.sleeps) / wall, turns / wall, events / wall, received);
    if (!drive) std::printf(", %.0f allocations/s", allocations / wall);
    std::printf("\n");
    if (serverBefore && serverAfter)
        std::printf("  X server meanwhile: CPU %.1f%% of one core\n",
                    100.0 * (*serverAfter - *serverBefore) / wall);
    if (drive) {
        const PadDrive::Latencies latencies = drive->PressLatencies(platform.sendTimes);
        PrintLatencies("  pad report to KeyPress in the game window", "presses", latencies.total);
        PrintLatencies("    of which to the turn's key event (the wake-up and the turn)", "presses",
                       latencies.toSent);
        PrintLatencies("    and from there to the KeyPress (the write, the X server and the game)",
                       "presses", latencies.fromSent);
    }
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
    kelvaro::MainWindowModel& model = program.shell.Logic().MainWindow();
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
    // No window manager to begin with, whatever an earlier run left on this server.
    game.SetActiveWindowProperty(0);
    Program program;
    program.shell.Start();
    if (!RunEventLoopUntil(
            [](Program& p) { return p.shell.Logic().MainWindow().Grid().PlayerCount() > 0; },
            program, 5000)) {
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
    kelvaro::SettingsDialogModel& settings = program.shell.Logic().SettingsDialog();
    settings.SetWindowFilter({});
    MeasureLoop("idle (no pad, no window-title filter)", program, game, loopMs);
    settings.SetWindowFilter(kGameTitle);
    MeasureLoop("idle (no pad, filter, no window manager)", program, game, loopMs);
    // As on a desktop, where the window manager names the window in front.
    game.SetActiveWindowProperty(game.Id());
    MeasureLoop("idle (no pad, filter, _NET_ACTIVE_WINDOW names the game window)", program, game,
                loopMs);

    kelvaro::bench::FifoPadFiles files(kPads);
    if (!files.Ok()) {
        std::printf("kelvaro_bench_linux_loop: no FIFOs for the pads\n");
        return 1;
    }
    std::vector<std::unique_ptr<VirtualPad>> pads;
    for (int n = 1; n <= kPads; ++n) pads.push_back(std::make_unique<VirtualPad>(n));
    // Pads plugged in while a game runs are read from the next rebuild on.
    program.shell.Logic().MainWindow().Grid().RebuildMapping();
    RunEventLoop(100);
    MeasureLoop("idle (16 pads, filter, _NET_ACTIVE_WINDOW)", program, game, loopMs);

    // At least 2000 presses, as many releases.
    const int changes = smoke ? 100 : 4000;
    {
        PadDrive drive(pads, files, game, changes, std::chrono::milliseconds(1));
        MeasureLoop("16 pads, a press or release every ms, filter, _NET_ACTIVE_WINDOW", program,
                    game, 0, &drive);
    }
    {
        PadDrive drive(pads, files, game, changes, std::chrono::milliseconds(3));
        MeasureLoop("16 pads, a press or release every 3 ms, filter, _NET_ACTIVE_WINDOW", program,
                    game, 0, &drive);
    }
    {
        PadDrive drive(pads, files, game, changes, std::chrono::milliseconds(1));
        MeasureLoop("the same, turns back to back (the loop before it slept)", program, game, 0,
                    &drive, Loop::Busy);
    }
    game.SetActiveWindowProperty(0);
    {
        PadDrive drive(pads, files, game, changes / 2, std::chrono::milliseconds(1));
        MeasureLoop("16 pads, a press or release every ms, filter, no window manager", program,
                    game, 0, &drive);
    }
    game.SetActiveWindowProperty(game.Id());

    MeasureTurn("no change", program, pads, game, turns, false);
    MeasureTurn("one button changing each turn", program, pads, game, turns, true);

    for (const int intervalMs : {1, 3}) {
        PrintLatencies(
            "three sleeping threads in a chain of pipes (the machine's floor), a byte "
            "every " +
                std::to_string(intervalMs) + " ms",
            "bytes",
            kelvaro::bench::MeasureWakeChain(changes / 2, std::chrono::milliseconds(intervalMs)));
    }

    game.SetActiveWindowProperty(0);
    program.shell.RequestClose();
    RunEventLoopUntil([](Program& p) { return !p.shell.Main().isVisible(); }, program, 5000);
    return 0;
}
