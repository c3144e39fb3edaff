#include <gtest/gtest.h>

#include <string>

#include "text/Cp932Wide.h"

namespace kelvaro {
namespace {

TEST(Cp932WideTest, CharactersConvertExactlyBothWays) {
    struct Case {
        std::wstring wide;
        std::string cp932;
    } cases[] = {
        {L"", ""},
        {L"Kelvaro 1.0", "Kelvaro 1.0"},
        {L"ソ表", "\x83\x5C\x95\x5C"},  // trail bytes 0x5C
        {L"～＼", "\x81\x60\x81\x5F"},
        {L"①ⅰ", "\x87\x40\xFA\x40"},  // NEC and IBM extensions
        {L"ｱ", "\xB1"},               // half-width katakana
    };
    for (const Case& c : cases) {
        std::string cp932;
        std::wstring wide;
        EXPECT_TRUE(WideToCp932(c.wide, cp932));
        EXPECT_EQ(cp932, c.cp932);
        EXPECT_TRUE(Cp932ToWide(c.cp932, wide));
        EXPECT_EQ(wide, c.wide);
    }
    // Two codes of one character read as it; it is written as the first.
    std::wstring wide;
    std::string cp932;
    ASSERT_TRUE(Cp932ToWide("\x87\x90", wide));
    EXPECT_EQ(wide, L"≒");
    ASSERT_TRUE(WideToCp932(wide, cp932));
    EXPECT_EQ(cp932, "\x81\xE0");
}

TEST(Cp932WideTest, WhatCp932CannotHoldExactlyFails) {
    // Characters Windows would write as a look-alike's code (〜 as ～, ¥ as \,
    // − as －, ‖ as ∥, ¬ as ￢, — as ―), Hangul, and a lone surrogate.
    for (const wchar_t* wide : {L"〜", L"¥", L"−", L"‖", L"¬", L"—", L"한", L"a\xD800"}) {
        std::string cp932;
        EXPECT_FALSE(WideToCp932(wide, cp932)) << static_cast<unsigned>(wide[0]);
    }
    // A lead byte without its trail byte, and codes with no character.
    for (const char* cp932 : {"\x81", "ab\x82", "\x85\x40", "\x81\x7F", "\xEB\x40"}) {
        std::wstring wide;
        EXPECT_FALSE(Cp932ToWide(cp932, wide)) << cp932;
    }
}

}  // namespace
}  // namespace kelvaro
