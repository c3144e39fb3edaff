// CP932 bytes to Qt strings and back, damaged bytes included.

#include <gtest/gtest.h>

#include "text/Cp932.h"
#include "ui/qt/QtText.h"

namespace kelvaro::ui {
namespace {

TEST(QtTextTest, DamagedBytesShowAsReplacementsAndTheRestStillShows) {
    EXPECT_EQ(FromCp932(Cp932("ソ＼～")), QString("ソ＼～"));
    // A lead byte at the end, and a lead byte whose next byte is no trail byte.
    EXPECT_EQ(FromCp932("A\x83"), QString("A\uFFFD"));
    EXPECT_EQ(FromCp932("\x81 " + Cp932("ア")), QString("\uFFFD ア"));
}

TEST(QtTextTest, TextCp932CannotHoldIsRefusedAndLinesEndInCrLf) {
    std::string out = "kept";
    EXPECT_FALSE(ToCp932("한", out));
    EXPECT_EQ(out, "kept");
    ASSERT_TRUE(ToCp932Lines("一\n二", out));
    EXPECT_EQ(out, Cp932("一\r\n二"));
    EXPECT_EQ(FromCp932Lines(out), QString("一\n二"));
}

}  // namespace
}  // namespace kelvaro::ui
