/*
 * Runs an X client of its own, so that tests see key events as another program would receive them.
 * The constructor connects, maps a window and gives it the focus; the other calls then read
 * events, inspect or change the server's keymap, and set window properties. They use the
 * connection unchecked, so Ok() must be true first. Calls that change server state end with XSync,
 * so the change is in place before the test's other connections look for it.
 */
#include "platform/KeyReceiverWindow.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <poll.h>

#include <chrono>

namespace kelvaro::testing {

KeyReceiverWindow::KeyReceiverWindow() {
    display_ = XOpenDisplay(nullptr);
    if (!display_) return;
    // A key held past the server's repeat delay would come again as a release
    // and a press; on a loaded machine a test holds keys that long.
    XAutoRepeatOff(display_);
    window_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 200, 100, 0, 0, 0);
    XSelectInput(display_, window_, KeyPressMask | KeyReleaseMask | StructureNotifyMask);
    XMapWindow(display_, window_);
    XEvent event;
    // The server refuses the focus to a window that is not viewable, so Focus has to wait for
    // MapNotify.
    do XWindowEvent(display_, window_, StructureNotifyMask, &event);
    while (event.type != MapNotify);
    Focus();
}

KeyReceiverWindow::~KeyReceiverWindow() {
    if (!display_) return;
    if (window_) XDestroyWindow(display_, window_);
    XCloseDisplay(display_);
}

void KeyReceiverWindow::Focus(XWindowId target) {
    XSetInputFocus(display_, target ? target : window_, RevertToPointerRoot, CurrentTime);
    XSync(display_, False);
}

void KeyReceiverWindow::FocusPointerRoot() {
    XSetInputFocus(display_, PointerRoot, RevertToPointerRoot, CurrentTime);
    XSync(display_, False);
}

std::optional<ReceivedKey> KeyReceiverWindow::NextKey(int timeoutMs) {
    // Fixed once, so events of other kinds that arrive meanwhile can't stretch the wait.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        // Events already queued are read before the time is checked, so even a timeout of 0
        // returns a key that is waiting. The queue must also be empty before poll, which sees just
        // the socket and not what Xlib has already read from it.
        while (XPending(display_) > 0) {
            XEvent event;
            XNextEvent(display_, &event);
            // Xlib keeps a copy of the keymap for its lookup calls, which goes stale unless it is
            // refreshed here.
            if (event.type == MappingNotify) XRefreshKeyboardMapping(&event.xmapping);
            if (event.type == KeyPress || event.type == KeyRelease)
                return ReceivedKey{event.type == KeyPress, static_cast<int>(event.xkey.keycode)};
        }
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        // The cast drops fractions, so with 0.6 ms left the count is 0 and the wait ends.
        if (left.count() <= 0) return std::nullopt;
        pollfd fd{ConnectionNumber(display_), POLLIN, 0};
        poll(&fd, 1, static_cast<int>(left.count()));
    }
}

void KeyReceiverWindow::Drain() {
    // The round trip brings in events the server had already sent out; without it they could
    // arrive just after the loop and be taken for new ones. False keeps them queued for the loop
    // to remove.
    XSync(display_, False);
    while (XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
    }
}

std::vector<XKeysym> KeyReceiverWindow::KeysymsOn(int keycode) {
    int perKeycode = 0;
    KeySym* map = XGetKeyboardMapping(display_, static_cast<KeyCode>(keycode), 1, &perKeycode);
    std::vector<XKeysym> keysyms;
    // A failed request gives a null map and so an empty list. NoSymbol entries are skipped, so an
    // index in the result is not a level.
    for (int i = 0; map && i < perKeycode; ++i)
        if (map[i] != NoSymbol) keysyms.push_back(map[i]);
    if (map) XFree(map);
    return keysyms;
}

int KeyReceiverWindow::KeycodeOf(XKeysym keysym) {
    int minKeycode = 0, maxKeycode = 0, perKeycode = 0;
    XDisplayKeycodes(display_, &minKeycode, &maxKeycode);
    KeySym* map = XGetKeyboardMapping(display_, static_cast<KeyCode>(minKeycode),
                                      maxKeycode - minKeycode + 1, &perKeycode);
    int found = 0;
    // The map holds perKeycode entries for each keycode in turn. With minKeycode 8 and 7 entries
    // each, index 15 belongs to keycode 8 + 15 / 7 = 10. The search stops at the first hit, so the
    // lowest keycode wins.
    for (int i = 0; map && !found && i < (maxKeycode - minKeycode + 1) * perKeycode; ++i)
        if (map[i] == keysym) found = minKeycode + i / perKeycode;
    if (map) XFree(map);
    return found;
}

void KeyReceiverWindow::SetKeysym(int keycode, XKeysym keysym) {
    KeySym one = keysym;
    XChangeKeyboardMapping(display_, keycode, 1, &one, 1);
    XSync(display_, False);
}

void KeyReceiverWindow::PressElsewhere(int keycode, bool down) {
    // The last argument is a delay, and CurrentTime is 0, so the event happens at once. It goes to
    // whichever window has the focus, as a real key press does.
    XTestFakeKeyEvent(display_, static_cast<unsigned>(keycode), down, CurrentTime);
    XSync(display_, False);
}

void KeyReceiverWindow::SetWmName(XWindowId target, const std::string& latin1) {
    XChangeProperty(display_, target, XA_WM_NAME, XA_STRING, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(latin1.data()),
                    static_cast<int>(latin1.size()));
    XSync(display_, False);
}

void KeyReceiverWindow::SetNetWmName(XWindowId target, const std::string& utf8) {
    // False creates the atom when the server does not know it yet, so this works without a window
    // manager running.
    Atom name = XInternAtom(display_, "_NET_WM_NAME", False);
    Atom type = XInternAtom(display_, "UTF8_STRING", False);
    XChangeProperty(display_, target, name, type, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(utf8.data()),
                    static_cast<int>(utf8.size()));
    XSync(display_, False);
}

void KeyReceiverWindow::SetActiveWindowProperty(XWindowId active) {
    Atom property = XInternAtom(display_, "_NET_ACTIVE_WINDOW", False);
    Window root = DefaultRootWindow(display_);
    // Removing the property differs from SetNoActiveWindow, which leaves it in place with the
    // value 0.
    if (active == 0) {
        XDeleteProperty(display_, root, property);
    } else {
        // Xlib takes format 32 data as an array of C longs, even where a long has 64 bits. Window
        // is an unsigned long, so its address fits; a 32-bit integer here would be read past its
        // end.
        Window value = active;
        XChangeProperty(display_, root, property, XA_WINDOW, 32, PropModeReplace,
                        reinterpret_cast<unsigned char*>(&value), 1);
    }
    XSync(display_, False);
}

void KeyReceiverWindow::SetNoActiveWindow() {
    Atom property = XInternAtom(display_, "_NET_ACTIVE_WINDOW", False);
    Window none = 0;
    XChangeProperty(display_, DefaultRootWindow(display_), property, XA_WINDOW, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(&none), 1);
    XSync(display_, False);
}

XWindowId KeyReceiverWindow::CreateChild() {
    // The caller need not destroy the child: destroying window_ takes its subwindows with it.
    Window child = XCreateSimpleWindow(display_, window_, 10, 10, 50, 50, 0, 0, 0);
    XMapWindow(display_, child);
    XSync(display_, False);
    return child;
}

}  // namespace kelvaro::testing
