#include <gtest/gtest.h>

#include <string>

#include "app/linux/QtPlatformChoice.h"

namespace kelvaro::app {
namespace {

TEST(QtPlatformChoice, WindowsGoOnXWheneverThereIsAnXDisplay) {
    struct Case {
        const char* display;
        const char* chosen;
        std::string platform;
    };
    const Case cases[] = {
        {":0", nullptr, "xcb;wayland"},  // a Wayland desktop has an X display too
        {":0", "", "xcb;wayland"},
        {":0", "wayland", ""},  // the user's choice stands
        {":0", "offscreen", ""},
        {nullptr, nullptr, ""},  // Wayland only: Qt picks, the window says keys need X
        {"", nullptr, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QtPlatformFor(c.display, c.chosen), c.platform)
            << "DISPLAY=" << (c.display ? c.display : "(unset)")
            << " QT_QPA_PLATFORM=" << (c.chosen ? c.chosen : "(unset)");
    }
}

}  // namespace
}  // namespace kelvaro::app
