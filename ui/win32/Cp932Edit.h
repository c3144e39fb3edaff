#pragma once

// Keeps an edit control to texts CP932 can hold: after each change the text
// is taken as CP932 bytes, or the last text that was accepted is put back.

#include <string>
#include <string_view>

#include "ui/win32/Win32Api.h"

namespace kelvaro::ui::win32 {

enum class EditTaken { Shown, Accepted, Refused };

class Cp932Edit {
public:
    // Shows a text from the program; the change it causes is not an edit.
    void Show(HWND edit, std::string_view cp932);
    // The text an edit control starts from, when it was made with one.
    void Accept(std::string_view cp932);
    // On EN_CHANGE. Accepted: `bytes` holds the text. Refused: the text
    // before the edit is back, the caret where the edit began.
    EditTaken Take(HWND edit, std::string& bytes);

private:
    std::wstring accepted_;
    bool showing_ = false;
};

}  // namespace kelvaro::ui::win32
