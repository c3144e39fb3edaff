// The keycode table on real keymaps: the test X server is switched to each
// layout with setxkbmap, as a user switches theirs, and set back to US after.

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "game/KeyNames.h"
#include "platform/KeyReceiverWindow.h"
#include "platform/linux/LinuxPlatform.h"

namespace kelvaro::testing {
namespace {

struct KeyAt {
    int keycode;  // evdev code + 8, as on the test server
    int virtualKey;
};

struct WindowsLayout {
    const char* xkbLayout;
    std::vector<KeyAt> keys;
};

// What Windows' own layouts give these keys, written down from the layouts
// themselves: the punctuation keys by place, letters where they move. A game
// that reads keycodes the way Wine does sees the same.
const WindowsLayout kLayouts[] = {
    {"us", {{21, 0xBB},  {47, 0xBA}, {48, 0xDE},  {49, 0xC0}, {20, 0xBD}, {34, 0xDB},
            {35, 0xDD},  {51, 0xDC}, {59, 0xBC},  {60, 0xBE}, {61, 0xBF}, {94, 0xE2},
            {38, 'A'},   {29, 'Y'},  {52, 'Z'},   {10, '1'},  {87, 0x61}, {36, 0x0D},
            {104, 0x0D}, {62, 0xA1}, {108, 0xA5}, {67, 0x70}, {133, 0x5B}}},
    {"jp",
     {{47, 0xBB},
      {48, 0xBA},
      {34, 0xC0},
      {35, 0xDB},
      {51, 0xDD},
      {21, 0xDE},
      {20, 0xBD},
      {132, 0xDC},
      {97, 0xE2},
      {59, 0xBC},
      {60, 0xBE},
      {61, 0xBF},
      {38, 'A'},
      {10, '1'}}},
    {"de",
     {{49, 0xDC},
      {20, 0xDB},
      {21, 0xDD},
      {34, 0xBA},
      {35, 0xBB},
      {51, 0xBF},
      {47, 0xC0},
      {48, 0xDE},
      {59, 0xBC},
      {60, 0xBE},
      {61, 0xBD},
      {94, 0xE2},
      {29, 'Z'},
      {52, 'Y'},
      {108, 0xA5}}},
    {"fr", {{49, 0xDE}, {20, 0xDB}, {21, 0xBB}, {34, 0xDD}, {35, 0xBA}, {51, 0xDC}, {48, 0xC0},
            {58, 0xBC}, {59, 0xBE}, {60, 0xBF}, {61, 0xDF}, {94, 0xE2}, {24, 'A'},  {38, 'Q'},
            {25, 'Z'},  {52, 'W'},  {47, 'M'},  {10, '1'},  {19, '0'},  {108, 0xA5}}},
    {"gb", {{49, 0xDF}, {48, 0xC0}, {51, 0xDE}, {94, 0xDC}, {21, 0xBB}, {47, 0xBA}}},
    // No rule of its own: keys get the code of the US key in their place.
    {"ru", {{24, 'Q'}, {38, 'A'}, {47, 0xBA}, {10, '1'}}},
};

class KeyboardLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs an X server";
        platform = std::make_unique<LinuxPlatform>();
        ASSERT_TRUE(platform->HasDisplay());
    }
    void TearDown() override {
        if (std::getenv("DISPLAY")) SetLayout("us");
    }

    static void SetLayout(const std::string& layout) {
        ASSERT_EQ(std::system(("setxkbmap " + layout).c_str()), 0) << layout;
    }

    // The backend reads the keymap again when the server reports the change:
    // wait until it answers for the layout, then check every key.
    void ExpectTable(const WindowsLayout& layout) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        auto allMatch = [&] {
            for (const KeyAt& key : layout.keys)
                if (platform->VirtualKeyOfKeycode(key.keycode) != key.virtualKey) return false;
            return true;
        };
        while (!allMatch() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        for (const KeyAt& key : layout.keys)
            EXPECT_EQ(platform->VirtualKeyOfKeycode(key.keycode), key.virtualKey)
                << layout.xkbLayout << " keycode " << key.keycode;
    }

    std::unique_ptr<LinuxPlatform> platform;
};

TEST_F(KeyboardLayoutTest, EachKeyHasTheCodeWindowsGivesItAndFollowsALayoutSwitch) {
    for (const WindowsLayout& layout : kLayouts) {
        SetLayout(layout.xkbLayout);
        ExpectTable(layout);
    }
}

// A key is stored by name as the settings dialog stores a pressed key, and
// sent later, maybe on another layout; a Wine-style reader turns the keycode
// that arrives into the code its layout gives that key. It must read the
// stored code, and on the same layout get the very key that was pressed.
TEST_F(KeyboardLayoutTest, AStoredKeyReachesAKeycodeReaderAsTheSameKey) {
    auto receiver = std::make_unique<KeyReceiverWindow>();
    ASSERT_TRUE(receiver->Ok());
    KeyNames names(*platform);
    names.InitKeyNames();

    // (keycode pressed, code stored) on each layout.
    std::vector<std::vector<std::pair<int, int>>> storedKeys;
    for (const WindowsLayout& stored : kLayouts) {
        SetLayout(stored.xkbLayout);
        ExpectTable(stored);
        auto& keys = storedKeys.emplace_back();
        for (const KeyAt& pressed : stored.keys) {
            if (pressed.virtualKey < 0xBA) continue;  // the punctuation keys
            const std::string name =
                names.KeyNameOf(platform->VirtualKeyOfKeycode(pressed.keycode), {});
            ASSERT_FALSE(name.empty()) << stored.xkbLayout << " keycode " << pressed.keycode;
            uint8_t extended = 0;
            keys.push_back({pressed.keycode, names.FindKeyByName(name, extended)});
        }
    }

    int readBack = 0;
    for (const WindowsLayout& played : kLayouts) {
        SetLayout(played.xkbLayout);
        ExpectTable(played);
        receiver->Drain();
        for (size_t s = 0; s < std::size(kLayouts); ++s) {
            const WindowsLayout& stored = kLayouts[s];
            for (auto [pressedKeycode, vk] : storedKeys[s]) {
                const std::string where = std::string("stored on ") + stored.xkbLayout +
                                          ", played on " + played.xkbLayout + ", keycode " +
                                          std::to_string(pressedKeycode);
                KeyEvent press[] = {{static_cast<uint16_t>(vk), 0, 0},
                                    {static_cast<uint16_t>(vk), 0, kKeyEventKeyUp}};
                platform->SendKeyEvents(press, 2);
                auto down = receiver->NextKey();
                auto up = receiver->NextKey();
                ASSERT_TRUE(down && up) << where;
                EXPECT_EQ(up->keycode, down->keycode) << where;
                if (&played == &stored) {
                    EXPECT_EQ(down->keycode, pressedKeycode) << where;
                }
                // A code no key of the played layout carries goes out on a
                // lent keycode, which the reader has no rule for.
                for (const KeyAt& key : played.keys) {
                    if (key.keycode != down->keycode) continue;
                    EXPECT_EQ(key.virtualKey, vk) << where;
                    ++readBack;
                }
            }
        }
    }
    EXPECT_GT(readBack, 200);
}

}  // namespace
}  // namespace kelvaro::testing
