#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <thread>
#include <vector>

#include "platform/KeyReceiverWindow.h"
#include "platform/linux/LinuxPlatform.h"
#include "platform/linux/VirtualKeyMap.h"

namespace kelvaro::testing {
namespace {

using linux_backend::KeysymOfVirtualKey;

constexpr unsigned long kF13Keysym = 0xFFCA;

KeyEvent Down(int vk) { return {static_cast<uint16_t>(vk), 0, 0}; }
KeyEvent Up(int vk) { return {static_cast<uint16_t>(vk), 0, kKeyEventKeyUp}; }

class X11KeysTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs an X server";
        receiver = std::make_unique<KeyReceiverWindow>();
        ASSERT_TRUE(receiver->Ok());
        platform = std::make_unique<LinuxPlatform>();
        ASSERT_TRUE(platform->HasDisplay());
        receiver->Drain();
    }

    void Send(std::vector<KeyEvent> events) {
        platform->SendKeyEvents(events.data(), static_cast<int>(events.size()));
    }

    // The next key event, which must come: fails the test otherwise.
    ReceivedKey Next() {
        auto key = receiver->NextKey();
        EXPECT_TRUE(key.has_value()) << "no key event arrived";
        return key.value_or(ReceivedKey{false, 0});
    }

    bool Carries(int keycode, int vk) {
        auto keysyms = receiver->KeysymsOn(keycode);
        return std::find(keysyms.begin(), keysyms.end(), KeysymOfVirtualKey(vk)) != keysyms.end();
    }

    std::unique_ptr<KeyReceiverWindow> receiver;
    std::unique_ptr<LinuxPlatform> platform;
};

TEST_F(X11KeysTest, BatchArrivesInOrder) {
    Send({Down('A'), Down('S'), Up('A'), Up('S')});
    ReceivedKey aDown = Next(), sDown = Next(), aUp = Next(), sUp = Next();
    EXPECT_TRUE(aDown.press && sDown.press);
    EXPECT_FALSE(aUp.press || sUp.press);
    EXPECT_TRUE(Carries(aDown.keycode, 'A'));
    EXPECT_TRUE(Carries(sDown.keycode, 'S'));
    EXPECT_EQ(aUp.keycode, aDown.keycode);
    EXPECT_EQ(sUp.keycode, sDown.keycode);
}

TEST_F(X11KeysTest, EveryKeyTheProgramUsesReachesTheWindow) {
    for (const auto& binding : linux_backend::VirtualKeyBindings()) {
        int vk = binding.virtualKey;
        // The lock keys go twice, to leave the server's lock state as it was.
        int times = vk == 0x90 || vk == 0x91 ? 2 : 1;
        for (int i = 0; i < times; ++i) {
            Send({Down(vk), Up(vk)});
            ReceivedKey down = Next(), up = Next();
            EXPECT_TRUE(down.press && !up.press) << std::hex << vk;
            EXPECT_EQ(up.keycode, down.keycode) << std::hex << vk;
            EXPECT_TRUE(Carries(down.keycode, vk)) << "virtual key 0x" << std::hex << vk;
        }
    }
}

TEST_F(X11KeysTest, KeysSharingAKeyOnTheKeymapGetKeysOfTheirOwn) {
    // On a US keymap ":" sits on ";", "@" on "2", "^" on "6" and "_" on "-",
    // and both backslash keys share one keysym.
    std::vector<int> codes = {0xBA, 0xBB, 0xC0, '2', 0xDE, '6', 0xDF, 0xBD, 0xDC, 0xE2, 0x2A, 0x2C};
    std::vector<int> unshifted = {0xBB, '2', '6', 0xBD, 0xDC, 0x2C};
    std::map<int, int> ownKeycode;
    for (int vk : unshifted) ownKeycode[vk] = receiver->KeycodeOf(KeysymOfVirtualKey(vk));
    std::vector<KeyEvent> batch;
    for (int vk : codes) batch.push_back(Down(vk));
    for (int vk : codes) batch.push_back(Up(vk));
    Send(batch);
    std::map<int, int> keycodeOf;
    std::set<int> keycodes;
    for (int vk : codes) {
        ReceivedKey key = Next();
        EXPECT_TRUE(Carries(key.keycode, vk)) << "virtual key 0x" << std::hex << vk;
        keycodeOf[vk] = key.keycode;
        keycodes.insert(key.keycode);
    }
    EXPECT_EQ(keycodes.size(), codes.size());
    // Keys the keymap has unshifted stay on their own keys.
    for (int vk : unshifted) EXPECT_EQ(keycodeOf[vk], ownKeycode[vk]) << std::hex << vk;
}

TEST_F(X11KeysTest, KeysMissingFromTheKeymapBorrowAKeycodeAndGiveItBack) {
    ASSERT_EQ(receiver->KeycodeOf(kF13Keysym), 0) << "this keymap has F13; nothing to borrow";
    Send({Down(0x7C), Up(0x7C)});
    ReceivedKey down = Next();
    EXPECT_EQ(Next().keycode, down.keycode);
    EXPECT_TRUE(Carries(down.keycode, 0x7C));

    platform.reset();
    EXPECT_TRUE(receiver->KeysymsOn(down.keycode).empty());
}

