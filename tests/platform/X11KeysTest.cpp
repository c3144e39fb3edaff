#include <X11/keysym.h>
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
#include "platform/WakeUpsPolling.h"
#include "platform/linux/LinuxPlatform.h"
#include "platform/linux/VirtualKeyMap.h"

namespace kelvaro::testing {
namespace {

using linux_backend::KeysymToLend;

constexpr unsigned long kF13Keysym = 0xFFCA;
constexpr unsigned long kAKeysym = 0x61, kSKeysym = 0x73, kZKeysym = 0x7A;
constexpr unsigned long kShiftLKeysym = 0xFFE1, kF1Keysym = 0xFFBE, kF2Keysym = 0xFFBF;

// Every code the key name table names, every letter and digit, and Super_L
// (the fourth player's switch modifier): all must be sendable and queryable.
std::vector<int> KeysTheProgramUses() {
    std::vector<int> codes = {0x08, 0x09, 0x0C, 0x0D, 0x1B, 0x5B, 0x6A, 0x6B, 0x6D,
                              0x6E, 0x6F, 0x90, 0x91, 0xBA, 0xBB, 0xBC, 0xBD, 0xBE,
                              0xBF, 0xC0, 0xDB, 0xDC, 0xDD, 0xDE, 0xDF, 0xE2};
    auto range = [&](int from, int to) {
        for (int c = from; c <= to; ++c) codes.push_back(c);
    };
    range(0x20, 0x2F);  // Space .. Help
    range('0', '9');
    range('A', 'Z');
    range(0x60, 0x69);  // Numpad0..9
    range(0x70, 0x87);  // F1..F24
    range(0xA0, 0xA5);  // left/right Shift, Control, Alt
    return codes;
}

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

    // Takes in what wakes the loop, as the loop does, until the key's state
    // is `state`; false after a second.
    bool ShowsWithin(int virtualKey, bool down) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(1);
        WakeUps& wakeUps = platform->WakeUpSources();
        while (platform->KeyDown(virtualKey) != down) {
            if (std::chrono::steady_clock::now() > end) return false;
            AfterTurnAsTheLoop(wakeUps);
            Readable(wakeUps.Descriptors(), 10);
            DrainReadable(wakeUps);
        }
        return true;
    }

    // Takes in, as the loop does after a turn and when woken, whatever comes
    // for that long; true when some of it may change what a turn reads.
    // The raw key connection once a first key went out and its news was
    // taken in: the first key sent may make the XTest keyboard the source of
    // the core keyboard, which the server tells as news. -1 without it.
    int RawKeysSettled() {
        Send({Down('A'), Up('A')});
        TakeInFor(std::chrono::milliseconds(200));
        return platform->WakeUpSources().MutedDescriptor();
    }

    bool TakeInFor(std::chrono::milliseconds time) {
        const auto end = std::chrono::steady_clock::now() + time;
        WakeUps& wakeUps = platform->WakeUpSources();
        bool changes = false;
        while (std::chrono::steady_clock::now() < end) {
            changes = AfterTurnAsTheLoop(wakeUps) || changes;
            if (Readable(wakeUps.Descriptors(), 10)) changes = DrainReadable(wakeUps) || changes;
        }
        return changes;
    }

    bool Carries(int keycode, unsigned long keysym) {
        auto keysyms = receiver->KeysymsOn(keycode);
        return std::find(keysyms.begin(), keysyms.end(), keysym) != keysyms.end();
    }

    std::unique_ptr<KeyReceiverWindow> receiver;
    std::unique_ptr<LinuxPlatform> platform;
};

TEST_F(X11KeysTest, BatchArrivesInOrder) {
    Send({Down('A'), Down('S'), Up('A'), Up('S')});
    ReceivedKey aDown = Next(), sDown = Next(), aUp = Next(), sUp = Next();
    EXPECT_TRUE(aDown.press && sDown.press);
    EXPECT_FALSE(aUp.press || sUp.press);
    EXPECT_TRUE(Carries(aDown.keycode, kAKeysym));
    EXPECT_TRUE(Carries(sDown.keycode, kSKeysym));
    EXPECT_EQ(aUp.keycode, aDown.keycode);
    EXPECT_EQ(sUp.keycode, sDown.keycode);
}

