#include "platform/linux/X11KeycodeMap.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <cstring>

namespace kelvaro::linux_backend {

X11KeycodeMap::X11KeycodeMap(X11Display& display) : display_(display) {
    Display* x = display_.Get();
    if (!x) return;
    int opcode, event, error, major = XkbMajorVersion, minor = XkbMinorVersion;
    if (XkbQueryExtension(x, &opcode, &event, &error, &major, &minor)) {
        xkbEventType_ = event;
        // A new keymap (setxkbmap), a changed one, and a switch of layout
        // (the group) change which key carries which code.
        const unsigned int maps = XkbNewKeyboardNotifyMask | XkbMapNotifyMask;
        XkbSelectEvents(x, XkbUseCoreKbd, maps, maps);
        XkbSelectEventDetails(x, XkbUseCoreKbd, XkbStateNotify, XkbGroupStateMask,
                              XkbGroupStateMask);
    }
    display_.AddWatcher(this);
    Rebuild();
}

X11KeycodeMap::~X11KeycodeMap() {
    Display* x = display_.Get();
    if (!x) return;
    display_.RemoveWatcher(this);
    KeySym none = NoSymbol;
    for (const Spare& spare : spares_)
        if (spare.virtualKey != 0) XChangeKeyboardMapping(x, spare.keycode, 1, &none, 1);
    XSync(x, False);
}

EventMeaning X11KeycodeMap::Saw(const XEvent& event) {
    if (event.type == MappingNotify) {
        XMappingEvent mapping = event.xmapping;
        XRefreshKeyboardMapping(&mapping);
    } else if (xkbEventType_ < 0 || event.type != xkbEventType_) {
        return EventMeaning::NotMine;
    }
    changed_ = true;
    return EventMeaning::Changes;
}

bool X11KeycodeMap::ReadKeymap(Keymap& keymap, std::bitset<256>& empty) {
    Display* x = display_.Get();
    empty.reset();
    if (xkbEventType_ < 0) {
        // Without XKB: the core keymap, without places.
        int min = 0, max = 0, perKeycode = 0;
        XDisplayKeycodes(x, &min, &max);
        KeySym* map = XGetKeyboardMapping(x, static_cast<KeyCode>(min), max - min + 1, &perKeycode);
        if (!map) return false;
        for (int kc = min; kc <= max; ++kc) {
            const KeySym* syms = map + (kc - min) * perKeycode;
            keymap[kc].level0 = syms[0];
            keymap[kc].level1 = perKeycode > 1 ? syms[1] : NoSymbol;
            empty[kc] =
                std::all_of(syms, syms + perKeycode, [](KeySym s) { return s == NoSymbol; });
        }
        XFree(map);
        return true;
    }
    XkbDescPtr xkb = XkbGetMap(x, XkbKeyTypesMask | XkbKeySymsMask, XkbUseCoreKbd);
    if (!xkb) return false;
    XkbStateRec state{};
    XkbGetState(x, XkbUseCoreKbd, &state);
    const bool named =
        XkbGetNames(x, XkbKeyNamesMask, xkb) == Success && xkb->names && xkb->names->keys;
    for (int kc = xkb->min_key_code; kc <= xkb->max_key_code; ++kc) {
        const int groups = XkbKeyNumGroups(xkb, kc);
        if (named) std::memcpy(keymap[kc].position, xkb->names->keys[kc].name, XkbKeyNameLength);
        if (groups == 0) {
            empty[kc] = true;
            continue;
        }
        // A key with fewer groups than the active one wraps round, as XKB does.
        const int group = state.group % groups;
        const int levels = XkbKeyGroupWidth(xkb, kc, group);
        keymap[kc].level0 = XkbKeySymEntry(xkb, kc, 0, group);
        keymap[kc].level1 = levels > 1 ? XkbKeySymEntry(xkb, kc, 1, group) : NoSymbol;
        bool none = true;
        for (int i = 0; i < XkbKeyNumSyms(xkb, kc) && none; ++i)
            none = XkbKeySymsPtr(xkb, kc)[i] == NoSymbol;
        empty[kc] = none;
    }
    XkbFreeKeyboard(xkb, 0, True);
    return true;
}

void X11KeycodeMap::Rebuild() {
    changed_ = false;
    ++generation_;
    if (!display_.Get()) return;
    Keymap keymap{};
    std::bitset<256> empty;
    if (!ReadKeymap(keymap, empty)) return;
    virtualKeyOf_ = VirtualKeysOf(keymap);

    // A keycode lent before keeps its code while it still carries what was
    // put on it; a new keymap replaced it otherwise.
    std::vector<Spare> spares;
    for (int kc = 0; kc < 256; ++kc) {
        auto lent = std::find_if(spares_.begin(), spares_.end(), [kc](const Spare& s) {
            return s.keycode == kc && s.virtualKey != 0;
        });
        if (lent != spares_.end() && keymap[kc].level0 == KeysymToLend(lent->virtualKey)) {
            spares.push_back(*lent);
            virtualKeyOf_[kc] = lent->virtualKey;
        } else if (empty[kc]) {
            spares.push_back({static_cast<uint8_t>(kc), 0, 0});
        }
    }
    spares_ = std::move(spares);

    std::fill(std::begin(keycodeOf_), std::end(keycodeOf_), 0);
    // The lowest keycode wins: Return before the keypad's Enter.
    for (int kc = 255; kc > 0; --kc)
        if (virtualKeyOf_[kc] != 0) keycodeOf_[virtualKeyOf_[kc]] = static_cast<uint8_t>(kc);
}

int X11KeycodeMap::VirtualKeyOf(int keycode) {
    if (keycode < 0 || keycode > 255) return 0;
    display_.DropPendingEvents();  // a keymap change that came in is seen now
    RebuildIfChanged();
    return virtualKeyOf_[keycode];
}

int X11KeycodeMap::KeycodeToSend(int virtualKey, const std::bitset<256>& held) {
    if (!display_.Get() || virtualKey <= 0 || virtualKey > 255) return 0;
    RebuildIfChanged();
    if (keycodeOf_[virtualKey] == 0) return Borrow(virtualKey, held);
    for (Spare& spare : spares_)
        if (spare.virtualKey == virtualKey) spare.lastUse = ++uses_;
    return keycodeOf_[virtualKey];
}

int X11KeycodeMap::Borrow(int virtualKey, const std::bitset<256>& held) {
    if (KeysymToLend(virtualKey) == NoSymbol) return 0;
    Spare* chosen = nullptr;
    for (Spare& spare : spares_) {
        if (held[spare.keycode]) continue;
        if (!chosen || spare.lastUse < chosen->lastUse) chosen = &spare;
    }
    if (!chosen) return 0;
    Lend(*chosen, virtualKey);
    return chosen->keycode;
}

void X11KeycodeMap::Lend(Spare& spare, int virtualKey) {
    if (spare.virtualKey != 0) keycodeOf_[spare.virtualKey] = 0;
    KeySym keysym = KeysymToLend(virtualKey);
    XChangeKeyboardMapping(display_.Get(), spare.keycode, 1, &keysym, 1);
    // Done before the key that needs it, which may go out on another
    // connection.
    XSync(display_.Get(), False);
    spare.virtualKey = static_cast<uint8_t>(virtualKey);
    spare.lastUse = ++uses_;
    keycodeOf_[virtualKey] = spare.keycode;
    virtualKeyOf_[spare.keycode] = static_cast<uint8_t>(virtualKey);
    ++generation_;
}

}  // namespace kelvaro::linux_backend
