// The 1 ms timer: taken and given back once per change of need, and given
// back when its holder goes.

#include <gtest/gtest.h>

#include "ui/win32/FineTimer.h"

namespace kelvaro::testing {

namespace {

using ui::win32::FineTimer;

int begun = 0;
int ended = 0;

MMRESULT WINAPI CountBegin(UINT period) {
    EXPECT_EQ(period, 1u);
    ++begun;
    return TIMERR_NOERROR;
}

MMRESULT WINAPI CountEnd(UINT period) {
    EXPECT_EQ(period, 1u);
    ++ended;
    return TIMERR_NOERROR;
}

TEST(FineTimerTest, EachChangeOfNeedCallsOnceAndTheHolderGivesItBack) {
    begun = ended = 0;
    {
        FineTimer timer(&CountBegin, &CountEnd);
        timer.Hold(false);
        EXPECT_EQ(begun + ended, 0);
        timer.Hold(true);
        timer.Hold(true);
        EXPECT_TRUE(timer.Held());
        EXPECT_EQ(begun, 1);
        timer.Hold(false);
        timer.Hold(false);
        EXPECT_EQ(ended, 1);
        timer.Hold(true);
    }
    EXPECT_EQ(begun, 2);
    EXPECT_EQ(ended, 2);
}

}  // namespace

}  // namespace kelvaro::testing
