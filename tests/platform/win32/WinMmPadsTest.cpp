#include <gtest/gtest.h>

#include "platform/win32/JoyReading.h"
#include "platform/win32/WinMmPads.h"

namespace kelvaro::win32_backend {
namespace {

TEST(WinMmPadsTest, WithNoPadAttachedEveryIdReadsAsAbsent) {
    WinMmPads pads;
    for (int id = -1; id <= kPadCount; ++id) EXPECT_FALSE(pads.Read(id)) << id;
    pads.Update();
    for (int id = -1; id <= kPadCount; ++id) EXPECT_FALSE(pads.Read(id)) << id;
    pads.Update();
    EXPECT_EQ(pads.ConnectionCount(), 0u);
}

TEST(JoyReadingTest, TheHatSteersLikeTheStickAndButtonsPassAsTheyAre) {
    constexpr uint32_t kMid = 0x8000, kMin = 0, kMax = 0xFFFF;
    struct Case {
        DWORD pov;
        uint32_t x, y;
    } cases[] = {
        {JOY_POVCENTERED, kMid, kMid},
        {0xFFFFFFFF, kMid, kMid},  // a bearing past a full circle is none
        {36000, kMid, kMid},
        {JOY_POVFORWARD, kMid, kMin},
        {4500, kMax, kMin},
        {JOY_POVRIGHT, kMax, kMid},
        {13500, kMax, kMax},
        {JOY_POVBACKWARD, kMid, kMax},
        {22500, kMin, kMax},
        {JOY_POVLEFT, kMin, kMid},
        {31500, kMin, kMin},
        {35999, kMid, kMin},  // between the eight, the nearest of them
        {2250, kMid, kMin},
        {2251, kMax, kMin},
    };
    for (const Case& c : cases) {
        JOYINFOEX info{};
        info.dwXpos = kMid;
        info.dwYpos = kMid;
        info.dwButtons = 0x80000005u;
        info.dwPOV = c.pov;
        const PadReading reading = ReadingOf(info);
        EXPECT_EQ(reading.x, c.x) << c.pov;
        EXPECT_EQ(reading.y, c.y) << c.pov;
        EXPECT_EQ(reading.buttons, 0x80000005u) << c.pov;
    }

    // The hat only pushes; a stick already pushed stays where it is.
    JOYINFOEX info{};
    info.dwXpos = 0x1234;
    info.dwYpos = 0xFEDC;
    info.dwPOV = JOY_POVCENTERED;
    EXPECT_EQ(ReadingOf(info), (PadReading{0x1234, 0xFEDC, 0}));
    info.dwPOV = JOY_POVFORWARD;
    EXPECT_EQ(ReadingOf(info), (PadReading{0x1234, 0, 0}));
}

}  // namespace
}  // namespace kelvaro::win32_backend
