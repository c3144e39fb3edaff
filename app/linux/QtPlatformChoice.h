#pragma once

// Kelvaro's keys and the window in front are read from X. On a Wayland desktop
// Qt would open Kelvaro's own windows as Wayland windows, which X never sees
// keys for, so they go on XWayland whenever there is an X display.

#include <string>

namespace kelvaro::app {

// The QT_QPA_PLATFORM to set, from $DISPLAY and $QT_QPA_PLATFORM (either may be
// null); empty to leave Qt's choice alone. A platform the user chose is kept.
std::string QtPlatformFor(const char* display, const char* chosenPlatform);

// Sets QT_QPA_PLATFORM from the environment as above; call before Qt starts.
void KeepWindowsOnX();

}  // namespace kelvaro::app
