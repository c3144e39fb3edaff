#pragma once

// Windows 11 slows a process whose windows are covered or minimized, and
// takes its 1 ms timer away: Kelvaro's state while a game is played, where
// pads read every 15.6 ms would miss short taps. The process asks to be left
// at full speed; a system that does not know the request ignores it.

namespace kelvaro::win32_backend {

// True when the system took the request.
bool KeepFullSpeedWhenCovered();

}  // namespace kelvaro::win32_backend
