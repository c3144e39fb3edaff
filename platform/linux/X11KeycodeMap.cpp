#include "platform/linux/X11KeycodeMap.h"

#include <X11/Xlib.h>

#include "platform/linux/VirtualKeyMap.h"

namespace kelvaro::linux_backend {

X11KeycodeMap::X11KeycodeMap(_XDisplay* display) : display_(display) {
    if (display_) AssignKeycodes();
}

X11KeycodeMap::~X11KeycodeMap() {
    if (!display_) return;
    KeySym none = NoSymbol;
    for (const Spare& spare : spares_)
        if (spare.virtualKey != 0) XChangeKeyboardMapping(display_, spare.keycode, 1, &none, 1);
    XSync(display_, False);
}

void X11KeycodeMap::AssignKeycodes() {
    int minKeycode = 0, maxKeycode = 0, perKeycode = 0;
    XDisplayKeycodes(display_, &minKeycode, &maxKeycode);
    KeySym* map = XGetKeyboardMapping(display_, static_cast<KeyCode>(minKeycode),
                                      maxKeycode - minKeycode + 1, &perKeycode);
    if (!map) return;
    auto symbolAt = [&](int keycode, int level) {
        return map[(keycode - minKeycode) * perKeycode + level];
    };

    bool claimed[256] = {};
    // Unshifted first, so that a key's own keycode is never taken by a key
    // that only sits on a shifted level of it.
    for (bool anyLevel : {false, true}) {
        for (const VirtualKeyBinding& b : VirtualKeyBindings()) {
            if (keycodeOf_[b.virtualKey] != 0) continue;
            for (int kc = minKeycode; kc <= maxKeycode && keycodeOf_[b.virtualKey] == 0; ++kc) {
                if (claimed[kc]) continue;
                for (int level = 0; level < (anyLevel ? perKeycode : 1); ++level) {
                    if (symbolAt(kc, level) != b.keysym) continue;
                    keycodeOf_[b.virtualKey] = static_cast<uint8_t>(kc);
                    claimed[kc] = true;
                    break;
                }
            }
        }
    }

    for (int kc = minKeycode; kc <= maxKeycode; ++kc) {
        bool empty = true;
        for (int level = 0; level < perKeycode && empty; ++level)
            empty = symbolAt(kc, level) == NoSymbol;
        if (empty) spares_.push_back({static_cast<uint8_t>(kc), 0, 0});
    }
    XFree(map);
}

int X11KeycodeMap::KeycodeOf(int virtualKey) const {
    if (virtualKey < 0 || virtualKey > 255) return 0;
    return keycodeOf_[virtualKey];
}

int X11KeycodeMap::KeycodeToSend(int virtualKey, const std::bitset<256>& held) {
    if (!display_ || virtualKey < 0 || virtualKey > 255) return 0;
    if (KeysymOfVirtualKey(virtualKey) == NoSymbol) return 0;
    if (keycodeOf_[virtualKey] == 0) return Borrow(virtualKey, held);
    if (borrowed_[virtualKey]) {
        for (Spare& spare : spares_)
            if (spare.virtualKey == virtualKey) spare.lastUse = ++uses_;
    }
    return keycodeOf_[virtualKey];
}

int X11KeycodeMap::Borrow(int virtualKey, const std::bitset<256>& held) {
    Spare* chosen = nullptr;
    for (Spare& spare : spares_) {
        if (held[spare.keycode]) continue;
        if (!chosen || spare.lastUse < chosen->lastUse) chosen = &spare;
    }
    if (!chosen) return 0;
    if (chosen->virtualKey != 0) {
        keycodeOf_[chosen->virtualKey] = 0;
        borrowed_[chosen->virtualKey] = false;
    }
    KeySym keysym = KeysymOfVirtualKey(virtualKey);
    XChangeKeyboardMapping(display_, chosen->keycode, 1, &keysym, 1);
    chosen->virtualKey = static_cast<uint8_t>(virtualKey);
    chosen->lastUse = ++uses_;
    keycodeOf_[virtualKey] = chosen->keycode;
    borrowed_[virtualKey] = true;
    return chosen->keycode;
}

}  // namespace kelvaro::linux_backend
