// The windows' fonts have the glyphs of the program's texts, whatever the
// system's language: the picture script runs this under an English locale.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "WindowFixture.h"
#include "ui/win32/WindowFont.h"

namespace kelvaro::testing {

namespace {

using ui::win32::WindowFonts;

// The glyphs `font` lacks among those of `text`.
int MissingGlyphs(HFONT font, const std::wstring& text) {
    const HDC screen = GetDC(nullptr);
    const HGDIOBJ old = SelectObject(screen, font);
    std::wstring glyphs(text.size(), L'\0');
    GetGlyphIndicesW(screen, text.c_str(), static_cast<int>(text.size()),
                     reinterpret_cast<WORD*>(glyphs.data()), GGI_MARK_NONEXISTING_GLYPHS);
    wchar_t face[LF_FACESIZE] = {};
    GetTextFaceW(screen, LF_FACESIZE, face);
    std::printf("kelvaro: drawn in %ls\n", face);
    SelectObject(screen, old);
    ReleaseDC(nullptr, screen);
    int missing = 0;
    for (wchar_t glyph : glyphs) missing += glyph == 0xFFFF ? 1 : 0;
    return missing;
}

TEST(WindowFontTest, BothFontsHaveTheGlyphsOfTheJapaneseTexts) {
    const WindowFonts fonts(96);
    const std::wstring texts = Wide("設定状況タイプ同じパッドを２人以上で使わない←↑→↓キャンセル");
    EXPECT_EQ(MissingGlyphs(fonts.Window(), texts), 0);
    EXPECT_EQ(MissingGlyphs(fonts.FixedPitch(), texts), 0);
}

}  // namespace

}  // namespace kelvaro::testing
