#pragma once

// Which X keycode each virtual key is sent on. Every key gets a keycode of its
// own, so the game can tell any two configured keys apart: first a keycode
// that carries the key's keysym unshifted, then one that carries it on any
// level and no other key has claimed (":" shares a key with ";" on a US map).
// A key left without one borrows a spare keycode (one with no keysyms) when it
// is first sent; when the spares run out, the one used longest ago that is
// not held down is lent again. Borrowed keycodes are given back on
// destruction.

#include <bitset>
#include <cstdint>
#include <vector>

struct _XDisplay;

namespace kelvaro::linux_backend {

class X11KeycodeMap {
public:
    // display may be nullptr: then no key has a keycode.
    explicit X11KeycodeMap(_XDisplay* display);
    ~X11KeycodeMap();
    X11KeycodeMap(const X11KeycodeMap&) = delete;
    X11KeycodeMap& operator=(const X11KeycodeMap&) = delete;

    // The keycode to send the key on, borrowing one if needed; 0 when the key
    // has no keysym or no keycode can be had. `held` keycodes are never lent
    // again.
    int KeycodeToSend(int virtualKey, const std::bitset<256>& held);
    // The keycode the key is on now; 0 for a key not on the keyboard (yet).
    int KeycodeOf(int virtualKey) const;

private:
    struct Spare {
        uint8_t keycode;
        uint8_t virtualKey;  // 0 = not lent
        uint64_t lastUse;
    };

    void AssignKeycodes();
    int Borrow(int virtualKey, const std::bitset<256>& held);

    _XDisplay* display_;
    uint8_t keycodeOf_[256] = {};
    bool borrowed_[256] = {};  // by virtual key
    std::vector<Spare> spares_;
    uint64_t uses_ = 0;
};

}  // namespace kelvaro::linux_backend
