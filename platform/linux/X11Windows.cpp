#include "platform/linux/X11Windows.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <utility>

#include "text/Cp932.h"
#include "text/Cp932Prefix.h"

namespace kelvaro::linux_backend {
namespace {

// Enough for the longest title the program reads (1023 CP932 bytes, up to
// three UTF-8 bytes each), and a bound on what a hostile client can make us
// copy.
constexpr long kMaxNameLongs = 1024;
// Deeper than any real window tree; stops a walk through a tree that keeps
// changing under it.
constexpr int kMaxWalk = 64;

// Drops a UTF-8 sequence cut short at the end of a partial read.
void TrimPartialUtf8(std::string& text) {
    size_t i = text.size();
    size_t continuation = 0;
    while (i > 0 && continuation < 4 && (static_cast<unsigned char>(text[i - 1]) & 0xC0) == 0x80) {
        --i;
        ++continuation;
    }
    if (i == 0) return;
    unsigned char lead = static_cast<unsigned char>(text[i - 1]);
    size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (length > continuation + 1) text.resize(i - 1);
}

void AppendLatin1AsUtf8(const unsigned char* bytes, size_t count, std::string& out) {
    for (size_t i = 0; i < count; ++i) {
        unsigned char c = bytes[i];
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
}

}  // namespace

X11Windows::X11Windows(X11Display& display) : display_(display) {
    Display* d = display_.Get();
    if (!d) return;
    root_ = DefaultRootWindow(d);
    char names[][20] = {"_NET_ACTIVE_WINDOW", "_NET_WM_NAME", "UTF8_STRING", "COMPOUND_TEXT"};
    char* nameList[] = {names[0], names[1], names[2], names[3]};
    Atom atoms[4] = {};
    XInternAtoms(d, nameList, 4, False, atoms);
    netActiveWindow_ = atoms[0];
    netWmName_ = atoms[1];
    utf8String_ = atoms[2];
    compoundText_ = atoms[3];
    wmName_ = XA_WM_NAME;
    utf8_.reserve(4 * kMaxNameLongs);
    display_.AddWatcher(this);
}

X11Windows::~X11Windows() { display_.RemoveWatcher(this); }

size_t X11Windows::ForegroundTitle(char* buffer, size_t size) {
    if (size == 0) return 0;
    buffer[0] = 0;
    if (!display_.Get()) return 0;
    // Notices of changes come through Saw: those our own requests brought in
    // are taken here, those on the connection wake the loop, which takes
    // them in before its turn. No read of the connection every turn.
    display_.DropQueuedEvents();
    if (!known_) {
        titleRead_ = ReadForegroundName() == Name::Read;
        if (!known_) unwatchedRead_ = true;
    }
    if (!titleRead_) return 0;
    return CopyCp932Prefix(Cp932Title(), buffer, size);
}

bool X11Windows::TakeUnwatchedRead() { return std::exchange(unwatchedRead_, false); }

EventMeaning X11Windows::Saw(const XEvent& event) {
    if (event.type == PropertyNotify) {
        const XPropertyEvent& change = event.xproperty;
        if (change.window != root_ && change.window != watched_) return EventMeaning::NotMine;
        // Other properties of these windows change often (the time of the
        // last user input, the state) and leave the title as it is.
        if (!(change.window == root_ && change.atom == netActiveWindow_) &&
            !(change.window == watched_ && (change.atom == netWmName_ || change.atom == wmName_)))
            return EventMeaning::ChangesNothing;
        known_ = false;
        return EventMeaning::Changes;
    }
    if (event.type == DestroyNotify && event.xdestroywindow.window == watched_) {
        // Its selection went with it; a new window given the same id needs a new one.
        watched_ = 0;
        known_ = false;
        return EventMeaning::Changes;
    }
    return EventMeaning::NotMine;
}

X11Windows::Name X11Windows::ReadForegroundName() {
    // Selected before reading, so that a change after the read always sends a notice.
    WatchRoot();
    bool managed = false;
    Window active = ActiveWindow(managed);
    Watch(active);
    if (managed && active == 0) {
        // The window manager says no X window is in front (a Wayland
        // window under XWayland, or none at all), and will say when one is.
        known_ = true;
        return Name::Absent;
    }
    if (active != 0) {
        Name name = ReadName(active);
        // A window already gone sends no notice when a new one takes its id:
        // asked afresh each time until _NET_ACTIVE_WINDOW moves on.
        known_ = name != Name::Gone;
        if (!known_) Watch(0);
        return name;
    }
    Name name = Name::Absent;
    Window w = FocusWindow();
    for (int depth = 0; w != 0 && depth < kMaxWalk; ++depth) {
        name = ReadName(w);
        if (name != Name::Absent) break;
        Window root = 0, parent = 0, *children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(display_.Get(), w, &root, &parent, &children, &count)) break;
        if (children) XFree(children);
        w = parent == root ? 0 : parent;
    }
    return name;
}

void X11Windows::WatchRoot() {
    if (rootMask_ != 0) return;
    // Event masks belong to each connection; keep whatever this one selected before.
    XWindowAttributes attributes;
    long selected = XGetWindowAttributes(display_.Get(), root_, &attributes)
                        ? attributes.your_event_mask
                        : NoEventMask;
    rootMask_ = selected | PropertyChangeMask;
    XSelectInput(display_.Get(), root_, rootMask_);
}

void X11Windows::Watch(unsigned long window) {
    if (window == watched_) return;
    Display* d = display_.Get();
    // A window already gone answers with an error, which is ignored.
    if (watched_ != 0) XSelectInput(d, watched_, watched_ == root_ ? rootMask_ : NoEventMask);
    watched_ = window;
    if (window == 0) return;
    long mask = PropertyChangeMask | StructureNotifyMask;
    XSelectInput(d, window, window == root_ ? rootMask_ | mask : mask);
}

unsigned long X11Windows::ActiveWindow(bool& managed) {
    Display* d = display_.Get();
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    Window active = 0;
    if (XGetWindowProperty(d, DefaultRootWindow(d), netActiveWindow_, 0, 1, False, XA_WINDOW, &type,
                           &format, &count, &after, &data) == Success &&
        type == XA_WINDOW && format == 32 && count == 1) {
        active = *reinterpret_cast<Window*>(data);
        managed = true;
    }
    if (data) XFree(data);
    return active;
}

unsigned long X11Windows::FocusWindow() {
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(display_.Get(), &focus, &revert);
    // PointerRoot: keys go to whatever is under the pointer, no window is in front.
    return focus == PointerRoot ? 0 : focus;
}

X11Windows::Name X11Windows::ReadName(unsigned long window) {
    // A _NET_WM_NAME that is not UTF-8 breaks the convention; WM_NAME may still serve.
    Name name = ReadProperty(window, netWmName_);
    if (name == Name::Read || name == Name::Gone) return name;
    return ReadProperty(window, wmName_);
}

X11Windows::Name X11Windows::ReadProperty(unsigned long window, unsigned long property) {
    Display* d = display_.Get();
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(d, window, property, 0, kMaxNameLongs, False, AnyPropertyType, &type,
                           &format, &count, &after, &data) != Success) {
        return Name::Gone;
    }
    Name name = Name::Unreadable;
    if (type == None) {
        name = Name::Absent;
    } else if (format != 8) {
        // not a text
    } else if (type == utf8String_) {
        utf8_.assign(reinterpret_cast<char*>(data), count);
        if (after > 0) TrimPartialUtf8(utf8_);
        name = Name::Read;
    } else if (property == wmName_ && type == XA_STRING) {
        utf8_.clear();
        AppendLatin1AsUtf8(data, count, utf8_);
        name = Name::Read;
    } else if (property == wmName_ && type == compoundText_) {
        XTextProperty text{data, type, format, count};
        char** list = nullptr;
        int items = 0;
        if (Xutf8TextPropertyToTextList(d, &text, &list, &items) == Success) {
            utf8_.assign(items > 0 ? list[0] : "");
            name = Name::Read;
        }
        if (list) XFreeStringList(list);
    }
    if (data) XFree(data);
    // A name may be a list of texts split by zero bytes; the title is the first.
    if (name == Name::Read) utf8_.resize(std::min(utf8_.size(), utf8_.find('\0')));
    return name;
}

const std::string& X11Windows::Cp932Title() {
    if (utf8_ != convertedUtf8_) {
        convertedUtf8_ = utf8_;
        if (!Utf8ToCp932(utf8_, cp932_)) cp932_.clear();
    }
    return cp932_;
}

}  // namespace kelvaro::linux_backend
