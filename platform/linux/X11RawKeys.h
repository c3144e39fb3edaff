#pragma once

// XInput 2 raw key events on the root window: every press and release of any
// key, whichever window has the focus and whoever holds a grab, with no grab
// of our own. They keep the backend's key state without asking the server,
// and wake the idle loop when it changed.
//
// They come on a connection of their own, read with XCB: one read takes them
// in, where Xlib's queue reads again to find the connection empty and copies
// each event twice. Nothing else arrives here, so the backend's other
// connection wakes the loop only for what changes a turn (the window in
// front, the keyboard layout). The backend's key events go out here too,
// with the raw key events turned off first: otherwise the server writes each
// one back to this connection before the game has it, which delays the
// game's key and wakes this program. The server's keymap, asked for along
// with later keys or as they are turned on again, makes up for what went
// unheard meanwhile.

#include <bitset>
#include <cstdint>

struct xcb_connection_t;

namespace kelvaro::linux_backend {

class X11RawKeys {
public:
    // Told of each key change, in the server's order.
    class Sink {
    public:
        virtual void KeyChanged(int keycode, bool down) = 0;
        // The whole key state when the keymap was asked for, one bit per
        // keycode as XQueryKeymap gives it, but for the keys marked newer:
        // sent since. It follows the raw events from before the question and
        // goes before those from after it.
        virtual void KeymapIs(const uint8_t keys[32], const std::bitset<256>& newer) = 0;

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

    // For requests that must reach the server in order with the selection
    // of raw key events: the program's own key events.
    xcb_connection_t* Connection() const { return connection_; }
    // Turns raw key events off, with the connection's next flush: the
    // requests written after it hear nothing of their keys.
    void StopListening();
    // Whether they are off.
    bool Muted() const { return connection_ != nullptr && !listening_; }
    // Asks for the server's keymap with the connection's next flush, for a
    // later Drain to take in once it has come: what went unheard meanwhile.
    void AskKeymap();
    // Turns raw key events on again and asks for the keymap, flushed.
    void ListenAgain();
    // Whether the keymap asked for is still to come.
    bool Asking() const { return connection_ != nullptr && asking_; }
    // A key sent after the keymap was asked for is newer than the answer.
    void KeySent(int keycode);
    // Asks for the server's keymap and waits for it, then tells the sink
    // what Drain would: the answer among the events queued with it, in the
    // server's order. False without the connection.
    bool QueryKeymap(Sink& sink);

private:
    void Take(const void* event, Sink& sink) const;
    // Tells the sink the queued events from `event` on and, when answered,
    // the answer among them; frees both.
    void TakeIn(void* event, bool answered, void* answer, Sink& sink);
    void Answer(const void* reply, Sink& sink) const;
    // The keymap asked for is not wanted any more: a newer one is coming.
    void ForgetKeymapAsked();
    void Close();

    xcb_connection_t* connection_ = nullptr;
    uint32_t root_ = 0;
    uint8_t opcode_ = 0;
    bool listening_ = true;
    bool asking_ = false;
    uint32_t asked_ = 0;  // the question's sequence number
    std::bitset<256> sentSinceAsked_;
};

}  // namespace kelvaro::linux_backend
