// The Linux backend's pads against emulated evdev pads: found through udev,
// read with libevdev, followed as they are plugged in and out.

#include <gtest/gtest.h>
#include <linux/input-event-codes.h>
#include <poll.h>

#include <chrono>
#include <memory>
#include <vector>

#include "platform/linux/EvdevPads.h"
#include "umockdev/EmulatedPads.h"

namespace kelvaro::linux_backend {
namespace {

using testing::EmulatedPads;
using testing::PadModel;

constexpr int kWaitMs = 3000;

PadModel RawPad(uint16_t product, int buttons = 12) {
    PadModel model;
    model.name = "Pad " + std::to_string(product);
    model.vendor = 0x1209;
    model.product = product;
    model.version = 1;
    for (int b = 0; b < buttons; ++b) model.keys.push_back(static_cast<uint16_t>(BTN_TRIGGER + b));
    model.axes = {ABS_X, ABS_Y};
    return model;
}

class EvdevPadsTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!emulated_.Ok()) GTEST_SKIP() << "needs umockdev";
    }

    void Start() { pads_ = std::make_unique<EvdevPads>(); }

    // Drains whatever wakes, until `done` or the time is up.
    template <class Done>
    bool DrainUntil(Done&& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kWaitMs);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::vector<pollfd> watched;
            for (int fd : pads_->Descriptors()) watched.push_back({fd, POLLIN, 0});
            if (poll(watched.data(), watched.size(), 5) <= 0) continue;
            for (const pollfd& p : watched)
                if (p.revents != 0) pads_->Drain(p.fd);
        }
        return true;
    }
    // The reading of a slot once `done` holds for it.
    template <class Done>
    ::testing::AssertionResult Shows(int slot, Done&& done) {
        if (DrainUntil([&] {
                const std::optional<PadReading> reading = pads_->Read(slot);
                return reading && done(*reading);
            }))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "slot " << slot << " never showed it";
    }
    // Marks each emulated pad by its X axis, to tell which slot holds it.
    void Mark(int pad) { emulated_.SetAxis(pad, ABS_X, -32768 + 1000 * (pad + 1)); }
    ::testing::AssertionResult Holds(int slot, int pad) {
        const uint32_t mark = AxisReading(-32768 + 1000 * (pad + 1), -32768, 32767);
        return Shows(slot, [&](const PadReading& r) { return r.x == mark; });
    }
    bool Empty(int slot) {
        return DrainUntil([&] { return !pads_->Read(slot).has_value(); });
    }

    EmulatedPads emulated_;
    std::unique_ptr<EvdevPads> pads_;
};

TEST_F(EvdevPadsTest, NoPadAtAllIsNormal) {
    Start();
    for (int slot : {-1, 0, 15, 16}) EXPECT_FALSE(pads_->Read(slot)) << slot;
    EXPECT_EQ(pads_->ConnectionCount(), 0u);
    EXPECT_EQ(pads_->Descriptors().size(), 1u) << "the udev monitor";
}

TEST_F(EvdevPadsTest, ReadsScaledAxesAndTheFirst26ButtonsInRawOrder) {
    PadModel model = RawPad(1, 30);
    model.axes = {ABS_Y, ABS_Z, ABS_RX};  // no X: Y and Z are the stick
    model.axisMin = 0;
    model.axisMax = 255;
    ASSERT_EQ(emulated_.Plug(model), 0);
    Start();
    ASSERT_TRUE(pads_->Read(0));
    emulated_.SetAxis(0, ABS_Y, 0);
    emulated_.SetAxis(0, ABS_Z, 255);
    emulated_.SetAxis(0, ABS_RX, 128);
    EXPECT_TRUE(Shows(0, [](const PadReading& r) { return r.x == 0 && r.y == 0xFFFF; }));

    for (int b : {0, 7, 25, 26, 29})
        emulated_.SetKey(0, static_cast<uint16_t>(BTN_TRIGGER + b), true);
    EXPECT_TRUE(Shows(
        0, [](const PadReading& r) { return r.buttons == ((1u << 0) | (1u << 7) | (1u << 25)); }));
}

TEST_F(EvdevPadsTest, TheHatPushesTheStickToItsEndsAndAPadWithoutAxesRests) {
    PadModel model = RawPad(1, 4);
    model.axes = {ABS_HAT0X, ABS_HAT0Y};
    ASSERT_EQ(emulated_.Plug(model), 0);
    Start();
    EXPECT_TRUE(Shows(0, [](const PadReading& r) { return r.x == 0x8000 && r.y == 0x8000; }));
    const struct {
        int x, y;
        uint32_t readX, readY;
    } cases[] = {
        {-1, 0, 0, 0x8000}, {1, 1, 0xFFFF, 0xFFFF}, {0, -1, 0x8000, 0}, {0, 0, 0x8000, 0x8000}};
    for (const auto& c : cases) {
        emulated_.SetAxis(0, ABS_HAT0X, c.x);
        emulated_.SetAxis(0, ABS_HAT0Y, c.y);
        EXPECT_TRUE(Shows(0, [&](const PadReading& r) { return r.x == c.readX && r.y == c.readY; }))
            << c.x << "," << c.y;
    }
}

