#pragma once

// The backend's own connection to the X server, or none when no server can be
// reached. X errors on it (typically a window that closed between two
// requests) are ignored instead of ending the program; callers check results.

struct _XDisplay;

namespace kelvaro::linux_backend {

class X11Display {
public:
    // nullptr = the server named by $DISPLAY.
    explicit X11Display(const char* name);
    ~X11Display();
    X11Display(const X11Display&) = delete;
    X11Display& operator=(const X11Display&) = delete;

    // nullptr when there is no connection.
    _XDisplay* Get() const { return display_; }

    // Reads and drops the events every client gets (keymap changes), so they
    // never pile up in a connection nobody reads events from.
    void DropPendingEvents();

private:
    _XDisplay* display_ = nullptr;
};

}  // namespace kelvaro::linux_backend
