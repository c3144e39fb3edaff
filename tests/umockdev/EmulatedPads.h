#pragma once

// Game pads with a device file, for tests: umockdev emulates evdev pads,
// their udev entries and hot-plug, so SDL finds and reads them through its
// real Linux driver. Needs the process to run under umockdev's preload
// library (RunUnderUmockdev) and the pads to exist before SDL starts, to be
// found at start. Every opener of a pad's node gets a terminal of its own and
// a copy of each event, as every reader of a real evdev node does.

#include <memory>
#include <string>

namespace kelvaro::testing {

// Re-runs the program under umockdev's preload library unless it already
// runs there; returns only in the second run (or when the re-run failed).
void RunUnderUmockdev(char** argv);

class EmulatedPads {
public:
    EmulatedPads();
    ~EmulatedPads();
    EmulatedPads(const EmulatedPads&) = delete;
    EmulatedPads& operator=(const EmulatedPads&) = delete;

    // False when the testbed could not be set up.
    bool Ok() const;
    // Plugs in a pad with two axes and twelve buttons; returns its number, -1
    // when it could not be added.
    int Plug(const std::string& name);
    void Unplug(int pad);
    // Button 0.. as evdev's BTN_SOUTH onwards, then a sync report.
    void SetButton(int pad, int button, bool down);
    // The pad's node, "/dev/input/eventN".
    std::string DeviceFile(int pad) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace kelvaro::testing