TEST_F(X11KeysTest, EveryKeyTheProgramUsesReachesTheWindow) {
    for (int vk : KeysTheProgramUses()) {
        // The lock keys go twice, to leave the server's lock state as it was.
        int times = vk == 0x90 || vk == 0x91 ? 2 : 1;
        for (int i = 0; i < times; ++i) {
            Send({Down(vk), Up(vk)});
            ReceivedKey down = Next(), up = Next();
            EXPECT_TRUE(down.press && !up.press) << std::hex << vk;
            EXPECT_EQ(up.keycode, down.keycode) << std::hex << vk;
            // Sent on the key that a key press there would be named by.
            EXPECT_EQ(platform->VirtualKeyOfKeycode(down.keycode), vk) << std::hex << vk;
        }
    }
}

TEST_F(X11KeysTest, PunctuationGoesOnTheKeyThatCarriesItInTheLayout) {
    // On the US keymap of the test server; a code no US key carries (0xDF,
    // "_" on a Japanese keyboard) goes on a spare keycode.
    const std::pair<int, int> keys[] = {{0xBA, 47}, {0xBB, 21}, {0xC0, 49}, {0xDE, 48},
                                        {0xDC, 51}, {0xE2, 94}, {0xBD, 20}, {0xBF, 61}};
    for (auto [vk, keycode] : keys) {
        Send({Down(vk), Up(vk)});
        EXPECT_EQ(Next().keycode, keycode) << std::hex << vk;
        Next();
    }
    ASSERT_EQ(receiver->KeycodeOf(KeysymToLend(0xDF)), 20) << "underscore is shifted minus";
    Send({Down(0xDF), Up(0xDF)});
    ReceivedKey lent = Next();
    Next();
    EXPECT_NE(lent.keycode, 20);
    EXPECT_TRUE(Carries(lent.keycode, KeysymToLend(0xDF)));
}

TEST_F(X11KeysTest, KeysMissingFromTheKeymapBorrowAKeycodeAndGiveItBack) {
    ASSERT_EQ(receiver->KeycodeOf(kF13Keysym), 0) << "this keymap has F13; nothing to borrow";
    Send({Down(0x7C), Up(0x7C)});
    ReceivedKey down = Next();
    EXPECT_EQ(Next().keycode, down.keycode);
    EXPECT_TRUE(Carries(down.keycode, kF13Keysym));

    platform.reset();
    EXPECT_TRUE(receiver->KeysymsOn(down.keycode).empty());
}

