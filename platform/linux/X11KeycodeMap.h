#pragma once

// Keycodes and virtual-key codes both ways, from the server's keymap in its
// active layout (see VirtualKeyMap.h). A code is sent on the keycode that
// carries it; a code that no key carries (F13..F24 on most keyboards)
// borrows a spare keycode (one with no keysyms) when it is first sent, and
// when the spares run out the one used longest ago that is not held down is
// lent again. The table is read again when the keymap or the layout changes.
// Borrowed keycodes are given back on destruction.

#include <bitset>
#include <cstdint>
#include <vector>

#include "platform/linux/VirtualKeyMap.h"
#include "platform/linux/X11Display.h"

namespace kelvaro::linux_backend {

class X11KeycodeMap : private X11EventWatcher {
public:
    // Without a connection no key has a keycode.
    explicit X11KeycodeMap(X11Display& display);
    ~X11KeycodeMap();
    X11KeycodeMap(const X11KeycodeMap&) = delete;
    X11KeycodeMap& operator=(const X11KeycodeMap&) = delete;

    // The keycode to send the key on, borrowing one if needed; 0 when the key
    // cannot be sent. `held` keycodes are never lent again.
    int KeycodeToSend(int virtualKey, const std::bitset<256>& held);
    // The keycode the key is on now; 0 for a key not on the keyboard (yet).
    // Inline: a turn asks it for every switch key.
    int KeycodeOf(int virtualKey) {
        if (virtualKey < 0 || virtualKey > 255) return 0;
        RebuildIfChanged();
        return keycodeOf_[virtualKey];
    }
    // The code of the key on that keycode, 0 for none.
    int VirtualKeyOf(int keycode);
    // Grows whenever a key may have moved to another keycode.
    uint64_t Generation() {
        RebuildIfChanged();
        return generation_;
    }

private:
    struct Spare {
        uint8_t keycode;
        uint8_t virtualKey;  // 0 = not lent
        uint64_t lastUse;
    };

    EventMeaning Saw(const _XEvent& event) override;
    void RebuildIfChanged() {
        if (changed_) Rebuild();
    }
    void Rebuild();
    // The keymap in the active group; `empty` marks keycodes without keysyms.
    bool ReadKeymap(Keymap& keymap, std::bitset<256>& empty);
    void Lend(Spare& spare, int virtualKey);
    int Borrow(int virtualKey, const std::bitset<256>& held);

    X11Display& display_;
    int xkbEventType_ = -1;  // -1: the server has no XKB
    bool changed_ = true;
    VirtualKeyOfKeycode virtualKeyOf_{};
    uint8_t keycodeOf_[256] = {};
    std::vector<Spare> spares_;
    uint64_t uses_ = 0;
    uint64_t generation_ = 0;
};

}  // namespace kelvaro::linux_backend
