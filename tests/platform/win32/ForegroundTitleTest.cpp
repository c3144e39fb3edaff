#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "TestWindow.h"
#include "platform/win32/ForegroundTitle.h"
#include "text/Cp932.h"

namespace kelvaro::win32_backend {
namespace {

std::string Read(ForegroundTitle& title, size_t size) {
    char buffer[256];
    std::memset(buffer, 'x', sizeof buffer);
    const size_t length = title.Read(buffer, size);
    EXPECT_EQ(buffer[length], 0);
    return std::string(buffer, length);
}

TEST(ForegroundTitleTest, TheTitleInFrontIsReadAsCp932AndCutAtACharacter) {
    TestWindow window(L"ゲーム画面 ソ表");
    ASSERT_TRUE(window.BringToFront());
    ForegroundTitle title;
    EXPECT_EQ(Read(title, 256), Cp932("ゲーム画面 ソ表"));
    // Five bytes hold two characters: the third would end past the limit.
    EXPECT_EQ(Read(title, 6), Cp932("ゲー"));
    EXPECT_EQ(Read(title, 1), "");
    char untouched = 'x';
    EXPECT_EQ(title.Read(&untouched, 0), 0u);
    EXPECT_EQ(untouched, 'x');

    // A title CP932 cannot hold reads as empty, so it matches no filter.
    ASSERT_TRUE(SetWindowTextW(window.Handle(), L"한국어 게임"));
    EXPECT_EQ(Read(title, 256), "");
    ASSERT_TRUE(SetWindowTextW(window.Handle(), L"〜"));
    EXPECT_EQ(Read(title, 256), "");
    ASSERT_TRUE(SetWindowTextW(window.Handle(), L""));
    EXPECT_EQ(Read(title, 256), "");
}

}  // namespace
}  // namespace kelvaro::win32_backend
