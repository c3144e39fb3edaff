#include <gtest/gtest.h>

#include <random>
#include <string>

#include "text/Cp932.h"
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
        {"\x81\x81\x81\x81\x81", 5, 4},  // ＝＝ and a lone lead byte
        {"\x81\x81\x81", 2, 2},
        {"\x81\x81\x81", 3, 2},
    };
    for (const Case& c : cases) EXPECT_EQ(Cp932PrefixLength(c.text, c.maxBytes), c.length);

    char buffer[4] = {'x', 'x', 'x', 'x'};
    EXPECT_EQ(CopyCp932Prefix("a\x82\xA0", buffer, 3), 1u);
    EXPECT_STREQ(buffer, "a");
    EXPECT_EQ(CopyCp932Prefix("abc", buffer, 1), 0u);
    EXPECT_EQ(buffer[0], 0);
}

// The prefix is found from the cut backwards; it must be where a walk from the
// first byte stops, for any bytes. Lead bytes are frequent so that long runs
// of them, where the two ways could part, are common.
TEST(Cp932Prefix, AgreesWithAWalkFromTheStart) {
    auto walked = [](std::string_view text, size_t maxBytes) {
        size_t end = 0;
        while (end < text.size()) {
            const size_t next = end + (IsCp932LeadByte(text[end]) ? 2 : 1);
            if (next > maxBytes || next > text.size()) break;
            end = next;
        }
        return end;
    };
    const char bytes[] = {'a', '\x81', '\x9F', '\xE0', '\xFC', '\xA0', '\x40', '\x5C'};
    std::mt19937 random(7);
    for (int round = 0; round < 2000; ++round) {
        std::string text(random() % 12, ' ');
        for (char& c : text) c = bytes[random() % sizeof bytes];
        for (size_t maxBytes = 0; maxBytes <= text.size() + 1; ++maxBytes)
            ASSERT_EQ(Cp932PrefixLength(text, maxBytes), walked(text, maxBytes))
                << testing::PrintToString(text) << " " << maxBytes;
    }
}

}  // namespace
}  // namespace kelvaro
