#pragma once

// The title of the window in front, in CP932: the window _NET_ACTIVE_WINDOW
// names, or else the input focus walked up to the first window with a name.

#include <cstddef>
#include <string>

#include "platform/linux/X11Display.h"

namespace kelvaro::linux_backend {

class X11Windows {
public:
    explicit X11Windows(X11Display& display);

    // Zero-terminated, at most size - 1 bytes, cut on a character boundary.
    // Empty when there is no window in front, it has no readable name, or
    // its name has a character CP932 cannot hold: an empty title equals no
    // filter, since only a non-empty filter is ever compared.
    size_t ForegroundTitle(char* buffer, size_t size);

private:
    enum class Name { Absent, Read, Unreadable };

    unsigned long ActiveWindow();
    unsigned long FocusWindow();
    Name ReadName(unsigned long window);
    Name ReadProperty(unsigned long window, unsigned long property);
    const std::string& Cp932Title();

    X11Display& display_;
    unsigned long netActiveWindow_ = 0;
    unsigned long netWmName_ = 0;
    unsigned long wmName_ = 0;
    unsigned long utf8String_ = 0;
    unsigned long compoundText_ = 0;
    // The name last read, and its conversion, kept so that an unchanged
    // title is not converted again on every turn.
    std::string utf8_;
    std::string convertedUtf8_;
    std::string cp932_;
};

}  // namespace kelvaro::linux_backend