TEST_F(EvdevPadsTest, EventsTheKernelDroppedAreMadeGoodFromTheDeviceState) {
    ASSERT_EQ(emulated_.Plug(RawPad(1)), 0);
    Start();
    emulated_.SetKey(0, BTN_TRIGGER + 1, true);
    ASSERT_TRUE(Shows(0, [](const PadReading& r) { return r.buttons == 1u << 1; }));
    // One key let go and another pressed while the kernel dropped events.
    emulated_.DropKeyChange(0, BTN_TRIGGER + 1, false);
    emulated_.DropKeyChange(0, BTN_TRIGGER + 2, true);
    EXPECT_TRUE(Shows(0, [](const PadReading& r) { return r.buttons == 1u << 2; }));
    emulated_.SetKey(0, BTN_TRIGGER + 3, true);
    EXPECT_TRUE(Shows(0, [](const PadReading& r) { return r.buttons == 0b1100u; }));
}

TEST_F(EvdevPadsTest, AnUnpluggedPadComesBackToItsSlotByModelOrSerial) {
    for (uint16_t product : {1, 2}) ASSERT_GE(emulated_.Plug(RawPad(product)), 0);
    PadModel withSerial = RawPad(3);
    withSerial.serial = "aa:bb:cc";
    ASSERT_EQ(emulated_.Plug(withSerial), 2);
    Start();
    for (int pad = 0; pad < 3; ++pad) Mark(pad);
    for (int pad = 0; pad < 3; ++pad) ASSERT_TRUE(Holds(pad, pad));

    emulated_.Unplug(0);
    emulated_.Unplug(2);
    ASSERT_TRUE(Empty(0) && Empty(2));
    EXPECT_TRUE(Holds(1, 1));
    // The same model on another device file; the same serial under another
    // name (what another port gives a wireless pad).
    ASSERT_EQ(emulated_.Plug(RawPad(1)), 3);
    withSerial.name = "Pad 3 on Bluetooth";
    ASSERT_EQ(emulated_.Plug(withSerial), 4);
    ASSERT_TRUE(DrainUntil([&] { return pads_->ConnectionCount() == 5; }));
    Mark(3);
    Mark(4);
    EXPECT_TRUE(Holds(0, 3));
    EXPECT_TRUE(Holds(2, 4));
}

TEST_F(EvdevPadsTest, ANewPadTakesTheLowestFreeSlotAndTheSeventeenthWaits) {
    for (uint16_t product = 1; product <= 17; ++product)
        ASSERT_GE(emulated_.Plug(RawPad(product)), 0);
    Start();
    for (int pad = 0; pad < 17; ++pad) Mark(pad);
    for (int slot = 0; slot < 16; ++slot) ASSERT_TRUE(Holds(slot, slot));

    emulated_.Unplug(4);
    EXPECT_TRUE(Holds(4, 16)) << "the waiting pad takes the freed slot";
    // A new model takes the lowest free slot; the model that left it, its
    // slot taken, the next one.
    emulated_.Unplug(7);
    emulated_.Unplug(9);
    ASSERT_TRUE(Empty(7) && Empty(9));
    ASSERT_EQ(emulated_.Plug(RawPad(18)), 17);
    ASSERT_TRUE(DrainUntil([&] { return pads_->ConnectionCount() == 18; }));
    ASSERT_EQ(emulated_.Plug(RawPad(8)), 18);
    Mark(17);
    Mark(18);
    EXPECT_TRUE(Holds(7, 17));
    EXPECT_TRUE(Holds(9, 18));
    EXPECT_EQ(pads_->ConnectionCount(), 19u);
}

// A PlayStation pad's touchpad, on the same hardware, clicks as button 13;
// another pad's touchpad-like device does not.
TEST_F(EvdevPadsTest, APlayStationTouchpadClicksAsButton13OfItsPad) {
    PadModel ds4 = RawPad(0x09CC);
    ds4.vendor = 0x054C;
    ds4.version = 0x8100;
    ds4.driver = "playstation";
    ds4.keys = {BTN_SOUTH, BTN_EAST, BTN_NORTH, BTN_WEST};
    PadModel touchpad;
    touchpad.name = "Wireless Controller Touchpad";
    touchpad.vendor = 0x054C;
    touchpad.product = 0x09CC;
    touchpad.keys = {BTN_LEFT, BTN_TOOL_FINGER, BTN_TOUCH};
    touchpad.axes = {ABS_X, ABS_Y};
    ASSERT_EQ(emulated_.Plug(ds4), 0);
    touchpad.touchpadOf = 0;
    ASSERT_EQ(emulated_.Plug(touchpad), 1);  // there before the program
    Start();
    ASSERT_EQ(emulated_.Plug(ds4), 2);  // plugged in while it runs
    touchpad.touchpadOf = 2;
    ASSERT_EQ(emulated_.Plug(touchpad), 3);
    ASSERT_TRUE(DrainUntil([&] { return pads_->ConnectionCount() == 2; }));

    for (int pad : {0, 2}) {
        const int slot = pad / 2;
        emulated_.SetKey(pad + 1, BTN_LEFT, true);
        EXPECT_TRUE(Shows(slot, [](const PadReading& r) { return r.buttons == 1u << 13; }));
        emulated_.SetKey(pad + 1, BTN_LEFT, false);
        emulated_.SetKey(pad, BTN_WEST, true);  // Square: 0
        EXPECT_TRUE(Shows(slot, [](const PadReading& r) { return r.buttons == 1u; }));
        emulated_.SetKey(pad, BTN_WEST, false);
    }
    // Unplugging the touchpad alone leaves the pad.
    emulated_.Unplug(3);
    emulated_.SetKey(2, BTN_WEST, true);
    EXPECT_TRUE(Shows(1, [](const PadReading& r) { return r.buttons == 1u; }));
}

}  // namespace
}  // namespace kelvaro::linux_backend
