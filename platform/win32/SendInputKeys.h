#pragma once

// Key events through SendInput and key state through GetAsyncKeyState: what
// every Windows program sees, including the game in front.

#include <cstdint>

#include "platform/Platform.h"

namespace kelvaro::win32_backend {

// Sends the batch in order, with the virtual-key code and scan code each event
// holds, and the E0 prefix where a keyboard sends one for that key. Events
// that Windows refuses (a locked input desktop, a game running as
// administrator) are lost, as typed keys would be.
void SendKeyEvents(const KeyEvent* events, int count);
// Whether the key is down now.
bool KeyDown(int virtualKey);
// Whether the key is down or was pressed since the previous query by this
// program.
bool KeyDownOrPressedSince(int virtualKey);
// The keyboard layout's scan code of a virtual key, 0 when it has none.
uint16_t ScanCodeOf(uint16_t virtualKey);

}  // namespace kelvaro::win32_backend
