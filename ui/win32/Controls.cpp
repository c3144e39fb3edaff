/*
 * Makes the dialog windows and their child controls, and keeps labels as large as their text.
 * CreateLabel and CreateFixedLabel both build on CreateControl; the first then goes through
 * ShowLabel and FitLabel, which measures with TextSize, while the second keeps the bounds it was
 * given. CP932 text is widened before it reaches a W call.
 */
#include "ui/win32/Controls.h"

#include "ui/win32/WideText.h"

namespace kelvaro::ui::win32 {

namespace {

// A dialog template with no menu, class, title or controls.
struct alignas(4) EmptyDialogTemplate {
    DLGTEMPLATE header;
    // The dialog manager reads menu, class and title right after the header; a zero word in each
    // place means none, and the class is then the standard dialog class.
    WORD menu = 0;
    WORD windowClass = 0;
    WORD title = 0;
};

SIZE TextSize(HWND window, const std::wstring& text) {
    const HDC dc = GetDC(window);
    // A DC from GetDC starts with the system font, so the label's own font is selected for the
    // measuring and the old one put back before the release.
    const HGDIOBJ old =
        SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)));
    RECT rect = {0, 0, 0, 0};
    // DT_CALCRECT fills in the rectangle and draws nothing; DT_NOPREFIX counts an ampersand as a
    // character, matching the SS_NOPREFIX labels.
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &rect,
              DT_CALCRECT | DT_NOPREFIX | DT_LEFT);
    SelectObject(dc, old);
    ReleaseDC(window, dc);
    return {rect.right - rect.left, rect.bottom - rect.top};
}

}  // namespace

RECT Bounds(int left, int top, int width, int height) {
    return {left, top, left + width, top + height};
}

HWND CreateDialogWindow(DWORD style, DWORD extendedStyle, HWND owner, DLGPROC procedure,
                        LPARAM data) {
    EmptyDialogTemplate layout = {};
    layout.header.style = style & ~WS_VISIBLE;
    layout.header.dwExtendedStyle = extendedStyle;
    return CreateDialogIndirectParamW(GetModuleHandleW(nullptr), &layout.header, owner, procedure,
                                      data);
}

void DestroyDialogWindow(HWND window) {
    if (!IsWindow(window)) return;
    // With the pointer cleared, DialogProcedure returns FALSE for the messages DestroyWindow
    // sends, so an object in the middle of its destructor is not called.
    SetWindowLongPtrW(window, DWLP_USER, 0);
    DestroyWindow(window);
}

HWND CreateControl(HWND parent, const wchar_t* className, std::wstring_view text, DWORD style,
                   DWORD extendedStyle, RECT bounds, int id, HFONT font) {
    const std::wstring caption(text);
    const HWND control = CreateWindowExW(
        extendedStyle, className, caption.c_str(), WS_CHILD | WS_VISIBLE | style, bounds.left,
        bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top, parent,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return control;
}

HWND CreateLabel(HWND parent, std::string_view cp932, int left, int top, int id, HFONT font) {
    // The 1 by 1 size is a placeholder that ShowLabel replaces.
    const HWND label = CreateControl(parent, L"STATIC", L"", SS_LEFT | SS_NOPREFIX, 0,
                                     Bounds(left, top, 1, 1), id, font);
    ShowLabel(label, cp932);
    return label;
}

HWND CreateFixedLabel(HWND parent, std::string_view cp932, RECT bounds, DWORD style, int id,
                      HFONT font) {
    return CreateControl(parent, L"STATIC", WideFromCp932(cp932), style | SS_NOPREFIX, 0, bounds,
                         id, font);
}

void ShowLabel(HWND label, std::string_view cp932) {
    SetWindowTextW(label, WideFromCp932(cp932).c_str());
    FitLabel(label);
}

void FitLabel(HWND label) {
    // One more than the length leaves room for the terminator; the resize to the copied count
    // drops it again.
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(label)) + 1, L'\0');
    text.resize(
        static_cast<size_t>(GetWindowTextW(label, text.data(), static_cast<int>(text.size()))));
    const SIZE size = TextSize(label, text);
    SetWindowPos(label, nullptr, 0, 0, size.cx, size.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The parent is repainted because a label that shrank uncovers an area still showing its old
    // text.
    InvalidateRect(GetParent(label), nullptr, TRUE);
}

void SetText(HWND window, std::string_view cp932) {
    SetWindowTextW(window, WideFromCp932(cp932).c_str());
}

}  // namespace kelvaro::ui::win32
