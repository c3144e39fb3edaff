#include "e2e/VirtualPad.h"

#include <SDL.h>

namespace kelvaro::testing {

VirtualPad::VirtualPad(uint16_t productId) {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = 2;
    desc.nbuttons = 26;
    desc.vendor_id = 0x1234;
    desc.product_id = productId;
    desc.name = "Kelvaro virtual pad";
    const int device = SDL_JoystickAttachVirtualEx(&desc);
    if (device < 0) return;
    instance_ = SDL_JoystickGetDeviceInstanceID(device);
    // SDL takes values only for an open device.
    joystick_ = SDL_JoystickOpen(device);
}

VirtualPad::~VirtualPad() { Unplug(); }

void VirtualPad::SetButton(int button, bool down) {
    if (joystick_) SDL_JoystickSetVirtualButton(joystick_, button, down ? 1 : 0);
}

void VirtualPad::Unplug() {
    if (!joystick_) return;
    for (int device = 0; device < SDL_NumJoysticks(); ++device) {
        if (SDL_JoystickGetDeviceInstanceID(device) == instance_) {
            SDL_JoystickDetachVirtual(device);
            break;
        }
    }
    SDL_JoystickClose(joystick_);
    joystick_ = nullptr;
}

}  // namespace kelvaro::testing
