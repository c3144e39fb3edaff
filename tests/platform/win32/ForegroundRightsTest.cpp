// Whether the window in front drops Kelvaro's keys. Wine cannot run a
// process with raised rights, so the decision is tested on its own and the
// token reading on processes Wine does have.

#include <gtest/gtest.h>

#include "platform/win32/ForegroundRights.h"

namespace kelvaro::testing {

namespace {

using win32_backend::ProcessRights;

TEST(ForegroundRightsTest, OnlyAnElevatedProgramReachesAnElevatedOrUnreadableOne) {
    struct Case {
        bool selfElevated;
        ProcessRights foreground;
        bool refuses;
    } cases[] = {
        {false, ProcessRights::Plain, false},     {false, ProcessRights::Elevated, true},
        {false, ProcessRights::Unreadable, true}, {false, ProcessRights::Unknown, false},
        {true, ProcessRights::Plain, false},      {true, ProcessRights::Elevated, false},
        {true, ProcessRights::Unreadable, false}, {true, ProcessRights::Unknown, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(win32_backend::RefusesKeys(c.selfElevated, c.foreground), c.refuses)
            << c.selfElevated << " " << static_cast<int>(c.foreground);
    }
}

TEST(ForegroundRightsTest, TheTokenOfALiveProcessIsReadAndAGoneOneIsUnknown) {
    const ProcessRights self = win32_backend::RightsOfProcess(GetCurrentProcessId());
    EXPECT_TRUE(self == ProcessRights::Plain || self == ProcessRights::Elevated);
    // Process ids are multiples of 4: this one never names a process.
    EXPECT_EQ(win32_backend::RightsOfProcess(3), ProcessRights::Unknown);
}

}  // namespace

}  // namespace kelvaro::testing
