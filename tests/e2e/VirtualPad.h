#pragma once

// A game pad for the end-to-end tests: an emulated evdev pad (umockdev) with
// two axes and twelve buttons in their raw order, which the Linux backend
// finds as it finds a real pad, also when it is plugged in later. Pads with
// the same product id are the same model. The process must run under
// umockdev's preload library (RunUnderUmockdev).

#include <cstdint>

namespace kelvaro::testing {

class VirtualPad {
public:
    // Plugs the pad in; Plugged() is false when that failed.
    explicit VirtualPad(uint16_t productId);
    ~VirtualPad();
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    bool Plugged() const { return pad_ >= 0; }
    // Reported through the pad's device file at once.
    void SetButton(int button, bool down);
    void Unplug();

private:
    int pad_ = -1;
};

}  // namespace kelvaro::testing
