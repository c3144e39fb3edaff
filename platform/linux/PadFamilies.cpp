/*
 * Turns a pad's key codes into Windows button numbers or d-pad directions through constant tables,
 * one set for each known family. FamilyOf settles the family from the driver name or, without one,
 * the vendor id; MeaningsOf then gets that family's tables from LayoutOf and tries each code as a
 * direction before it looks for a button. Nothing is kept between calls, so the same input gives
 * the same meanings.
 */
#include "platform/linux/PadFamilies.h"

#include <linux/input-event-codes.h>

#include <algorithm>
#include <iterator>

namespace kelvaro::linux_backend {
namespace {

constexpr uint16_t kMicrosoft = 0x045E;
constexpr uint16_t kSony = 0x054C;
constexpr uint16_t kNintendo = 0x057E;
// hid-sony and hid-playstation set it when they report the layout the
// kernel's gamepad documentation names; older hid-sony kept the raw order.
constexpr uint16_t kNamedLayoutVersion = 0x8000;

struct DriverFamily {
    std::string_view driver;
    PadFamily family;
};

// Names are compared whole. A driver missing here leaves its pad Raw, even when the vendor id is a
// known one.
constexpr DriverFamily kDrivers[] = {
    {"xpad", PadFamily::Xbox},        {"xone-gip-gamepad", PadFamily::Xbox},
    {"xpadneo", PadFamily::Xbox},     {"playstation", PadFamily::PlayStation},
    {"sony", PadFamily::PlayStation}, {"nintendo", PadFamily::SwitchPro},
};

// The key codes of the buttons Windows shows, in Windows' order.
constexpr uint16_t kXboxButtons[] = {
    BTN_A, BTN_B, BTN_X, BTN_Y, BTN_TL, BTN_TR, BTN_SELECT, BTN_START, BTN_THUMBL, BTN_THUMBR,
};
// A code's place is its Windows number, so the order must not change: BTN_WEST is 0, BTN_MODE 12.
constexpr uint16_t kPlayStationButtons[] = {
    BTN_WEST, BTN_SOUTH,  BTN_EAST,  BTN_NORTH,  BTN_TL,     BTN_TR,   BTN_TL2,
    BTN_TR2,  BTN_SELECT, BTN_START, BTN_THUMBL, BTN_THUMBR, BTN_MODE,
};
// Windows shows the touchpad's click as button 13; Linux reports it on the
// touchpad's own device, so it is never one of the pad's keys here.
constexpr int kPlayStationWindowsButtons = 14;
constexpr uint16_t kSwitchProButtons[] = {
    BTN_SOUTH, BTN_EAST,   BTN_WEST,  BTN_NORTH,  BTN_TL,     BTN_TR,   BTN_TL2,
    BTN_TR2,   BTN_SELECT, BTN_START, BTN_THUMBL, BTN_THUMBR, BTN_MODE, BTN_Z,
};

struct DirectionKey {
    uint16_t code;
    KeyMeaning::Kind kind;
};
// The d-pad as keys, on any pad.
constexpr DirectionKey kDpadKeys[] = {
    {BTN_DPAD_UP, KeyMeaning::Up},
    {BTN_DPAD_DOWN, KeyMeaning::Down},
    {BTN_DPAD_LEFT, KeyMeaning::Left},
    {BTN_DPAD_RIGHT, KeyMeaning::Right},
};
// xpad's d-pad on wireless receivers.
constexpr DirectionKey kXboxDpadKeys[] = {
    {BTN_TRIGGER_HAPPY1, KeyMeaning::Left},
    {BTN_TRIGGER_HAPPY2, KeyMeaning::Right},
    {BTN_TRIGGER_HAPPY3, KeyMeaning::Up},
    {BTN_TRIGGER_HAPPY4, KeyMeaning::Down},
};

struct Layout {
    std::span<const uint16_t> buttons;
    int windowsButtons;  // how many numbers Windows uses
    std::span<const DirectionKey> extraDpad;
};

Layout LayoutOf(PadFamily family) {
    switch (family) {
        case PadFamily::Xbox:
            return {kXboxButtons, static_cast<int>(std::size(kXboxButtons)), kXboxDpadKeys};
        case PadFamily::PlayStation:
            // The thirteen listed codes take 0 to 12 and 13 stays free, so the first unlisted key
            // becomes button 14.
            return {kPlayStationButtons, kPlayStationWindowsButtons, {}};
        case PadFamily::SwitchPro:
            return {kSwitchProButtons, static_cast<int>(std::size(kSwitchProButtons)), {}};
        case PadFamily::Raw:
            break;
    }
    // For Raw, numbering starts at 0 and follows the order of the keys.
    return {{}, 0, {}};
}

// Writes `out` only on a match, so MeaningsOf can try two tables in turn.
bool Direction(std::span<const DirectionKey> keys, uint16_t code, KeyMeaning& out) {
    for (const DirectionKey& key : keys) {
        if (key.code != code) continue;
        out = {key.kind, 0};
        return true;
    }
    return false;
}

}  // namespace

PadFamily FamilyOf(std::string_view driver, uint16_t vendor, uint16_t version) {
    PadFamily family = PadFamily::Raw;
    // The vendor id counts only when the driver name is empty, because the driver decides which
    // key codes are sent.
    if (!driver.empty()) {
        for (const DriverFamily& known : kDrivers)
            if (known.driver == driver) family = known.family;
    } else if (vendor == kMicrosoft) {
        family = PadFamily::Xbox;
    } else if (vendor == kSony) {
        family = PadFamily::PlayStation;
    } else if (vendor == kNintendo) {
        family = PadFamily::SwitchPro;
    }
    // Applies to both ways of finding the family: version 0x8111 stays PlayStation, 0x0111 becomes
    // Raw.
    if (family == PadFamily::PlayStation && (version & kNamedLayoutVersion) == 0)
        return PadFamily::Raw;
    return family;
}

void MeaningsOf(PadFamily family, std::span<const uint16_t> keys, std::span<KeyMeaning> out) {
    const Layout layout = LayoutOf(family);
    int next = layout.windowsButtons;
    const size_t count = std::min(keys.size(), out.size());
    for (size_t i = 0; i < count; ++i) {
        const uint16_t code = keys[i];
        KeyMeaning& meaning = out[i];
        // A direction uses up no number: Raw keys BTN_SOUTH, BTN_DPAD_UP, BTN_EAST become button
        // 0, Up, button 1.
        if (Direction(kDpadKeys, code, meaning) || Direction(layout.extraDpad, code, meaning))
            continue;
        const auto named = std::find(layout.buttons.begin(), layout.buttons.end(), code);
        // Only an unlisted key advances `next`: Xbox keys BTN_A, BTN_MODE, BTN_B become 0, 10, 1.
        const int number = named != layout.buttons.end()
                               ? static_cast<int>(named - layout.buttons.begin())
                               : next++;
        // Number 256 would wrap to button 0 in the cast, so such a key means Nothing instead.
        meaning = number <= UINT8_MAX ? KeyMeaning{KeyMeaning::Button, static_cast<uint8_t>(number)}
                                      : KeyMeaning{};
    }
}

}  // namespace kelvaro::linux_backend
