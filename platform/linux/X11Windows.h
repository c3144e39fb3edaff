#pragma once

// The title of the window in front, in CP932: the window _NET_ACTIVE_WINDOW
// names (none when it names no window), or, where no window manager keeps
// that property, the input focus walked up to the first window with a name.

#include <cstddef>
#include <string>

#include "platform/linux/X11Display.h"

namespace kelvaro::linux_backend {

class X11Windows : private X11EventWatcher {
public:
    explicit X11Windows(X11Display& display);
    ~X11Windows();
    X11Windows(const X11Windows&) = delete;
    X11Windows& operator=(const X11Windows&) = delete;

    // Zero-terminated, at most size - 1 bytes, cut on a character boundary.
    // Empty when there is no window in front, it has no readable name, or
    // its name has a character CP932 cannot hold: an empty title equals no
    // filter, since only a non-empty filter is ever compared.
    // Under a window manager the title is read once and kept until the server
    // reports a change to _NET_ACTIVE_WINDOW or to that window; in between, a
    // call sends the server nothing.
    size_t ForegroundTitle(char* buffer, size_t size);
    // Whether a title was read since the last call that no notice will say
    // has changed (no window manager names the active window): whoever
    // depends on it has to ask again.
    bool TakeUnwatchedRead();

private:
    enum class Name { Absent, Read, Unreadable, Gone };

    EventMeaning Saw(const _XEvent& event) override;
    Name ReadForegroundName();
    void WatchRoot();
    void Watch(unsigned long window);
    // The window _NET_ACTIVE_WINDOW names, 0 for none; `managed` tells
    // whether a window manager keeps the property at all.
    unsigned long ActiveWindow(bool& managed);
    unsigned long FocusWindow();
    Name ReadName(unsigned long window);
    Name ReadProperty(unsigned long window, unsigned long property);
    const std::string& Cp932Title();

    X11Display& display_;
    unsigned long root_ = 0;
    unsigned long netActiveWindow_ = 0;
    unsigned long netWmName_ = 0;
    unsigned long wmName_ = 0;
    unsigned long utf8String_ = 0;
    unsigned long compoundText_ = 0;
    // Our event mask on the root window, 0 until selected.
    long rootMask_ = 0;
    // The active window whose names and destruction we are told of; 0 for none.
    unsigned long watched_ = 0;
    // The last answer holds until a reported change: only while a window
    // manager keeps _NET_ACTIVE_WINDOW, since the focus sends no notice here.
    bool known_ = false;
    bool titleRead_ = false;
    bool unwatchedRead_ = false;
    // The name last read, and its conversion, kept so that an unchanged
    // title is not converted again.
    std::string utf8_;
    std::string convertedUtf8_;
    std::string cp932_;
};

}  // namespace kelvaro::linux_backend
