#pragma once

// A separate X client for tests and benchmarks: a mapped window that holds
// the input focus and reports the key events it receives. Its header keeps
// Xlib's macros (None, Bool, ...) away from the code that includes it.

#include <optional>
#include <string>
#include <vector>

struct _XDisplay;

namespace kelvaro::testing {

using XWindowId = unsigned long;
using XKeysym = unsigned long;

struct ReceivedKey {
    bool press;
    int keycode;
};

class KeyReceiverWindow {
public:
    // Opens its own connection to $DISPLAY; Ok() is false when that fails.
    KeyReceiverWindow();
    ~KeyReceiverWindow();
    KeyReceiverWindow(const KeyReceiverWindow&) = delete;
    KeyReceiverWindow& operator=(const KeyReceiverWindow&) = delete;

    bool Ok() const { return window_ != 0; }
    XWindowId Id() const { return window_; }

    // Gives this window (or `target`) the input focus and waits until the
    // server has done it.
    void Focus(XWindowId target = 0);
    // Focus follows the pointer: no window holds it.
    void FocusPointerRoot();
    // The next KeyPress or KeyRelease, or nothing within timeoutMs.
    std::optional<ReceivedKey> NextKey(int timeoutMs = 1000);
    // Drops every event received so far.
    void Drain();
    // The keysyms the server's keymap has on a keycode now, on every level.
    std::vector<XKeysym> KeysymsOn(int keycode);
    // The first keycode that carries the keysym, 0 when none does.
    int KeycodeOf(XKeysym keysym);
    // Puts one keysym on a keycode (0: none), as a keymap tool would.
    void SetKeysym(int keycode, XKeysym keysym);
    // Presses or releases a key from this client, as another program would.
    void PressElsewhere(int keycode, bool down);

    // Window names: WM_NAME as Latin-1, _NET_WM_NAME as UTF-8.
    void SetWmName(XWindowId target, const std::string& latin1);
    void SetNetWmName(XWindowId target, const std::string& utf8);
    // _NET_ACTIVE_WINDOW on the root window, as a window manager keeps it;
    // 0 removes it.
    void SetActiveWindowProperty(XWindowId active);
    // _NET_ACTIVE_WINDOW naming no window, as a window manager keeps it while
    // a window that is not an X client's is in front.
    void SetNoActiveWindow();
    // A child window inside this one, mapped.
    XWindowId CreateChild();

private:
    _XDisplay* display_ = nullptr;
    XWindowId window_ = 0;
};

}  // namespace kelvaro::testing
