#pragma once

// What the kernel tells of an evdev pad beyond what SDL passes on: the key
// codes behind SDL's button numbers, and the driver that made the device.

#include <cstdint>
#include <span>
#include <string>

namespace kelvaro::linux_backend {

// The key codes the device file reports, in the order SDL numbers them as
// buttons (BTN_JOYSTICK upwards, then the codes below it); the first
// out.size() go into `out`. Returns how many there are in all, -1 when the
// file cannot be asked.
int KeysInSdlOrder(const std::string& deviceFile, std::span<uint16_t> out);

// The kernel driver of the hardware behind the device file ("xpad",
// "playstation", ...), as udev knows it; empty when unknown.
std::string DriverOf(const std::string& deviceFile);

}  // namespace kelvaro::linux_backend
