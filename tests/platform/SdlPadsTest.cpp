#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/linux/SdlPads.h"

namespace kelvaro::linux_backend {
namespace {

// An SDL virtual joystick that can be unplugged and plugged in again as the
// same pad (same name and ids, so the same model).
class VirtualPad {
public:
    VirtualPad(std::string name, uint16_t product, int axes = 2, int buttons = 26, int hats = 0)
        : name_(std::move(name)), product_(product), axes_(axes), buttons_(buttons), hats_(hats) {
        Plug();
    }
    ~VirtualPad() { Unplug(); }

    void Plug() {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = static_cast<Uint16>(axes_);
        desc.nbuttons = static_cast<Uint16>(buttons_);
        desc.nhats = static_cast<Uint16>(hats_);
        desc.vendor_id = 0x1234;
        desc.product_id = product_;
        desc.name = name_.c_str();
        int device = SDL_JoystickAttachVirtualEx(&desc);
        ASSERT_GE(device, 0) << SDL_GetError();
        instance_ = SDL_JoystickGetDeviceInstanceID(device);
        // Values can only be set on an open device.
        joystick_ = SDL_JoystickOpen(device);
        ASSERT_NE(joystick_, nullptr) << SDL_GetError();
    }

    void Unplug() {
        if (!joystick_) return;
        for (int device = 0; device < SDL_NumJoysticks(); ++device)
            if (SDL_JoystickGetDeviceInstanceID(device) == instance_)
                SDL_JoystickDetachVirtual(device);
        SDL_JoystickClose(joystick_);
        joystick_ = nullptr;
    }

    void SetAxis(int axis, int16_t value) { SDL_JoystickSetVirtualAxis(joystick_, axis, value); }
    void SetButton(int button, bool down) {
        SDL_JoystickSetVirtualButton(joystick_, button, down ? 1 : 0);
    }
    void SetHat(Uint8 value) { SDL_JoystickSetVirtualHat(joystick_, 0, value); }
    SDL_JoystickID Instance() const { return instance_; }

private:
    std::string name_;
    uint16_t product_;
    int axes_;
    int buttons_;
    int hats_;
    SDL_JoystickID instance_ = -1;
    SDL_Joystick* joystick_ = nullptr;
};

class SdlPadsTest : public ::testing::Test {
protected:
    // Pads first plugged in are numbered by product id.
    std::unique_ptr<VirtualPad> Pad(uint16_t product, int axes = 2, int buttons = 26) {
        return std::make_unique<VirtualPad>("Pad " + std::to_string(product), product, axes,
                                            buttons);
    }
    bool Connected(int slot) { return pads.Read(slot).has_value(); }
    // What a slot's pad shows after the next update.
    PadReading Reading(int slot) {
        pads.Update();
        const std::optional<PadReading> reading = pads.Read(slot);
        EXPECT_TRUE(reading.has_value()) << "slot " << slot;
        return reading.value_or(PadReading{});
    }

