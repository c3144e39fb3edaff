// The dpi a window is laid out at: the monitor's, or less where the window
// would not fit its work area.

#include <gtest/gtest.h>

#include "ui/win32/WindowScale.h"

namespace kelvaro::testing {

namespace {

using ui::win32::FittedLayoutDpi;
using ui::win32::Scaled;

TEST(WindowScaleTest, TheMainWindowFitsCommonScreensAtTheLargestScaleThatFits) {
    const SIZE main = {873, 655};
    struct Case {
        const char* screen;
        int dpi;
        SIZE frame;
        SIZE work;
        int layoutDpi;
    } cases[] = {
        // 1366x768 less a 40 px taskbar, 100 %: fits as it is.
        {"1366x768 at 100 %", 96, {6, 29}, {1366, 728}, 96},
        // 1920x1080 less a 72 px taskbar, 150 %: a little less than 144.
        {"1920x1080 at 150 %", 144, {9, 43}, {1920, 1008}, 141},
        {"3840x2160 at 150 %", 144, {9, 43}, {3840, 2088}, 144},
        {"800x600 at 100 %", 96, {6, 29}, {800, 560}, 77},
        // Never below 72 dpi, where texts are unreadable: it stands out instead.
        {"640x480 at 100 %", 96, {6, 29}, {640, 440}, 72},
        {"a width that decides", 120, {6, 29}, {900, 2000}, 98},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        const int layoutDpi = FittedLayoutDpi(c.dpi, main, c.frame, c.work);
        EXPECT_EQ(layoutDpi, c.layoutDpi);
        if (layoutDpi > 72) {
            EXPECT_LE(Scaled(main.cx, layoutDpi) + c.frame.cx, c.work.cx);
            EXPECT_LE(Scaled(main.cy, layoutDpi) + c.frame.cy, c.work.cy);
        }
    }
}

}  // namespace

}  // namespace kelvaro::testing
