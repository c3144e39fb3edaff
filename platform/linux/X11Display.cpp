#include "platform/linux/X11Display.h"

#include <X11/Xlib.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace kelvaro::linux_backend {
namespace {

// Xlib has one error handler per process; ours answers for our connections
// and hands every other error to the handler it replaced.
std::vector<Display*>& QuietDisplays() {
    static std::vector<Display*> displays;
    return displays;
}
XErrorHandler previousHandler = nullptr;

int IgnoreOwnErrors(Display* display, XErrorEvent* error) {
    const auto& quiet = QuietDisplays();
    if (std::find(quiet.begin(), quiet.end(), display) != quiet.end()) return 0;
    return previousHandler ? previousHandler(display, error) : 0;
}

void Quieten(Display* display) {
    auto& quiet = QuietDisplays();
    if (quiet.empty()) previousHandler = XSetErrorHandler(IgnoreOwnErrors);
    quiet.push_back(display);
}

void Unquieten(Display* display) {
    auto& quiet = QuietDisplays();
    quiet.erase(std::remove(quiet.begin(), quiet.end(), display), quiet.end());
    if (!quiet.empty()) return;
    XErrorHandler current = XSetErrorHandler(previousHandler);
    // Someone installed a handler after ours: leave theirs in place.
    if (current != IgnoreOwnErrors) XSetErrorHandler(current);
}

}  // namespace

X11Display::X11Display(const char* name) {
    display_ = XOpenDisplay(name);
    if (display_) Quieten(display_);
}

X11Display::~X11Display() {
    if (!display_) return;
    XSync(display_, False);  // errors of the last requests still reach our handler
    Unquieten(display_);
    XCloseDisplay(display_);
}

bool X11Display::DropPendingEvents() {
    // What the connection holds is read once; anything later makes the
    // descriptor readable again and is taken in then.
    return display_ && XEventsQueued(display_, QueuedAfterReading) > 0 && DropQueuedEvents();
}

bool X11Display::DropQueuedEvents() {
    bool changes = false;
    while (HasQueuedEvents()) {
        XEvent event;
        XNextEvent(display_, &event);
        // An extension's event carries its data apart: the watchers see it.
        const bool withData = event.type == GenericEvent && XGetEventData(display_, &event.xcookie);
        bool known = false;
        for (X11EventWatcher* watcher : watchers_) {
            if (!watcher) continue;
            const EventMeaning meaning = watcher->Saw(event);
            known = known || meaning != EventMeaning::NotMine;
            changes = changes || meaning == EventMeaning::Changes;
        }
        changes = changes || !known;
        if (withData) XFreeEventData(display_, &event.xcookie);
    }
    return changes;
}

void X11Display::AddWatcher(X11EventWatcher* watcher) {
    for (X11EventWatcher*& slot : watchers_) {
        if (slot == nullptr) {
            slot = watcher;
            return;
        }
    }
    throw std::logic_error("X11Display: too many event watchers");
}

void X11Display::RemoveWatcher(X11EventWatcher* watcher) {
    for (X11EventWatcher*& slot : watchers_)
        if (slot == watcher) slot = nullptr;
}

bool X11Display::HasQueuedEvents() const {
    // The queue's length as a field, without the display's lock, which
    // XEventsQueued takes after every turn: only this thread uses the display.
    return display_ && XQLength(display_) > 0;
}

}  // namespace kelvaro::linux_backend