    SdlPads pads;  // initialises SDL's joysticks before any pad is made
};

TEST_F(SdlPadsTest, NoPadAtAllIsNormal) {
    pads.Update();
    for (int slot : {-1, 0, 15, 16}) {
        EXPECT_FALSE(Connected(slot)) << slot;
        EXPECT_EQ(pads.PadIn(slot), -1) << slot;
    }
}

TEST_F(SdlPadsTest, ReadsAxesAndButtonsAfterTheNextUpdate) {
    auto pad = Pad(1, 2, 32);
    pads.Update();
    struct Case {
        int16_t x, y;
        uint32_t readX, readY;
    } cases[] = {
        {-32768, 32767, 0, 0xFFFF},
        {0, 0, 0x8000, 0x8000},
        {-1, 1, 0x7FFF, 0x8001},
    };
    for (const Case& c : cases) {
        pad->SetAxis(0, c.x);
        pad->SetAxis(1, c.y);
        const PadReading reading = Reading(0);
        EXPECT_EQ(reading.x, c.readX);
        EXPECT_EQ(reading.y, c.readY);
    }

    // Buttons 0..25 are bits 0..25; buttons past 25 are not read.
    for (int b : {0, 7, 25, 26, 31}) pad->SetButton(b, true);
    const PadReading reading = Reading(0);
    EXPECT_EQ(reading.buttons, (1u << 0) | (1u << 7) | (1u << 25));

    // Nobody reads SDL's event queue, so nothing may collect there.
    EXPECT_EQ(SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT), 0);
}

TEST_F(SdlPadsTest, PressedHatMovesTheStickToItsEnds) {
    VirtualPad pad("Hat pad", 7, 2, 4, 1);
    pads.Update();
    struct Case {
        Uint8 hat;
        uint32_t x, y;
    } cases[] = {
        {SDL_HAT_CENTERED, 0x8000, 0x8000},
        {SDL_HAT_LEFT, 0, 0x8000},
        {SDL_HAT_RIGHTDOWN, 0xFFFF, 0xFFFF},
        {SDL_HAT_UP, 0x8000, 0},
    };
    for (const Case& c : cases) {
        pad.SetHat(c.hat);
        const PadReading reading = Reading(0);
        EXPECT_EQ(reading.x, c.x) << int(c.hat);
        EXPECT_EQ(reading.y, c.y) << int(c.hat);
    }
}

TEST_F(SdlPadsTest, PadWithoutAxesReadsCentred) {
    auto pad = Pad(1, 0, 4);
    pads.Update();
    const PadReading reading = Reading(0);
    EXPECT_EQ(reading.x, 0x8000u);
    EXPECT_EQ(reading.y, 0x8000u);
    EXPECT_EQ(reading.buttons, 0u);
}

TEST_F(SdlPadsTest, UnpluggedPadFailsAndComesBackToItsSlot) {
    auto a = Pad(1);
    auto b = Pad(2);
    pads.Update();
    ASSERT_EQ(pads.PadIn(0), a->Instance());
    ASSERT_EQ(pads.PadIn(1), b->Instance());

    a->Unplug();
    pads.Update();
    EXPECT_FALSE(Connected(0));
    EXPECT_TRUE(Connected(1));

    a->Plug();
    pads.Update();
    EXPECT_EQ(pads.PadIn(0), a->Instance());
    EXPECT_EQ(pads.PadIn(1), b->Instance());
    a->SetButton(3, true);
    const PadReading reading = Reading(0);
    EXPECT_EQ(reading.buttons, 1u << 3);
}

TEST_F(SdlPadsTest, NewPadTakesTheLowestFreeSlot) {
    auto a = Pad(1);
    auto b = Pad(2);
    auto c = Pad(3);
    pads.Update();
    b->Unplug();
    pads.Update();

    auto d = Pad(4);
    pads.Update();
    EXPECT_EQ(pads.PadIn(1), d->Instance());
    // Its old slot taken, the returning pad gets the lowest free one.
    b->Plug();
    pads.Update();
    EXPECT_EQ(pads.PadIn(3), b->Instance());
    EXPECT_EQ(pads.PadIn(0), a->Instance());
    EXPECT_EQ(pads.PadIn(2), c->Instance());
}

TEST_F(SdlPadsTest, SeventeenthPadWaitsForAFreeSlot) {
    std::vector<std::unique_ptr<VirtualPad>> all;
    for (uint16_t p = 1; p <= 17; ++p) all.push_back(Pad(p));
    pads.Update();
    for (int slot = 0; slot < 16; ++slot) EXPECT_EQ(pads.PadIn(slot), all[slot]->Instance());

    all[4]->Unplug();
    pads.Update();
    EXPECT_EQ(pads.PadIn(4), all[16]->Instance());
}

}  // namespace
}  // namespace kelvaro::linux_backend
