#include "ui/win32/WindowFont.h"

#include <utility>

#include "ui/common/WindowLayout.h"
#include "ui/win32/WindowScale.h"

namespace kelvaro::ui::win32 {

namespace {

// The faces asked for, first installed first: Japanese Windows' gothic; then
// the gothic every Windows 10 and 11 has, since English ones lack MS Gothic
// unless the Japanese supplemental fonts are added; then Vista's Meiryo.
// With none installed, the first is asked for and the system maps it by its
// character set.
constexpr const wchar_t* kVariableFaces[] = {L"ＭＳ Ｐゴシック", L"Yu Gothic UI", L"Meiryo UI"};
constexpr const wchar_t* kFixedFaces[] = {L"ＭＳ ゴシック", L"BIZ UDゴシック", L"Yu Gothic UI",
                                          L"Meiryo UI"};

int CALLBACK FaceFound(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
    *reinterpret_cast<bool*>(found) = true;
    return 0;
}

bool Installed(HDC screen, const wchar_t* face) {
    LOGFONTW wanted = {};
    wanted.lfCharSet = SHIFTJIS_CHARSET;
    lstrcpynW(wanted.lfFaceName, face, LF_FACESIZE);
    bool found = false;
    EnumFontFamiliesExW(screen, &wanted, &FaceFound, reinterpret_cast<LPARAM>(&found), 0);
    return found;
}

template <size_t N>
const wchar_t* FirstInstalled(const wchar_t* const (&faces)[N]) {
    const HDC screen = GetDC(nullptr);
    const wchar_t* chosen = faces[0];
    for (const wchar_t* face : faces) {
        if (Installed(screen, face)) {
            chosen = face;
            break;
        }
    }
    ReleaseDC(nullptr, screen);
    return chosen;
}

HFONT GothicFont(const wchar_t* face, DWORD pitch, int layoutDpi) {
    // A negative height asks for the character height, as "12 pixels" means.
    return CreateFontW(-Scaled(layout::kFontPixels, layoutDpi), 0, 0, 0, FW_NORMAL, FALSE, FALSE,
                       FALSE, SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                       DEFAULT_QUALITY, pitch | FF_DONTCARE, face);
}

// Looked up once: the fonts are made again on every change of dpi.
const wchar_t* VariableFace() {
    static const wchar_t* const face = FirstInstalled(kVariableFaces);
    return face;
}

const wchar_t* FixedFace() {
    static const wchar_t* const face = FirstInstalled(kFixedFaces);
    return face;
}

}  // namespace

WindowFonts::WindowFonts(int layoutDpi)
    : window_(GothicFont(VariableFace(), VARIABLE_PITCH, layoutDpi)),
      fixedPitch_(GothicFont(FixedFace(), FIXED_PITCH, layoutDpi)) {}

void WindowFonts::Swap(WindowFonts& other) noexcept {
    std::swap(window_, other.window_);
    std::swap(fixedPitch_, other.fixedPitch_);
}

WindowFonts::~WindowFonts() {
    DeleteObject(window_);
    DeleteObject(fixedPitch_);
}

}  // namespace kelvaro::ui::win32
