#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "text/Cp932.h"

// Both converters (iconv on Linux, code page 932 on Windows) give these.
namespace kelvaro {
namespace {

TEST(Cp932Test, TextRoundTripsThroughUtf8) {
    struct Case {
        std::string utf8;
        std::string cp932;
    } cases[] = {
        {"", ""},
        {"Kelvaro 1.0\r\n", "Kelvaro 1.0\r\n"},
        {"ソ表", "\x83\x5C\x95\x5C"},  // trail bytes 0x5C
        {"～＼", "\x81\x60\x81\x5F"},
        {"①ⅰ", "\x87\x40\xFA\x40"},  // NEC and IBM extensions
        {"ｱ", "\xB1"},               // half-width katakana
    };
    for (const Case& c : cases) {
        std::string out;
        EXPECT_TRUE(Utf8ToCp932(c.utf8, out)) << c.utf8;
        EXPECT_EQ(out, c.cp932);
        EXPECT_TRUE(Cp932ToUtf8(c.cp932, out)) << c.utf8;
        EXPECT_EQ(out, c.utf8);
    }
    EXPECT_EQ(Cp932("設定状況"), "\x90\xDD\x92\xE8\x8F\xF3\x8B\xB5");
}

TEST(Cp932Test, WhatDoesNotConvertFails) {
    std::string out;
    for (const char* utf8 : {"한국", "\xF0\x9F\x8E\xAE", "\xC3", "\xED\xA0\x80"})
        EXPECT_FALSE(Utf8ToCp932(utf8, out)) << utf8;
    for (const char* cp932 : {"\x81", "ab\x82", "\x85\x40", "\x81\x7F"})
        EXPECT_FALSE(Cp932ToUtf8(cp932, out)) << cp932;
    EXPECT_THROW(Cp932("한국"), std::runtime_error);
}

}  // namespace
}  // namespace kelvaro
