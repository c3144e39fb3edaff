#include "ui/win32/WindowFont.h"

#include "ui/common/WindowLayout.h"

namespace kelvaro::ui::win32 {

namespace {

HFONT GothicFont(const wchar_t* face, DWORD pitch) {
    // A negative height asks for the character height, as "12 pixels" means.
    return CreateFontW(-layout::kFontPixels, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                       SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       pitch | FF_DONTCARE, face);
}

}  // namespace

WindowFonts::WindowFonts()
    : window_(GothicFont(L"ＭＳ Ｐゴシック", VARIABLE_PITCH)),
      fixedPitch_(GothicFont(L"ＭＳ ゴシック", FIXED_PITCH)) {}

WindowFonts::~WindowFonts() {
    DeleteObject(window_);
    DeleteObject(fixedPitch_);
}

}  // namespace kelvaro::ui::win32