TEST_F(X11KeysTest, HeldBorrowedKeyKeepsItsKeycodeWhileOthersAreLent) {
    Send({Down(0x7C)});
    int held = Next().keycode;
    // More keys the keymap lacks than Xvfb has spare keycodes, twice round.
    std::vector<int> others = {0x0C, 0x29, 0x2B, 0xBA, 0xC0, 0xDE, 0xDF, 0xE2};
    for (int vk = 0x7D; vk <= 0x87; ++vk) others.push_back(vk);
    std::set<std::pair<int, int>> lent;  // (keycode, virtual key)
    for (int round = 0; round < 2; ++round) {
        for (int vk : others) {
            Send({Down(vk), Up(vk)});
            int keycode = Next().keycode;
            Next();
            EXPECT_NE(keycode, held);
            EXPECT_TRUE(Carries(keycode, vk)) << std::hex << vk;
            lent.insert({keycode, vk});
        }
    }
    std::set<int> keycodes;
    for (auto [keycode, vk] : lent) keycodes.insert(keycode);
    ASSERT_LT(keycodes.size(), lent.size()) << "no keycode was lent twice: nothing tested";

    Send({Up(0x7C)});
    ReceivedKey up = Next();
    EXPECT_FALSE(up.press);
    EXPECT_EQ(up.keycode, held);
    EXPECT_TRUE(Carries(held, 0x7C));
}

TEST_F(X11KeysTest, KeysStillHeldAreReleasedOnDestruction) {
    Send({Down('Q')});
    ReceivedKey down = Next();
    platform.reset();
    ReceivedKey up = Next();
    EXPECT_FALSE(up.press);
    EXPECT_EQ(up.keycode, down.keycode);
}

TEST_F(X11KeysTest, KeyStateFollowsPresses) {
    struct Case {
        int pressed;
        int asked;
        bool down;
    } cases[] = {
        {'A', 'A', true},         {'A', 'B', false},   {0xA1, 0xA1, true},
        {0xA1, vk::kShift, true}, {0xA1, 0xA0, false}, {0xA2, vk::kControl, true},
        {0xA5, vk::kMenu, true},  {0x74, 0x74, true},  {0x62, 0x62, true},
        {0x5B, 0x5B, true},       {0x7C, 0x7C, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform->KeyState(c.asked), 0) << std::hex << c.asked;
        Send({Down(c.pressed)});
        EXPECT_EQ(platform->KeyState(c.asked), c.down ? kKeyDownBit : 0) << std::hex << c.asked;
        Send({Up(c.pressed)});
        EXPECT_EQ(platform->KeyState(c.asked), 0) << std::hex << c.asked;
    }
    for (int bad : {-1, 0, 256, 0x6C}) EXPECT_EQ(platform->KeyState(bad), 0);
}

TEST_F(X11KeysTest, LeftModifierState) {
    Send({Down(0xA0)});
    EXPECT_NE(platform->AsyncLeftModifierState(0xA0), 0);
    EXPECT_EQ(platform->AsyncLeftModifierState(0xA2), 0);
    Send({Up(0xA0), Down(0xA3)});
    EXPECT_EQ(platform->AsyncLeftModifierState(0xA0), 0);
    EXPECT_EQ(platform->AsyncLeftModifierState(0xA2), 0);
    Send({Up(0xA3)});
}

TEST_F(X11KeysTest, LeftModifierStateSeesAPressMadeJustBefore) {
    // Asked right after the key event it comes with, while the switch keys
    // keep querying the keymap: a keymap read before the press must not answer.
    const int leftShift = receiver->KeycodeOf(KeysymOfVirtualKey(vk::kLeftShift));
    ASSERT_NE(leftShift, 0);
    EXPECT_EQ(platform->KeyState(vk::kShift), 0);
    receiver->PressElsewhere(leftShift, true);
    EXPECT_NE(platform->AsyncLeftModifierState(vk::kLeftShift), 0);
    receiver->PressElsewhere(leftShift, false);
    EXPECT_EQ(platform->AsyncLeftModifierState(vk::kLeftShift), 0);
}

TEST_F(X11KeysTest, KeysPressedByAnotherProgramShowWithinAMillisecond) {
    int keycode = receiver->KeycodeOf(KeysymOfVirtualKey(0x70));
    ASSERT_NE(keycode, 0);
    EXPECT_EQ(platform->KeyState(0x70), 0);
    receiver->PressElsewhere(keycode, true);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_EQ(platform->KeyState(0x70), kKeyDownBit);
    receiver->PressElsewhere(keycode, false);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_EQ(platform->KeyState(0x70), 0);
}

TEST_F(X11KeysTest, UnknownKeysAndEmptyBatchesAreDropped) {
    Send({Down(0x6C), Down(0), Down(0xFF), Up(0xFF), Down('Z'), Up('Z')});
    Send({});
    platform->SendKeyEvents(nullptr, 0);
    ReceivedKey z = Next();
    EXPECT_TRUE(z.press);
    EXPECT_TRUE(Carries(z.keycode, 'Z'));
    EXPECT_FALSE(Next().press);
    EXPECT_FALSE(receiver->NextKey(50).has_value());
}

TEST(LinuxPlatformWithoutDisplay, KeysAreDroppedAndUpTitleEmpty) {
    LinuxPlatform platform(":65000");
    EXPECT_FALSE(platform.HasDisplay());
    KeyEvent press = Down('A');
    platform.SendKeyEvents(&press, 1);
    EXPECT_EQ(platform.KeyState('A'), 0);
    EXPECT_EQ(platform.KeyState(vk::kMenu), 0);
    EXPECT_EQ(platform.AsyncLeftModifierState(vk::kLeftShift), 0);
    char title[16] = "stale";
    EXPECT_EQ(platform.ForegroundWindowTitle(title, sizeof title), 0u);
    EXPECT_STREQ(title, "");
    EXPECT_EQ(platform.ScanCodeOf('A'), 0x1E);
    PadReading reading;
    EXPECT_NE(platform.ReadPad(0, reading), 0);
}

}  // namespace
}  // namespace kelvaro::testing
