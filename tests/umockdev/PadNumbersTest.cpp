// Every family's pad, as its kernel driver shows it, through the whole
// program to the game window: each button and each d-pad direction sends the
// key mapped to the number Windows gives that button.

#include <X11/keysym.h>
#include <linux/input-event-codes.h>

#include <string>
#include <vector>

#include "e2e/ProgramFixture.h"
#include "text/Cp932.h"
#include "umockdev/EmulatedPads.h"

namespace kelvaro::testing {
namespace {

// The game maps pad 0's buttons 0..15 to the keys A..P and its four
// directions to Q (left), R (up), S (right) and T (down).
constexpr int kMappedButtons = 16;
enum Direction { kLeft = -1, kUp = -2, kRight = -3, kDown = -4 };

TestGame EveryInputGame() {
    TestGame game;
    game.buttons = kMappedButtons + 4;
    std::vector<std::string> names, cells{"1P"}, keys;
    for (int n = 0; n < game.buttons; ++n) {
        names.push_back("B" + std::to_string(n));
        keys.push_back(std::string(1, static_cast<char>('A' + n)));
    }
    for (int n = 0; n < kMappedButtons; ++n) cells.push_back("PAD 0-" + std::to_string(n));
    for (const char* arrow : {"←", "↑", "→", "↓"})
        cells.push_back(Cp932(std::string("PAD 0") + arrow));
    game.assignment = {{Cp932("設定状況")}, cells};
    game.assignment[0].insert(game.assignment[0].end(), names.begin(), names.end());
    game.keys = {names, keys};
    return game;
}

XKeysym KeysymOf(int meaning) { return meaning >= 0 ? XK_a + meaning : XK_q + (-meaning - 1); }

// A key code and what it is on Windows: a button number or a direction.
struct Key {
    uint16_t code;
    int meaning;
};

struct Family {
    const char* test;
    PadModel pad;
    std::vector<Key> keys;
    bool hat;  // the d-pad is ABS_HAT0X/Y
};

const std::vector<uint16_t> kSticksAndHat = {ABS_X,  ABS_Y,  ABS_Z,     ABS_RX,
                                             ABS_RY, ABS_RZ, ABS_HAT0X, ABS_HAT0Y};

// A USB pad as its driver shows it, with the keys of `keys`.
PadModel Usb(const char* name, uint16_t vendor, uint16_t product, uint16_t version,
             const char* driver, const std::vector<Key>& keys,
             const std::vector<uint16_t>& axes = kSticksAndHat) {
    PadModel pad;
    pad.name = name;
    pad.vendor = vendor;
    pad.product = product;
    pad.version = version;
    pad.driver = driver;
    for (const Key& key : keys) pad.keys.push_back(key.code);
    pad.axes = axes;
    return pad;
}

const std::vector<Key> kXbox = {
    {BTN_A, 0},      {BTN_B, 1},      {BTN_X, 2},     {BTN_Y, 3},     {BTN_TL, 4},
    {BTN_TR, 5},     {BTN_SELECT, 6}, {BTN_START, 7}, {BTN_MODE, 10},  // Guide: none on Windows
    {BTN_THUMBL, 8}, {BTN_THUMBR, 9},
};
const std::vector<Key> kXboxSeries = [] {
    std::vector<Key> keys = kXbox;
    keys.push_back({KEY_RECORD, 11});  // Share: none on Windows
    return keys;
}();
// xpad's wireless receiver gives the d-pad as keys.
const std::vector<Key> kXboxWireless = [] {
    std::vector<Key> keys = kXbox;
    keys.insert(keys.end(), {{BTN_TRIGGER_HAPPY1, kLeft},
                             {BTN_TRIGGER_HAPPY2, kRight},
                             {BTN_TRIGGER_HAPPY3, kUp},
                             {BTN_TRIGGER_HAPPY4, kDown}});
    return keys;
}();
const std::vector<Key> kPlayStation = {
    {BTN_SOUTH, 1}, {BTN_EAST, 2},    {BTN_NORTH, 3},   {BTN_WEST, 0},   {BTN_TL, 4},
    {BTN_TR, 5},    {BTN_TL2, 6},     {BTN_TR2, 7},     {BTN_SELECT, 8}, {BTN_START, 9},
    {BTN_MODE, 12}, {BTN_THUMBL, 10}, {BTN_THUMBR, 11},
};
const std::vector<Key> kSwitchPro = {
    {BTN_SOUTH, 0}, {BTN_EAST, 1},  {BTN_NORTH, 3},   {BTN_WEST, 2},    {BTN_Z, 13},  // Capture
    {BTN_TL, 4},    {BTN_TR, 5},    {BTN_TL2, 6},     {BTN_TR2, 7},     {BTN_SELECT, 8},
    {BTN_START, 9}, {BTN_MODE, 12}, {BTN_THUMBL, 10}, {BTN_THUMBR, 11},
};
// Raw order: the n-th key code from BTN_JOYSTICK up is button n.
std::vector<Key> RawButtons(int count) {
    std::vector<Key> keys;
    for (int n = 0; n < count; ++n) keys.push_back({static_cast<uint16_t>(BTN_TRIGGER + n), n});
    return keys;
}

std::vector<Family> Families() {
    const char* kDs4 = "Sony Interactive Entertainment Wireless Controller";
    const std::vector<Key> raw14 = RawButtons(14), raw12 = RawButtons(12);
    return {
        {"Xbox360_xpad", Usb("Microsoft X-Box 360 pad", 0x045E, 0x028E, 0x0114, "xpad", kXbox),
         kXbox, true},
        // Another maker's pad: only its driver tells its family.
        {"XboxThirdParty_xpad", Usb("Generic X-Box pad", 0x0E6F, 0x02A1, 0x0110, "xpad", kXbox),
         kXbox, true},
        {"XboxSeries_xpad",
         Usb("Microsoft Xbox Series S|X Controller", 0x045E, 0x0B12, 0x0509, "xpad", kXboxSeries),
         kXboxSeries, true},
        {"Xbox360Wireless_xpad",
         Usb("Xbox 360 Wireless Receiver", 0x045E, 0x0719, 0x0100, "xpad", kXboxWireless,
             {ABS_X, ABS_Y, ABS_Z, ABS_RX, ABS_RY, ABS_RZ}),
         kXboxWireless, false},
        {"DualShock4_hidplaystation",
         Usb(kDs4, 0x054C, 0x09CC, 0x8100, "playstation", kPlayStation), kPlayStation, true},
        {"DualSense_hidplaystation",
         Usb("Sony Interactive Entertainment DualSense Wireless Controller", 0x054C, 0x0CE6, 0x8111,
             "playstation", kPlayStation),
         kPlayStation, true},
        {"DualShock4_hidsony", Usb(kDs4, 0x054C, 0x09CC, 0x8111, "sony", kPlayStation),
         kPlayStation, true},
        {"DualShock4_olderhidsony",
         Usb("Sony Computer Entertainment Wireless Controller", 0x054C, 0x05C4, 0x0111, "sony",
             raw14),
         raw14, true},
        {"SwitchPro_hidnintendo",
         Usb("Nintendo Switch Pro Controller", 0x057E, 0x2009, 0x8111, "nintendo", kSwitchPro,
             {ABS_X, ABS_Y, ABS_RX, ABS_RY, ABS_HAT0X, ABS_HAT0Y}),
         kSwitchPro, true},
        {"Generic_hidgeneric",
         Usb("DragonRise Inc.   Generic   USB  Joystick  ", 0x0079, 0x0006, 0x0110, "hid-generic",
             raw12, {ABS_X, ABS_Y, ABS_Z, ABS_RX, ABS_RZ, ABS_HAT0X, ABS_HAT0Y}),
         raw12, true},
    };
}

class PadNumbersTest : public ProgramTest, public ::testing::WithParamInterface<Family> {
protected:
    PadNumbersTest() : ProgramTest(false, EveryInputGame()) {}

