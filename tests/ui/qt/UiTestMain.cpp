// The window tests need the program's application object, on the offscreen
// platform unless the environment names another.

#include <gtest/gtest.h>

#include "ui/qt/Application.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    kelvaro::ui::Application app(argc, argv);
    // Tests close the main window and go on.
    app.setQuitOnLastWindowClosed(false);
    return RUN_ALL_TESTS();
}
