#pragma once

// The numbers both sides of the seam share: how many pads and buttons there
// are, the stick's scale, and the virtual-key codes (Windows' numbering, on
// every system) that the logic names.

#include <cstdint>

namespace kelvaro {

// Pads are numbered 0..15, as Windows' joystick ids are.
constexpr int kPadCount = 16;
// Buttons 0..25 of each pad are inputs; higher ones are not read.
constexpr int kPadButtonCount = 26;

// A stick axis runs from kAxisMin to kAxisMax, resting at kAxisCentre.
constexpr uint32_t kAxisMin = 0;
constexpr uint32_t kAxisCentre = 0x8000;
constexpr uint32_t kAxisMax = 0xFFFF;

// The virtual-key codes run 0..255.
constexpr int kVirtualKeyCount = 256;

namespace vk {
constexpr int kShift = 0x10;
constexpr int kControl = 0x11;
constexpr int kMenu = 0x12;  // Alt
constexpr int kDigit0 = 0x30;
constexpr int kDigit1 = 0x31;
constexpr int kLeftWindows = 0x5B;
constexpr int kNumpad0 = 0x60;
constexpr int kNumpad1 = 0x61;
constexpr int kF1 = 0x70;
constexpr int kF10 = 0x79;
constexpr int kLeftShift = 0xA0;
constexpr int kRightShift = 0xA1;
constexpr int kLeftControl = 0xA2;
constexpr int kRightControl = 0xA3;
constexpr int kLeftMenu = 0xA4;
constexpr int kRightMenu = 0xA5;
}  // namespace vk

}  // namespace kelvaro
