#pragma once

// The one table between virtual-key codes and X keysyms, used in both
// directions: to send and query keys, and to name the keys X reports.

#include <cstdint>
#include <span>

namespace kelvaro::linux_backend {

struct VirtualKeyBinding {
    uint8_t virtualKey;
    unsigned long keysym;
};

// Every virtual key the backend can send or query, in priority order: where
// two codes share a keysym (PrintScreen and Print, the two backslash keys),
// the first one is the key a keysym names.
std::span<const VirtualKeyBinding> VirtualKeyBindings();

// 0 (NoSymbol) for a code outside the table.
unsigned long KeysymOfVirtualKey(int virtualKey);
// 0 for a keysym outside the table; upper-case letters name their key.
int VirtualKeyOfKeysym(unsigned long keysym);

}  // namespace kelvaro::linux_backend