    void SetUp() override {
        if (!pads_.Ok()) GTEST_SKIP() << "needs umockdev";
        ASSERT_EQ(pads_.Plug(GetParam().pad), 0);
        ProgramTest::SetUp();
    }

    // One press and release, and the key they must send.
    void Expect(const std::function<void(bool)>& press, int meaning, const std::string& what) {
        press(true);
        EXPECT_TRUE(Received(kPress, KeysymOf(meaning))) << what;
        press(false);
        EXPECT_TRUE(Received(kRelease, KeysymOf(meaning))) << what;
    }

    EmulatedPads pads_;
};

TEST_P(PadNumbersTest, EveryButtonAndTheDpadGiveWindowsNumbers) {
    for (const Key& key : GetParam().keys)
        Expect([&](bool down) { pads_.SetKey(0, key.code, down); }, key.meaning,
               "key code 0x" + std::to_string(key.code));
    if (!GetParam().hat) return;
    const struct {
        uint16_t axis;
        int value;
        int meaning;
    } hat[] = {
        {ABS_HAT0X, -1, kLeft},
        {ABS_HAT0Y, -1, kUp},
        {ABS_HAT0X, 1, kRight},
        {ABS_HAT0Y, 1, kDown},
    };
    for (const auto& h : hat)
        Expect([&](bool down) { pads_.SetAxis(0, h.axis, down ? h.value : 0); }, h.meaning,
               "hat " + std::to_string(h.axis) + " " + std::to_string(h.value));
}

INSTANTIATE_TEST_SUITE_P(Kernel, PadNumbersTest, ::testing::ValuesIn(Families()),
                         [](const auto& info) { return std::string(info.param.test); });

}  // namespace
}  // namespace kelvaro::testing
