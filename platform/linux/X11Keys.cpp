#include "platform/linux/X11Keys.h"

#include <X11/Xlib-xcb.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <bit>
#include <cstring>
#include <ctime>
#include <utility>

#include "platform/linux/XTestKeyRequest.h"

namespace kelvaro::linux_backend {
namespace {

// Without notices of key changes, one keymap query answers every question
// asked within this time: a turn asks about a dozen keys, and a human press
// lasts far longer.
constexpr int64_t kKeymapMaxAgeNs = 1'000'000;

int64_t MonotonicNs() {
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

}  // namespace

X11Keys::X11Keys(X11Display& display)
    : display_(display),
      xtestOpcode_(XTestOpcode(display.Get())),
      rawKeys_(display.Get() ? XDisplayString(display.Get()) : nullptr),
      keycodes_(display) {}

X11Keys::~X11Keys() {
    if (xtestOpcode_ == 0 || held_.none()) return;
    for (int kc = 0; kc < 256; ++kc)
        if (held_[kc]) XTestFakeKeyEvent(display_.Get(), kc, False, CurrentTime);
    XFlush(display_.Get());
}

void X11Keys::Send(const KeyEvent* events, int count) {
    if (xtestOpcode_ == 0 || count <= 0) return;
    // Through XCB, which writes the requests without reading what the server
    // sent meanwhile, as XFlush also does. With raw key events, on their
    // connection, after the request that turns them off: the keys do not
    // come back, and what goes unheard is in the keymap asked for later.
    xcb_connection_t* connection =
        rawKeys_.Selected() ? rawKeys_.Connection() : XGetXCBConnection(display_.Get());
    const bool mutedBefore = rawKeys_.Muted();
    for (int i = 0; i < count; ++i) {
        const int vk = events[i].virtualKey;
        const bool down = (events[i].flags & kKeyEventKeyUp) == 0;
        int keycode = 0;
        if (!down && vk < 256 && held_[pressedOn_[vk]]) keycode = pressedOn_[vk];
        if (keycode == 0) keycode = keycodes_.KeycodeToSend(vk, held_);
        if (keycode == 0) continue;
        rawKeys_.StopListening();
        SendXTestKey(connection, xtestOpcode_, static_cast<uint8_t>(keycode), down);
        ++sentCount_;
        held_[keycode] = down;
        // Known now, unheard from the server.
        if (ReportsKeyChanges()) {
            SetKeymapBit(keycode, down);
            rawKeys_.KeySent(keycode);
        }
        if (vk < 256) pressedOn_[vk] = down ? static_cast<uint8_t>(keycode) : 0;
    }
    CatchUpWhileMuted(mutedBefore);
    xcb_flush(connection);
    // Our own events change what the next query sees.
    if (!ReportsKeyChanges()) keymapStale_ = true;
}

bool X11Keys::Down(int virtualKey) {
    if (!display_.Get()) return false;
    switch (virtualKey) {
        case vk::kShift:
            return IsDown(vk::kLeftShift) || IsDown(vk::kRightShift);
        case vk::kControl:
            return IsDown(vk::kLeftControl) || IsDown(vk::kRightControl);
        case vk::kMenu:
            return IsDown(vk::kLeftMenu) || IsDown(vk::kRightMenu);
        default:
            return IsDown(virtualKey);
    }
}

bool X11Keys::TakeRawKeys() {
    const bool changed = DrainChanged();
    rawKeys_.ListenAgain();
    return changed;
}

bool X11Keys::TakeKeymapAnswer() {
    // Reading for it now would find nothing and cost a system call; the
    // next keys' write reads it on the way.
    if (std::exchange(askedWithKeys_, false)) return false;
    return rawKeys_.Asking() && DrainChanged();
}

void X11Keys::CatchUpWhileMuted(bool mutedBefore) {
    if (!rawKeys_.Muted()) return;
    const int64_t now = MonotonicNs();
    if (!mutedBefore) {
        // Keys that stop within a loop's wait are caught up with as it
        // watches again, so the question is for keys that keep going out.
        caughtUpNs_ = now;
        return;
    }
    if (rawKeys_.Asking() || now - caughtUpNs_ < std::chrono::nanoseconds(kCatchUpEvery).count())
        return;
    // After the keys, in the same write: the answer holds them.
    rawKeys_.AskKeymap();
    caughtUpNs_ = now;
    askedWithKeys_ = true;
}

bool X11Keys::DrainChanged() {
    char before[sizeof keymap_];
    std::memcpy(before, keymap_, sizeof keymap_);
    rawKeys_.Drain(*this);
    return std::memcmp(before, keymap_, sizeof keymap_) != 0;
}

void X11Keys::KeyChanged(int keycode, bool down) { SetKeymapBit(keycode, down); }

void X11Keys::KeymapIs(const uint8_t keys[32], const std::bitset<256>& newer) {
    // Only the keys the answer holds otherwise: asked along with keys that
    // keep going out, most answers differ in one key sent since, or none.
    for (int byte = 0; byte < 32; ++byte) {
        const unsigned differ = keys[byte] ^ static_cast<uint8_t>(keymap_[byte]);
        for (unsigned left = differ; left != 0; left &= left - 1) {
            const int bit = std::countr_zero(left);
            const int keycode = byte * 8 + bit;
            if (!newer[keycode]) SetKeymapBit(keycode, (keys[byte] >> bit) & 1);
        }
    }
}

void X11Keys::SetKeymapBit(int keycode, bool down) {
    const char bit = static_cast<char>(1 << (keycode % 8));
    char& byte = keymap_[keycode / 8];
    const char before = byte;
    byte = static_cast<char>(down ? byte | bit : byte & ~bit);
    if (byte != before && asked_[keycode]) ++stateVersion_;
}

uint64_t X11Keys::StateVersion() {
    // Every key is up, and stays up, without a display.
    if (!display_.Get()) return 0;
    // Without raw key events, or before the first query, only asking tells.
    if (keymapStale_ || !ReportsKeyChanges()) ++stateVersion_;
    // Both only grow, so their sum changes whenever either does.
    return stateVersion_ + keycodes_.Generation();
}

bool X11Keys::DownNow(int virtualKey) {
    keymapStale_ = true;
    return Down(virtualKey);
}

bool X11Keys::IsDown(int virtualKey) {
    int keycode = keycodes_.KeycodeOf(virtualKey);
    if (keycode == 0) return false;
    asked_.set(keycode);
    // The kept keymap needs no refresh while raw key events keep it.
    if (keymapStale_ || !ReportsKeyChanges()) RefreshKeymap();
    return (keymap_[keycode / 8] >> (keycode % 8)) & 1;
}

void X11Keys::RefreshKeymap() {
    // With raw key events the keymap follows every change from the one query
    // on, taken in as the loop wakes: a turn asks the server nothing, nor
    // the clock.
    if (!keymapStale_ && ReportsKeyChanges()) return;
    const int64_t now = MonotonicNs();
    if (!keymapStale_ && now - keymapTime_ < kKeymapMaxAgeNs) return;
    // Asked where the keys go out, after them, and taken in with the raw
    // events around it in the server's order.
    if (!rawKeys_.QueryKeymap(*this)) XQueryKeymap(display_.Get(), keymap_);
    ++stateVersion_;
    keymapTime_ = now;
    keymapStale_ = false;
}

}  // namespace kelvaro::linux_backend
