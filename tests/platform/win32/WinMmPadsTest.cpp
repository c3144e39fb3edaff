#include <gtest/gtest.h>

#include "platform/win32/WinMmPads.h"

namespace kelvaro::win32_backend {
namespace {

TEST(WinMmPadsTest, WithNoPadAttachedEveryIdReadsAsAbsent) {
    WinMmPads pads;
    pads.Update();
    PadReading reading;
    for (int id = -1; id <= WinMmPads::kPadCount; ++id) {
        reading = PadReading{};
        EXPECT_NE(pads.Read(id, reading), 0) << id;
        EXPECT_EQ(reading.buttons, 0u);
        PadCapabilities caps;
        caps.buttonCount = 7;
        pads.Capabilities(id, caps);
        EXPECT_EQ(caps.buttonCount, 0);
        EXPECT_EQ(caps.name[0], 0);
    }
    pads.Update();
    EXPECT_EQ(pads.ConnectionCount(), 0u);
}

}  // namespace
}  // namespace kelvaro::win32_backend
