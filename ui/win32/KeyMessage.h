#pragma once

// Key messages as the logic sees them: the virtual-key code of WM_KEYDOWN or
// WM_SYSKEYDOWN, with Shift, Ctrl and Alt told left from right, and the
// modifiers held with it.

#include <cstdint>

#include "game/KeyNames.h"
#include "ui/win32/Win32Api.h"

namespace kelvaro::ui::win32 {

// VK_LSHIFT/VK_RSHIFT, VK_LCONTROL/VK_RCONTROL and VK_LMENU/VK_RMENU in
// place of the generic codes, from the message's scan code and extended bit;
// the key itself in place of VK_PROCESSKEY while an IME is on, 0 when the
// scan code names no key.
uint16_t VirtualKeyOf(WPARAM virtualKey, LPARAM flags);

// The modifiers held with the key, from the thread's key state; a modifier
// key's own key-down counts as holding it.
ShiftState ShiftStateOf(uint16_t virtualKey);

}  // namespace kelvaro::ui::win32
