/*
 * Tracks the last text that converted to CP932 and restores it when an edit does not convert. The
 * showing_ flag marks changes made here, so the EN_CHANGE that SetWindowTextW sends before it
 * returns is not taken as typing.
 */
#include "ui/win32/Cp932Edit.h"

#include <algorithm>

#include "ui/win32/WideText.h"

namespace kelvaro::ui::win32 {

void Cp932Edit::Show(HWND edit, std::string_view cp932) {
    std::wstring text = WideFromCp932(cp932);
    accepted_ = text;
    if (WindowTextOf(edit) == text) return;
    showing_ = true;
    SetWindowTextW(edit, text.c_str());
    showing_ = false;
}

void Cp932Edit::Accept(std::string_view cp932) { accepted_ = WideFromCp932(cp932); }

EditTaken Cp932Edit::Take(HWND edit, std::string& bytes) {
    if (showing_) return EditTaken::Shown;
    std::wstring text = WindowTextOf(edit);
    if (Cp932FromWide(text, bytes)) {
        accepted_ = std::move(text);
        return EditTaken::Accepted;
    }
    DWORD caret = 0;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&caret), 0);
    // With 5 characters accepted, pasting 2 at position 3 gives length 7 and caret 5; grown is 2,
    // so the caret returns to 3.
    const long grown = static_cast<long>(text.size()) - static_cast<long>(accepted_.size());
    const long place = std::clamp(static_cast<long>(caret) - std::max(grown, 0L), 0L,
                                  static_cast<long>(accepted_.size()));
    showing_ = true;
    SetWindowTextW(edit, accepted_.c_str());
    showing_ = false;
    SendMessageW(edit, EM_SETSEL, static_cast<WPARAM>(place), place);
    return EditTaken::Refused;
}

}  // namespace kelvaro::ui::win32