TEST_F(X11KeysTest, HeldBorrowedKeyKeepsItsKeycodeWhileOthersAreLent) {
    // Fewer spare keycodes than codes to lend: all but a few are taken by
    // another client (VoidSymbol names no key), and given back after.
    constexpr unsigned long kVoidSymbol = 0xFFFFFF;
    std::vector<int> taken;
    for (int keycode = 8, free = 0; keycode < 256; ++keycode) {
        if (!receiver->KeysymsOn(keycode).empty() || ++free <= 6) continue;
        receiver->SetKeysym(keycode, kVoidSymbol);
        taken.push_back(keycode);
    }
    struct GiveBack {
        KeyReceiverWindow& receiver;
        std::vector<int>& keycodes;
        ~GiveBack() {
            for (int keycode : keycodes) receiver.SetKeysym(keycode, 0);
        }
    } giveBack{*receiver, taken};
    platform = std::make_unique<LinuxPlatform>();

    Send({Down(0x7C)});
    int held = Next().keycode;
    // More keys the keymap lacks than Xvfb has spare keycodes, twice round.
    std::vector<int> others = {0x0C, 0x29, 0x2A, 0x2B, 0xDF};
    for (int vk = 0x7D; vk <= 0x87; ++vk) others.push_back(vk);
    std::set<std::pair<int, int>> lent;  // (keycode, virtual key)
    for (int round = 0; round < 2; ++round) {
        for (int vk : others) {
            Send({Down(vk), Up(vk)});
            int keycode = Next().keycode;
            Next();
            EXPECT_NE(keycode, held);
            EXPECT_TRUE(Carries(keycode, KeysymToLend(vk))) << std::hex << vk;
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
    EXPECT_TRUE(Carries(held, kF13Keysym));
}

// A game on X reads keycodes: each key reaches it as the key whose name the
// player gave, the main Enter and not the keypad's, the right-hand modifier
// and not the left one.
TEST_F(X11KeysTest, EachKeyReachesXAsTheKeyThatCarriesItsName) {
    struct Case {
        int virtualKey;
        std::vector<unsigned long> keysyms;  // any of them
    } cases[] = {
        {0x0D, {XK_Return}},    {0x6F, {XK_KP_Divide}}, {0xBF, {XK_slash}},
        {0xA0, {XK_Shift_L}},   {0xA1, {XK_Shift_R}},   {0xA2, {XK_Control_L}},
        {0xA3, {XK_Control_R}}, {0xA4, {XK_Alt_L}},     {0xA5, {XK_Alt_R, XK_ISO_Level3_Shift}},
        {0x2D, {XK_Insert}},    {0x2E, {XK_Delete}},    {0x24, {XK_Home}},
        {0x23, {XK_End}},       {0x21, {XK_Prior}},     {0x22, {XK_Next}},
        {0x25, {XK_Left}},      {0x28, {XK_Down}},      {0x60, {XK_KP_0, XK_KP_Insert}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.virtualKey);
        Send({Down(c.virtualKey), Up(c.virtualKey)});
        const ReceivedKey down = Next();
        Next();
        // The keysym on the key's first level, as the server's keymap has it.
        const auto keysyms = receiver->KeysymsOn(down.keycode);
        ASSERT_FALSE(keysyms.empty());
        EXPECT_NE(std::find(c.keysyms.begin(), c.keysyms.end(), keysyms.front()), c.keysyms.end())
            << "keycode " << down.keycode << " carries " << std::hex << keysyms.front();
    }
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
        EXPECT_FALSE(platform->KeyDown(c.asked)) << std::hex << c.asked;
        Send({Down(c.pressed)});
        EXPECT_EQ(platform->KeyDown(c.asked), c.down) << std::hex << c.asked;
        Send({Up(c.pressed)});
        EXPECT_FALSE(platform->KeyDown(c.asked)) << std::hex << c.asked;
    }
    for (int bad : {-1, 0, 256, 0x6C}) EXPECT_FALSE(platform->KeyDown(bad));
}

// The keys sent here do not come back as raw key events: they wake nothing,
// and the key state holds them as sent.
TEST_F(X11KeysTest, OwnKeysAreNotHeardBackAndChangeNothing) {
    const int rawKeys = RawKeysSettled();
    ASSERT_GE(rawKeys, 0);
    Send({Down('A')});
    EXPECT_TRUE(platform->KeyDown('A'));
    EXPECT_FALSE(Readable({&rawKeys, 1}, 100)) << "the key's raw event is not sent back";
    EXPECT_FALSE(TakeInFor(std::chrono::milliseconds(200)));
    Send({Up('A')});
    EXPECT_FALSE(TakeInFor(std::chrono::milliseconds(200)));
    EXPECT_FALSE(platform->KeyDown('A'));

    const int keycode = receiver->KeycodeOf(kF1Keysym);
    receiver->PressElsewhere(keycode, true);
    EXPECT_TRUE(TakeInFor(std::chrono::milliseconds(200)));
    receiver->PressElsewhere(keycode, false);
    EXPECT_TRUE(ShowsWithin(0x70, false));
}

// While keys go out the server tells nothing of any key; the drain after
// them asks for the server's keymap, which brings what changed meanwhile.
TEST_F(X11KeysTest, AKeyPressedElsewhereWhileKeysGoOutIsFoundByTheDrainAfterThem) {
    WakeUps& wakeUps = platform->WakeUpSources();
    const int rawKeys = RawKeysSettled();
    const int keycode = receiver->KeycodeOf(kF2Keysym);
    ASSERT_GE(rawKeys, 0);
    // Asked once, the state is kept from then on, as in the program's turns.
    EXPECT_FALSE(platform->KeyDown(0x71));

    Send({Down('S')});
    wakeUps.AfterTurn();
    receiver->PressElsewhere(keycode, true);
    EXPECT_FALSE(Readable({&rawKeys, 1}, 100)) << "unheard while keys go out";
    EXPECT_FALSE(platform->KeyDown(0x71));
    EXPECT_FALSE(wakeUps.Drain(rawKeys));
    ASSERT_TRUE(Readable({&rawKeys, 1}, 1000)) << "the keymap comes";
    EXPECT_TRUE(wakeUps.Drain(rawKeys)) << "and brings it";
    EXPECT_TRUE(platform->KeyDown(0x71) && platform->KeyDown('S'));

    receiver->PressElsewhere(keycode, false);
    EXPECT_TRUE(Readable({&rawKeys, 1}, 1000)) << "heard again at once";
    EXPECT_TRUE(wakeUps.Drain(rawKeys));
    EXPECT_FALSE(platform->KeyDown(0x71));
    Send({Up('S')});
}

// A press of a key already down on the XTest keyboard makes no event: a
// later press elsewhere is still seen.
TEST_F(X11KeysTest, APressOfAKeyHeldHereAgainLeavesPressesElsewhereSeen) {
    const int leftShift = receiver->KeycodeOf(kShiftLKeysym);
    ASSERT_NE(leftShift, 0);
    Send({Down(0xA0), Down(0xA0)});
    Send({Up(0xA0)});
    EXPECT_FALSE(TakeInFor(std::chrono::milliseconds(100)));
    EXPECT_FALSE(platform->KeyDown(0xA0));

    receiver->PressElsewhere(leftShift, true);
    EXPECT_TRUE(ShowsWithin(0xA0, true));
    receiver->PressElsewhere(leftShift, false);
    EXPECT_TRUE(ShowsWithin(0xA0, false));
}

TEST_F(X11KeysTest, LeftModifierState) {
    Send({Down(0xA0)});
    EXPECT_TRUE(platform->LeftModifierDownOrPressed(0xA0));
    EXPECT_FALSE(platform->LeftModifierDownOrPressed(0xA2));
    Send({Up(0xA0), Down(0xA3)});
    EXPECT_FALSE(platform->LeftModifierDownOrPressed(0xA0));
    EXPECT_FALSE(platform->LeftModifierDownOrPressed(0xA2));
    Send({Up(0xA3)});
}

TEST_F(X11KeysTest, LeftModifierStateSeesAPressMadeJustBefore) {
    // Asked right after the key event it comes with, while the switch keys
    // keep querying the keymap: a keymap read before the press must not answer.
    const int leftShift = receiver->KeycodeOf(kShiftLKeysym);
    ASSERT_NE(leftShift, 0);
    EXPECT_FALSE(platform->KeyDown(vk::kShift));
    receiver->PressElsewhere(leftShift, true);
    EXPECT_TRUE(platform->LeftModifierDownOrPressed(vk::kLeftShift));
    receiver->PressElsewhere(leftShift, false);
    EXPECT_FALSE(platform->LeftModifierDownOrPressed(vk::kLeftShift));
}

// The keymap queried at once goes in after the raw events from before it,
// as a drain's does: a press heard just before keys went out and released
// while they did is up.
TEST_F(X11KeysTest, AKeymapQueriedAtOnceOutlivesTheRawEventsBeforeIt) {
    const int rawKeys = RawKeysSettled();
    const int f2 = receiver->KeycodeOf(kF2Keysym);
    ASSERT_GE(rawKeys, 0);
    EXPECT_FALSE(platform->KeyDown(0x71));
    receiver->Drain();

    receiver->PressElsewhere(f2, true);
    ASSERT_TRUE(Readable({&rawKeys, 1}, 1000)) << "its raw event is on the way";
    Send({Down('S')});
    // F2's press reaches the window first, then S: the server has muted them.
    EXPECT_EQ(Next().keycode, f2);
    EXPECT_EQ(Next().keycode, receiver->KeycodeOf('s'));
    receiver->PressElsewhere(f2, false);
    EXPECT_FALSE(platform->LeftModifierDownOrPressed(0x71));
    EXPECT_TRUE(platform->KeyDown('S')) << "the key sent is down";
    Send({Up('S')});
}

// The key state follows the server's raw key events as the idle loop takes
// them in, without a question to the server per turn.
TEST_F(X11KeysTest, KeysPressedByAnotherProgramShowOnceTheirEventsAreTakenIn) {
    int keycode = receiver->KeycodeOf(kF1Keysym);
    ASSERT_NE(keycode, 0);
    EXPECT_FALSE(platform->KeyDown(0x70));
    receiver->PressElsewhere(keycode, true);
    EXPECT_TRUE(ShowsWithin(0x70, true));
    receiver->PressElsewhere(keycode, false);
    EXPECT_TRUE(ShowsWithin(0x70, false));
}

// The version of the key state moves with the keys asked about, whoever
// presses them, and with nothing else.
TEST_F(X11KeysTest, KeyStateVersionMovesWithTheKeysAsked) {
    const int f1 = receiver->KeycodeOf(kF1Keysym), f2 = receiver->KeycodeOf(kF2Keysym);
    ASSERT_NE(f1, 0);
    ASSERT_NE(f2, 0);
    EXPECT_FALSE(platform->KeyDown(0x70));
    uint64_t version = platform->KeyStateVersion();
    EXPECT_EQ(platform->KeyStateVersion(), version);

    receiver->PressElsewhere(f2, true);
    TakeInFor(std::chrono::milliseconds(100));
    receiver->PressElsewhere(f2, false);
    TakeInFor(std::chrono::milliseconds(100));
    EXPECT_EQ(platform->KeyStateVersion(), version) << "F2 was never asked about";

    receiver->PressElsewhere(f1, true);
    EXPECT_TRUE(ShowsWithin(0x70, true));
    EXPECT_NE(platform->KeyStateVersion(), version);
    version = platform->KeyStateVersion();
    receiver->PressElsewhere(f1, false);
    EXPECT_TRUE(ShowsWithin(0x70, false));
    EXPECT_NE(platform->KeyStateVersion(), version);

    version = platform->KeyStateVersion();
    Send({Down(0x70)});
    EXPECT_NE(platform->KeyStateVersion(), version) << "sent here";
    version = platform->KeyStateVersion();
    TakeInFor(std::chrono::milliseconds(100));
    EXPECT_EQ(platform->KeyStateVersion(), version) << "its return is no news";
    Send({Up(0x70)});
}

TEST_F(X11KeysTest, UnknownKeysAndEmptyBatchesAreDropped) {
    Send({Down(0x6C), Down(0), Down(0xFF), Up(0xFF), Down('Z'), Up('Z')});
    Send({});
    platform->SendKeyEvents(nullptr, 0);
    ReceivedKey z = Next();
    EXPECT_TRUE(z.press);
    EXPECT_TRUE(Carries(z.keycode, kZKeysym));
    EXPECT_FALSE(Next().press);
    EXPECT_FALSE(receiver->NextKey(50).has_value());
}

TEST(LinuxPlatformWithoutDisplay, KeysAreDroppedAndUpTitleEmpty) {
    LinuxPlatform platform(":65000");
    EXPECT_FALSE(platform.HasDisplay());
    KeyEvent press = Down('A');
    platform.SendKeyEvents(&press, 1);
    EXPECT_FALSE(platform.KeyDown('A'));
    EXPECT_FALSE(platform.KeyDown(vk::kMenu));
    EXPECT_FALSE(platform.LeftModifierDownOrPressed(vk::kLeftShift));
    char title[16] = "stale";
    EXPECT_EQ(platform.ForegroundWindowTitle(title, sizeof title), 0u);
    EXPECT_STREQ(title, "");
    EXPECT_EQ(platform.ScanCodeOf('A'), 0x1E);
    EXPECT_FALSE(platform.ReadPad(0));
}

}  // namespace
}  // namespace kelvaro::testing
