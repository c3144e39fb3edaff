#pragma once

// Building blocks of the three windows: a dialog window made in memory (no
// resource, so nothing a static library could drop), its child controls
// placed in pixels, and texts shown from CP932.

#include <string>
#include <string_view>

#include "ui/win32/Win32Api.h"

namespace kelvaro::ui::win32 {

// A hidden modeless dialog with no controls and no size yet (ScaledWindow
// gives it one); `procedure` gets `data` as the WM_INITDIALOG parameter.
HWND CreateDialogWindow(DWORD style, DWORD extendedStyle, HWND owner, DLGPROC procedure,
                        LPARAM data);

// The procedure of the dialog window of a `Window` object: WM_INITDIALOG's
// parameter is the object, and every later message goes to its Handle.
template <class Window>
INT_PTR CALLBACK DialogProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        SetWindowLongPtrW(window, DWLP_USER, lParam);
        return TRUE;
    }
    auto* self = reinterpret_cast<Window*>(GetWindowLongPtrW(window, DWLP_USER));
    if (self == nullptr) return FALSE;
    return self->Handle(message, wParam, lParam);
}

// Destroys a window made by CreateDialogWindow; the messages of its going
// no longer reach its object.
void DestroyDialogWindow(HWND window);

// A child control at a pixel position, in the given font. Controls are made
// in tab order: the order of creation is the order of the Tab key.
HWND CreateControl(HWND parent, const wchar_t* className, std::wstring_view text, DWORD style,
                   DWORD extendedStyle, RECT bounds, int id, HFONT font);
// A label that takes the size of its text (one or more lines).
HWND CreateLabel(HWND parent, std::string_view cp932, int left, int top, int id, HFONT font);
// A label of a fixed size.
HWND CreateFixedLabel(HWND parent, std::string_view cp932, RECT bounds, DWORD style, int id,
                      HFONT font);
// Shows a CP932 text in a label and sizes the label to it.
void ShowLabel(HWND label, std::string_view cp932);
// Sizes a label to the text it shows, in its font.
void FitLabel(HWND label);
void SetText(HWND window, std::string_view cp932);

RECT Bounds(int left, int top, int width, int height);

}  // namespace kelvaro::ui::win32
