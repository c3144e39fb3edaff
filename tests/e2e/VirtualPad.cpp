#include "e2e/VirtualPad.h"

#include <linux/input-event-codes.h>

#include "umockdev/EmulatedPads.h"

namespace kelvaro::testing {
namespace {

constexpr int kButtons = 12;

// One testbed for the whole run: a device's name cannot be added twice to
// one, and the pads of every test take new names there.
EmulatedPads& Testbed() {
    static EmulatedPads pads;
    return pads;
}

}  // namespace

VirtualPad::VirtualPad(uint16_t productId) {
    PadModel model;
    model.name = "Kelvaro virtual pad";
    model.vendor = 0x1234;
    model.product = productId;
    model.version = 1;
    for (int b = 0; b < kButtons; ++b) model.keys.push_back(static_cast<uint16_t>(BTN_SOUTH + b));
    model.axes = {ABS_X, ABS_Y};
    pad_ = Testbed().Plug(model);
}

VirtualPad::~VirtualPad() { Unplug(); }

void VirtualPad::SetButton(int button, bool down) {
    if (pad_ >= 0 && button >= 0 && button < kButtons)
        Testbed().SetKey(pad_, static_cast<uint16_t>(BTN_SOUTH + button), down);
}

void VirtualPad::Unplug() {
    if (pad_ < 0) return;
    Testbed().Unplug(pad_);
    pad_ = -1;
}

}  // namespace kelvaro::testing
