#include <gtest/gtest.h>

#include <string>

#include "text/Cp932Prefix.h"

namespace kelvaro {
namespace {

TEST(Cp932Prefix, NeverEndsInsideADoubleByteCharacter) {
    struct Case {
        std::string text;
        size_t maxBytes;
        size_t length;
    } cases[] = {
        {"abc", 2, 2},
        {"\x82\xA0\x82\xA2", 3, 2},  // あい
        {"a\x82\xA0", 2, 1},         // aあ
        {"\x83\x5C"
         "a",
         2, 2},              // ソ: its trail byte is a backslash
        {"\xB1\xB2", 1, 1},  // half-width katakana are single bytes
        {"a\x82", 5, 1},     // a lone lead byte at the end is dropped
        {"abc", 0, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(Cp932PrefixLength(c.text, c.maxBytes), c.length);

    char buffer[4] = {'x', 'x', 'x', 'x'};
    EXPECT_EQ(CopyCp932Prefix("a\x82\xA0", buffer, 3), 1u);
    EXPECT_STREQ(buffer, "a");
    EXPECT_EQ(CopyCp932Prefix("abc", buffer, 1), 0u);
    EXPECT_EQ(buffer[0], 0);
}

}  // namespace
}  // namespace kelvaro
