#include <gtest/gtest.h>

#include "platform/win32/WinMmPads.h"

namespace kelvaro::win32_backend {
namespace {

TEST(WinMmPadsTest, WithNoPadAttachedEveryIdReadsAsAbsent) {
    WinMmPads pads;
    pads.Update();
    for (int id = -1; id <= kPadCount; ++id) EXPECT_FALSE(pads.Read(id)) << id;
    pads.Update();
    EXPECT_EQ(pads.ConnectionCount(), 0u);
}

}  // namespace
}  // namespace kelvaro::win32_backend
