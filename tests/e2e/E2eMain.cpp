// The end-to-end tests need the program's application object on the X server
// that the keys and window titles come from. Without one, Qt starts offscreen
// and every test skips. The program runs again under umockdev's preload
// library, which the emulated pads need.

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
