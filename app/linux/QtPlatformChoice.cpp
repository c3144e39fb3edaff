#include "app/linux/QtPlatformChoice.h"

#include <cstdlib>

namespace kelvaro::app {

namespace {

bool IsSet(const char* value) { return value != nullptr && *value != '\0'; }

}  // namespace

std::string QtPlatformFor(const char* display, const char* chosenPlatform) {
    if (IsSet(chosenPlatform) || !IsSet(display)) return {};
    // Qt tries them in order: an X display that does not answer still leaves
    // Wayland, where the window says that keys need X.
    return "xcb;wayland";
}

void KeepWindowsOnX() {
    const std::string platform =
        QtPlatformFor(std::getenv("DISPLAY"), std::getenv("QT_QPA_PLATFORM"));
    if (!platform.empty()) setenv("QT_QPA_PLATFORM", platform.c_str(), 1);
}

}  // namespace kelvaro::app
