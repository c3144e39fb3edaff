#pragma once

// Game pads read from their evdev device files, in sixteen slots. Pads are
// found by udev and followed as they are plugged in or out; each pad's file
// and the udev monitor wake the idle loop, which hands them to Drain, so a
// pad is read only when it reports. A pad keeps its slot while connected; a
// pad that comes back gets its old slot when that is free (same serial or
// device path, else same model), otherwise the lowest free slot. A
// PlayStation pad's touchpad, a device of its own on the same hardware,
// gives the pad its click.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "platform/Platform.h"
#include "platform/linux/EvdevPad.h"
#include "platform/linux/UdevInputDevices.h"

namespace kelvaro::linux_backend {

class EvdevPads {
public:
    EvdevPads();
    EvdevPads(const EvdevPads&) = delete;
    EvdevPads& operator=(const EvdevPads&) = delete;

    // None for an empty slot.
    std::optional<PadReading> Read(int slot) const;
    // Grows by one for every pad that takes a slot.
    uint32_t ConnectionCount() const { return connections_; }

    // The udev monitor's descriptor and every open file's.
    std::span<const int> Descriptors() const { return {fds_.data(), fdCount_}; }
    // The udev monitor's, or -1.
    int MonitorDescriptor() const { return devices_.Descriptor(); }
    // Changes whenever the descriptors do.
    uint32_t Version() const { return version_; }
    // Takes in what waits on one of the descriptors; true when a reading
    // changed or a pad came or went.
    bool Drain(int fd);

private:
    struct Identity {
        std::string serial;
        std::string path;
        std::string model;
    };
    struct Slot {
        std::unique_ptr<EvdevPad> pad;
        std::unique_ptr<EvdevPad> touchpad;
        std::string hardware;
        bool remembered = false;  // identity holds the last pad seen here
        Identity identity;
    };

    void OpenAll();
    bool Add(const InputNode& node);
    bool AddTouchpad(const InputNode& node);
    bool Remove(const std::string& node);
    void Free(Slot& slot);
    bool IsOpen(const std::string& node) const;
    int ChooseSlot(const Identity& pad) const;
    void Recount();

    UdevInputDevices devices_;
    std::array<Slot, kPadCount> slots_;
    uint32_t connections_ = 0;
    // The monitor and, per slot, its pad and its touchpad.
    std::array<int, 1 + 2 * kPadCount> fds_{};
    size_t fdCount_ = 0;
    uint32_t version_ = 0;
};

}  // namespace kelvaro::linux_backend
