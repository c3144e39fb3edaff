#pragma once

// The backend's own connection to the X server, or none when no server can be
// reached. X errors on it (typically a window that closed between two
// requests) are ignored instead of ending the program; callers check results.

struct _XDisplay;
union _XEvent;

namespace kelvaro::linux_backend {

// Told of each event the connection receives, before it is dropped.
class X11EventWatcher {
public:
    virtual void Saw(const _XEvent& event) = 0;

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

    // One watcher at a time; nullptr for none.
    void SetWatcher(X11EventWatcher* watcher) { watcher_ = watcher; }

    // Takes in the events that have arrived, without a request to the server,
    // shows each to the watcher and drops it, so that none pile up in a
    // connection nobody else reads events from.
    void DropPendingEvents();

private:
    _XDisplay* display_ = nullptr;
    X11EventWatcher* watcher_ = nullptr;
};

}  // namespace kelvaro::linux_backend
