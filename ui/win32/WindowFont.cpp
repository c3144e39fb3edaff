#include "ui/win32/WindowFont.h"

#include <utility>

#include "ui/common/WindowLayout.h"
#include "ui/win32/WindowScale.h"

namespace kelvaro::ui::win32 {

namespace {

HFONT GothicFont(const wchar_t* face, DWORD pitch, int layoutDpi) {
    // A negative height asks for the character height, as "12 pixels" means.
    return CreateFontW(-Scaled(layout::kFontPixels, layoutDpi), 0, 0, 0, FW_NORMAL, FALSE, FALSE,
                       FALSE, SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                       DEFAULT_QUALITY, pitch | FF_DONTCARE, face);
}

}  // namespace

WindowFonts::WindowFonts(int layoutDpi)
    : window_(GothicFont(L"ＭＳ Ｐゴシック", VARIABLE_PITCH, layoutDpi)),
      fixedPitch_(GothicFont(L"ＭＳ ゴシック", FIXED_PITCH, layoutDpi)) {}

void WindowFonts::Swap(WindowFonts& other) noexcept {
    std::swap(window_, other.window_);
    std::swap(fixedPitch_, other.fixedPitch_);
}

WindowFonts::~WindowFonts() {
    DeleteObject(window_);
    DeleteObject(fixedPitch_);
}

}  // namespace kelvaro::ui::win32
