#pragma once

// XInput 2 raw key events on the root window: every press and release of any
// key, whichever window has the focus and whoever holds a grab, with no grab
// of our own. They keep the backend's key state without asking the server,
// and wake the idle loop when it changed.
//
// They come on a connection of their own, read with XCB. Every key event the
// backend sends comes back here too, and the loop takes it in before each
// turn: on this connection that is one read, where Xlib's queue reads again
// to find the connection empty and copies each event twice. Nothing else
// arrives here, so the backend's other connection wakes the loop only for
// what changes a turn (the window in front, the keyboard layout).

#include <cstdint>

struct xcb_connection_t;

namespace kelvaro::linux_backend {

class X11RawKeys {
public:
    // Told of each key change, in the server's order.
    class Sink {
    public:
        virtual void KeyChanged(int keycode, bool down) = 0;

    protected:
        ~Sink() = default;
    };

    // The server named as Xlib names it (XDisplayString); nullptr: none.
    explicit X11RawKeys(const char* displayName);
    ~X11RawKeys();
    X11RawKeys(const X11RawKeys&) = delete;
    X11RawKeys& operator=(const X11RawKeys&) = delete;

    // Whether raw key events come: the server has XInput 2 and the
    // connection still stands.
    bool Selected() const { return connection_ != nullptr; }
    // The connection's descriptor, -1 when none.
    int Descriptor() const;
    // Takes in what has arrived with at most one read: what the server sent
    // after it, or beyond XCB's buffer, leaves the descriptor readable and
    // is taken in next time. A connection that failed (the server went
    // away) is closed, and Selected() turns false.
    void Drain(Sink& sink);

private:
    void Take(const void* event, Sink& sink) const;
    void Close();

    xcb_connection_t* connection_ = nullptr;
    uint8_t opcode_ = 0;
};

}  // namespace kelvaro::linux_backend
