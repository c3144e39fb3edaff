// Times the real backend: how long a pad press takes to reach another X
// client as a key press, and what one poll of sixteen pads costs. Plain main;
// --smoke runs a few rounds only, to prove it still runs.

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "AllocationCounter.h"
#include "platform/KeyReceiverWindow.h"
#include "platform/linux/LinuxPlatform.h"

namespace {

using Clock = std::chrono::steady_clock;
using kelvaro::KeyEvent;
using kelvaro::LinuxPlatform;
using kelvaro::PadReading;
using kelvaro::testing::KeyReceiverWindow;

double Microseconds(Clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count();
}

// Sorts its own copy, so the caller's order stays. values must hold at least one entry, since
// size() - 1 wraps around at zero. With 20 values, 0.5 picks index 10, 0.99 gives 19.8 and picks
// 19, and 1.0 gives 20, which min brings back to 19, the maximum.
double Percentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    size_t index = std::min(values.size() - 1, static_cast<size_t>(fraction * values.size()));
    return values[index];
}

// Gives null both when attaching and when opening fails. number becomes the product id, which
// tells the otherwise equal pads apart.
SDL_Joystick* AttachPad(int number) {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = 2;
    desc.nbuttons = 26;
    desc.vendor_id = 0x1234;
    desc.product_id = static_cast<Uint16>(number);
    int device = SDL_JoystickAttachVirtualEx(&desc);
    return device < 0 ? nullptr : SDL_JoystickOpen(device);
}

// (a) Virtual pad button set -> poll -> read -> XTest -> KeyPress in another client.
void MeasureLatency(LinuxPlatform& platform, KeyReceiverWindow& receiver, SDL_Joystick* pad,
                    int presses) {
    std::vector<double> pressLatency;
    uint32_t previous = 0;
    // Even rounds press and odd rounds release, so 20 presses take 40 rounds and the button ends
    // up released.
    for (int i = 0; i < 2 * presses; ++i) {
        bool down = i % 2 == 0;
        // The clock starts before the button changes, so a sample covers SDL's update, the read,
        // the send and the way through the X server.
        auto start = Clock::now();
        SDL_JoystickSetVirtualButton(pad, 0, down ? 1 : 0);
        platform.BeginPadPoll();
        const uint32_t buttons = platform.ReadPad(0).value_or(PadReading{}).buttons;
        // Bit 0 is the button set above. The XOR leaves it at 1 just when it differs from the last
        // reading, so a change that the poll missed sends nothing and the wait below runs out.
        if ((buttons ^ previous) & 1) {
            KeyEvent event{'A', platform.ScanCodeOf('A'), down ? 0u : kelvaro::kKeyEventKeyUp};
            platform.SendKeyEvents(&event, 1);
        }
        previous = buttons;
        auto key = receiver.NextKey(1000);
        auto end = Clock::now();
        // An event in the wrong direction counts as lost too: rounds and keys would no longer pair
        // up, so the run ends without figures.
        if (!key || key->press != down) {
            std::printf("latency: key event lost at round %d\n", i);
            std::exit(1);
        }
        // Releases are sent and awaited as well, but not sampled.
        if (down) pressLatency.push_back(Microseconds(end - start));
    }
    std::printf(
        "pad press to KeyPress in another X client, %d presses: median %.1f us, "
        "p99 %.1f us, max %.1f us\n",
        presses, Percentile(pressLatency, 0.5), Percentile(pressLatency, 0.99),
        Percentile(pressLatency, 1.0));
}

