#pragma once

// Key events through XTest and key state from the server's keymap. Without a
// display, events are dropped and every key is up. With raw key events the
// keymap is asked for once and then kept up to date from them, and asked for
// again along with keys that keep going out, and when they are turned on
// after keys went out; without, it is asked again after our own events or
// when a millisecond old.

#include <bitset>
#include <chrono>
#include <cstdint>

#include "platform/Platform.h"
#include "platform/linux/X11Display.h"
#include "platform/linux/X11KeycodeMap.h"
#include "platform/linux/X11RawKeys.h"

namespace kelvaro::linux_backend {

class X11Keys : private X11RawKeys::Sink {
public:
    // While keys keep going out and raw key events stay off, the keymap is
    // asked for along with them once per this time, the first time this
    // long after they went off.
    static constexpr std::chrono::milliseconds kCatchUpEvery{20};

    explicit X11Keys(X11Display& display);
    // Releases every key still held down, so none is left stuck after exit.
    ~X11Keys();
    X11Keys(const X11Keys&) = delete;
    X11Keys& operator=(const X11Keys&) = delete;

    // Whether the server reports each change of the key state (XInput 2);
    // without it, only asking tells.
    bool ReportsKeyChanges() const { return rawKeys_.Selected(); }
    // Where the raw key events arrive, -1 when none do.
    int RawKeysDescriptor() const { return rawKeys_.Descriptor(); }
    // Takes in the raw key events that arrived and the keymap asked for, if
    // it came; after keys were sent, turns raw key events on again and asks
    // for the keymap, for what went unheard. True when the key state
    // changed.
    bool TakeRawKeys();
    // The same without asking again: whether the keymap asked for came and
    // changed the key state. Once per turn, after it: the keymap asked for
    // along with the turn's keys is left for a later one, as it cannot have
    // come yet.
    bool TakeKeymapAnswer();

    // In array order, one flush for the whole batch; keys without a keycode
    // are dropped.
    void Send(const KeyEvent* events, int count);
    // Whether the key is down. Shift, Control and Alt (0x10..0x12) are down when
    // either side is. With raw key events, as of the events the connection
    // has taken in (the idle loop does as they wake it and after its turns)
    // and the keys sent here.
    bool Down(int virtualKey);
    // The same from a keymap queried now, for a question asked right after
    // the key event it is about, which a keymap kept from a moment ago may
    // not have seen yet.
    bool DownNow(int virtualKey);
    // Changes when a key Down was asked about goes down or up, or the layout
    // moves keys; always, without raw key events to tell.
    uint64_t StateVersion();
    // The code of the key on an X keycode in the active layout, 0 for none.
    int VirtualKeyOfKeycode(int keycode) { return keycodes_.VirtualKeyOf(keycode); }
    // How many key events were sent so far; raw key events are off after
    // them until TakeRawKeys.
    uint64_t SentCount() const { return sentCount_; }

private:
    void KeyChanged(int keycode, bool down) override;
    void KeymapIs(const uint8_t keys[32], const std::bitset<256>& newer) override;
    // Takes in what the raw key connection holds; true when the key state
    // changed.
    bool DrainChanged();
    // Asks for the keymap along with the keys being sent, when due.
    void CatchUpWhileMuted(bool mutedBefore);
    bool IsDown(int virtualKey);
    void RefreshKeymap();
    void SetKeymapBit(int keycode, bool down);

    X11Display& display_;
    uint8_t xtestOpcode_ = 0;  // 0: no XTest, nothing is sent
    X11RawKeys rawKeys_;
    X11KeycodeMap keycodes_;
    std::bitset<256> held_;  // keycodes this backend pressed and has not released
    // The keycode each code went down on: its release goes there too, even
    // when the layout changed in between.
    uint8_t pressedOn_[256] = {};
    char keymap_[32] = {};
    std::bitset<256> asked_;  // keycodes whose state Down was asked
    uint64_t stateVersion_ = 0;
    uint64_t sentCount_ = 0;
    int64_t keymapTime_ = 0;
    // When raw key events went off, or the keymap was last asked for since.
    int64_t caughtUpNs_ = 0;
    bool askedWithKeys_ = false;
    bool keymapStale_ = true;
};

}  // namespace kelvaro::linux_backend
