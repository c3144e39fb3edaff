// Tests with emulated pads: the program runs again under umockdev's preload
// library, which the emulated device files need. The whole program's tests
// need its application object on the X server in $DISPLAY; without one, Qt
// starts offscreen and they skip.

#include <gtest/gtest.h>

#include "platform/linux/X11Display.h"
#include "ui/qt/Application.h"
#include "umockdev/EmulatedPads.h"

int main(int argc, char** argv) {
    kelvaro::testing::RunUnderUmockdev(argv);
    ::testing::InitGoogleTest(&argc, argv);
    const bool xServer = kelvaro::linux_backend::X11Display(nullptr).Get() != nullptr;
    qputenv("QT_QPA_PLATFORM", xServer ? "xcb" : "offscreen");
    kelvaro::ui::Application app(argc, argv);
    // Each test closes its main window and the next one opens another.
    app.setQuitOnLastWindowClosed(false);
    return RUN_ALL_TESTS();
}
