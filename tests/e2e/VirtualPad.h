#pragma once

// A game pad for tests and benchmarks: an SDL virtual joystick with two axes
// and 26 buttons, which the Linux backend finds as it finds a real pad. SDL's
// joystick subsystem must be up (the backend starts it) while one exists.

#include <cstdint>

struct _SDL_Joystick;

namespace kelvaro::testing {

class VirtualPad {
public:
    // Plugs the pad in; Plugged() is false when SDL refused.
    explicit VirtualPad(uint16_t productId);
    ~VirtualPad();
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    bool Plugged() const { return joystick_ != nullptr; }
    // Seen by the backend after its next poll.
    void SetButton(int button, bool down);
    void Unplug();

private:
    _SDL_Joystick* joystick_ = nullptr;
    int32_t instance_ = -1;
};

}  // namespace kelvaro::testing
