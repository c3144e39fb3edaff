/*
 * Fills and searches an array indexed by key code. Built-in names go through RegisterKeyName like
 * all others, so a name registered before InitKeyNames runs keeps its slot. FindKeyByName gets
 * from text to code by scanning the slots, KeyNameOf from code to text by index. Until names are
 * registered, the first finds nothing and the second returns an empty string.
 */
#include "game/KeyNames.h"

#include <string>

#include "platform/Platform.h"
#include "text/Cp932.h"

namespace kelvaro {
namespace {

bool InSlotRange(int code) { return code >= 0 && code < KeyNames::kSlotCount; }

struct BuiltInName {
    int code;
    const char* utf8;
    uint8_t extended;
};

// Names with a running number (Numpad0..9, F1..F24) are added by a loop instead.
constexpr BuiltInName kBuiltInNames[] = {
    {0x08, "BackSpace", 1},  {0x09, "Tab", 1},       {0x0C, "Clear", 1},
    {0x0D, "Enter", 1},      {0x1B, "Esc", 1},       {0x20, "Space", 1},
    {0x21, "PageUp", 1},     {0x22, "PageDown", 1},  {0x23, "End", 1},
    {0x24, "Home", 1},       {0x25, "←", 1},         {0x26, "↑", 1},
    {0x27, "→", 1},          {0x28, "↓", 1},         {0x29, "Select", 1},
    {0x2A, "Print", 1},      {0x2B, "Execute", 1},   {0x2C, "PrintScreen", 1},
    {0x2D, "Insert", 1},     {0x2E, "Delete", 1},    {0x2F, "Help", 1},
    {0x6A, "Numpad*", 0},    {0x6B, "Numpad+", 0},   {0x6D, "Numpad-", 0},
    {0x6E, "Numpad.", 0},    {0x6F, "Numpad/", 0},   {0x90, "NumLock", 1},
    {0x91, "ScrollLock", 1}, {0xA0, "左Shift", 0},   {0xA1, "右Shift", 0},
    {0xA2, "左Control", 0},  {0xA3, "右Control", 0}, {0xA4, "左Alt", 0},
    {0xA5, "右Alt", 0},      {0xBA, ":", 1},         {0xBB, ";", 1},
    {0xBC, ",", 0},          {0xBD, "-", 0},         {0xBE, ".", 0},
    {0xBF, "/", 0},          {0xC0, "@", 0},         {0xDB, "[", 0},
    {0xDC, "\\", 0},         {0xDD, "]", 0},         {0xDE, "^", 0},
    {0xDF, "_", 0},          {0xE2, "＼", 0},
};

constexpr int kFunctionKeyCount = 24;

// The key whose name stands for a modifier in the set: the left one when the
// platform says it is (or was just) down, else the right one. -1 without modifiers.
int ModifierKey(Platform& platform, ShiftState shift) {
    struct Pair {
        bool inSet;
        int left;
        int right;
    };
    const Pair pairs[] = {
        {shift.shift, vk::kLeftShift, vk::kRightShift},
        {shift.ctrl, vk::kLeftControl, vk::kRightControl},
        {shift.alt, vk::kLeftMenu, vk::kRightMenu},
    };
    // The first modifier present decides, in the order Shift, Ctrl, Alt: with Ctrl and Alt both
    // set the answer is a Control key, and Alt is not looked at.
    for (const Pair& pair : pairs) {
        if (!pair.inSet) continue;
        return platform.LeftModifierDownOrPressed(pair.left) ? pair.left : pair.right;
    }
    return -1;
}

}  // namespace

void KeyNames::InitKeyNames() {
    // Every slot it fills stays taken, so repeating the work (and its
    // conversions) on each rebuild would change nothing.
    if (builtInsRegistered_) return;
    builtInsRegistered_ = true;
    // Lookups compare bytes, so the UTF-8 literals must be converted to CP932 before they are
    // stored.
    for (const BuiltInName& entry : kBuiltInNames)
        RegisterKeyName(entry.code, Cp932(entry.utf8), entry.extended);
    for (int digit = 0; digit <= 9; ++digit)
        RegisterKeyName(vk::kNumpad0 + digit, "Numpad" + std::to_string(digit), 0);
    for (int number = 1; number <= kFunctionKeyCount; ++number)
        RegisterKeyName(vk::kF1 + number - 1, "F" + std::to_string(number), 1);
}

int KeyNames::RegisterKeyName(int code, std::string_view name, uint8_t extended) {
    // A non-empty name is what marks a slot as taken: registering an empty name stores the flag
    // and returns 0, but leaves the slot open to a later registration.
    if (!InSlotRange(code) || !slots_[code].Name.empty()) return 1;
    slots_[code].Extended = extended;
    slots_[code].Name = name;
    return 0;
}

int KeyNames::FindKeyByName(std::string_view name, uint8_t& extendedOut) const {
    // Unnamed slots hold an empty string, so without this check empty text would match the first
    // of them instead of failing.
    if (name.empty()) return -1;
    for (int code = 0; code < kSlotCount; ++code) {
        if (slots_[code].Name == name) {
            extendedOut = slots_[code].Extended;
            return code;
        }
    }
    return -1;
}

std::string KeyNames::KeyNameOf(int key, ShiftState shift) const {
    int modifier = ModifierKey(platform_, shift);
    // The modifier replaces the key even when both are down: a letter pressed with Shift held
    // gives a Shift name, not the letter's.
    if (modifier >= 0) key = modifier;
    return std::string(Slot(key).Name);
}

const KeyNameSlot& KeyNames::Slot(int code) const {
    // Static because a reference to it is returned and must outlive the call.
    static const KeyNameSlot kNoSlot;
    return InSlotRange(code) ? slots_[code] : kNoSlot;
}

}  // namespace kelvaro
