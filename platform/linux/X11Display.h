#pragma once

// The backend's own connection to the X server, or none when no server can be
// reached. X errors on it (typically a window that closed between two
// requests) are ignored instead of ending the program; callers check results.

#include <array>

struct _XDisplay;
union _XEvent;

namespace kelvaro::linux_backend {

// What an event means to a watcher that sees it.
enum class EventMeaning { NotMine, Changes, ChangesNothing };

// Told of each event the connection receives, before it is dropped; a generic
// event comes with its data.
class X11EventWatcher {
public:
    virtual EventMeaning Saw(const _XEvent& event) = 0;

protected:
    ~X11EventWatcher() = default;
};

class X11Display {
public:
    // nullptr = the server named by $DISPLAY.
    explicit X11Display(const char* name);
    ~X11Display();
    X11Display(const X11Display&) = delete;
    X11Display& operator=(const X11Display&) = delete;

    // nullptr when there is no connection.
    _XDisplay* Get() const { return display_; }

    // Each watcher sees every event until it is removed; a few at most.
    void AddWatcher(X11EventWatcher* watcher);
    void RemoveWatcher(X11EventWatcher* watcher);

    // Takes in the events that have arrived, without a request to the server
    // (Xlib reads the connection until it is empty),
    // shows each to the watchers and drops it, so that none pile up in a
    // connection nobody else reads events from. True when one of them may
    // change what a turn reads: a watcher says so, or none knows it.
    bool DropPendingEvents();
    // Events that earlier requests already took into Xlib's queue: the
    // connection's descriptor no longer shows them.
    bool HasQueuedEvents() const;
    // The same as DropPendingEvents for those events only, without reading
    // the connection.
    bool DropQueuedEvents();

private:
    _XDisplay* display_ = nullptr;
    std::array<X11EventWatcher*, 8> watchers_{};
};

}  // namespace kelvaro::linux_backend