// (b) One poll of sixteen pads, split into its parts.
void MeasurePoll(LinuxPlatform& platform, KeyReceiverWindow& receiver, int rounds) {
    Clock::duration update{}, read{}, send{}, title{}, keyState{};
    uint64_t allocationsBefore = kelvaro::bench::AllocationCount();
    char titleBuffer[1024];
    for (int i = 0; i < rounds; ++i) {
        auto t0 = Clock::now();
        platform.BeginPadPoll();
        auto t1 = Clock::now();
        for (int slot = 0; slot < kelvaro::kPadCount; ++slot) platform.ReadPad(slot);
        auto t2 = Clock::now();
        // Press and release alternate, so an even number of rounds leaves the key up.
        KeyEvent event{'S', 0, i % 2 == 0 ? 0u : kelvaro::kKeyEventKeyUp};
        platform.SendKeyEvents(&event, 1);
        auto t3 = Clock::now();
        update += t1 - t0;
        read += t2 - t1;
        send += t3 - t2;
    }
    // Taken before the title loop, so the figure covers polling, reading and sending alone.
    uint64_t pollAllocations = kelvaro::bench::AllocationCount() - allocationsBefore;
    for (int i = 0; i < rounds; ++i) {
        auto t0 = Clock::now();
        platform.ForegroundWindowTitle(titleBuffer, sizeof titleBuffer);
        auto t1 = Clock::now();
        // The switch-key check asks about a dozen keys per turn.
        for (int k = 0; k < 12; ++k) platform.KeyDown(0x70 + k);
        auto t2 = Clock::now();
        title += t1 - t0;
        keyState += t2 - t1;
    }
    // The first loop sent its key events without reading them back here; they are cleared before
    // the next measurement.
    receiver.Drain();
    std::printf(
        "one poll of 16 pads, mean of %d: SDL update %.2f us, reading 16 slots %.2f us, "
        "XTest send of one key %.2f us; %.2f allocations per poll\n",
        rounds, Microseconds(update) / rounds, Microseconds(read) / rounds,
        Microseconds(send) / rounds, static_cast<double>(pollAllocations) / rounds);
    std::printf(
        "foreground title %.2f us; 12 key states (keymap queried at most once a ms) "
        "%.2f us\n",
        Microseconds(title) / rounds, Microseconds(keyState) / rounds);
}

// (c) The title alone, with a window manager's _NET_ACTIVE_WINDOW naming a
// window, as on a desktop: its title is read once and then kept until the
// server reports a change.
void MeasureManagedTitle(LinuxPlatform& platform, KeyReceiverWindow& receiver, int rounds) {
    receiver.SetNetWmName(receiver.Id(), "Kelvaro bench game");
    receiver.SetActiveWindowProperty(receiver.Id());
    char titleBuffer[1024];
    // An untimed first call, so that the loop times repeated calls without the first reading of
    // the title.
    platform.ForegroundWindowTitle(titleBuffer, sizeof titleBuffer);
    uint64_t allocationsBefore = kelvaro::bench::AllocationCount();
    auto start = Clock::now();
    for (int i = 0; i < rounds; ++i)
        platform.ForegroundWindowTitle(titleBuffer, sizeof titleBuffer);
    auto time = Clock::now() - start;
    uint64_t allocations = kelvaro::bench::AllocationCount() - allocationsBefore;
    // The property lives on the X server, so it is reset once the timing is over.
    receiver.SetActiveWindowProperty(0);
    std::printf(
        "foreground title with _NET_ACTIVE_WINDOW set, mean of %d: %.3f us, %.2f allocations "
        "per call\n",
        rounds, Microseconds(time) / rounds, static_cast<double>(allocations) / rounds);
}

}  // namespace

int main(int argc, char** argv) {
    bool smoke = argc > 1 && std::strcmp(argv[1], "--smoke") == 0;
    // No display counts as success, so the run passes on a machine without X; one that is set but
    // can't be reached returns 1.
    if (!std::getenv("DISPLAY")) {
        std::printf("kelvaro_bench_linux: no X display, nothing measured\n");
        return 0;
    }
    auto receiver = std::make_unique<KeyReceiverWindow>();
    // SDL's joystick subsystem must be running before pads are attached, and main doesn't start it
    // itself, so the platform is built first.
    auto platform = std::make_unique<LinuxPlatform>();
    if (!receiver->Ok() || !platform->HasDisplay()) {
        std::printf("kelvaro_bench_linux: cannot reach the X display\n");
        return 1;
    }
    std::vector<SDL_Joystick*> pads;
    for (int n = 1; n <= 16; ++n) pads.push_back(AttachPad(n));
    if (std::find(pads.begin(), pads.end(), nullptr) != pads.end()) {
        std::printf("kelvaro_bench_linux: cannot attach virtual pads: %s\n", SDL_GetError());
        return 1;
    }
    // One poll and a drain up front keep SDL's handling of sixteen new pads, and keys already
    // queued, out of the first sample.
    platform->BeginPadPoll();
    receiver->Drain();

    MeasureLatency(*platform, *receiver, pads[0], smoke ? 20 : 2000);
    MeasurePoll(*platform, *receiver, smoke ? 20 : 20000);
    MeasureManagedTitle(*platform, *receiver, smoke ? 20 : 200000);

    for (SDL_Joystick* pad : pads) SDL_JoystickClose(pad);
    return 0;
}
