#include "platform/linux/X11Windows.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>

#include "engine/Cp932.h"
#include "platform/linux/Cp932Prefix.h"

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
}

size_t X11Windows::ForegroundTitle(char* buffer, size_t size) {
    if (size == 0) return 0;
    buffer[0] = 0;
    if (!display_.Get()) return 0;
    display_.DropPendingEvents();

    Window active = ActiveWindow();
    Name name = Name::Absent;
    if (active != 0) {
        name = ReadName(active);
    } else {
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
    }
    if (name != Name::Read) return 0;
    return CopyCp932Prefix(Cp932Title(), buffer, size);
}

unsigned long X11Windows::ActiveWindow() {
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
    if (ReadProperty(window, netWmName_) == Name::Read) return Name::Read;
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
        return Name::Absent;  // the window is gone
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
