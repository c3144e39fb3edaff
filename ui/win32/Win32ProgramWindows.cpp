#include "ui/win32/Win32ProgramWindows.h"

#include <algorithm>
#include <string_view>

#include "ui/common/WindowTexts.h"
#include "ui/win32/WideText.h"

namespace kelvaro::ui::win32 {

namespace {

std::wstring ExceptionText(const char* what) {
    if (what == nullptr) return WideFromCp932(kTextUnknownError());
    const std::string_view bytes(what);
    if (bytes.empty()) return {};
    const int size = static_cast<int>(std::min<size_t>(bytes.size(), 1 << 20));
    const int length =
        MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, bytes.data(), size, nullptr, 0);
    if (length <= 0) return WideFromCp932(bytes);
    std::wstring text(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, bytes.data(), size, text.data(), length);
    return text;
}

BOOL CALLBACK CloseBox(HWND window, LPARAM data) {
    const auto* desktop = reinterpret_cast<const Win32ProgramWindows*>(data);
    wchar_t className[16] = {};
    GetClassNameW(window, className, 16);
    const bool ours = window == desktop->Window(WindowId::Main) ||
                      window == desktop->Window(WindowId::Settings) ||
                      window == desktop->Window(WindowId::Name);
    // A message box is a dialog of the system's class; Cancel (or OK where
    // it has no Cancel) ends it.
    if (!ours && IsWindowVisible(window) && std::wstring_view(className) == L"#32770") {
        PostMessageW(window, WM_COMMAND, IDCANCEL, 0);
    }
    return TRUE;
}

}  // namespace

void Win32ProgramWindows::SetWindows(HWND main, ModalDialog* settings, ModalDialog* name) {
    main_ = main;
    settings_ = settings;
    name_ = name;
}

HWND Win32ProgramWindows::Window(WindowId id) const {
    switch (id) {
        case WindowId::Settings:
            return settings_ != nullptr ? settings_->Handle() : nullptr;
        case WindowId::Name:
            return name_ != nullptr ? name_->Handle() : nullptr;
        case WindowId::Main:
        case WindowId::None:
            break;
    }
    return main_;
}

WindowId Win32ProgramWindows::ActiveWindow() {
    const HWND active = GetActiveWindow();
    if (active == nullptr) return WindowId::None;
    for (WindowId id : {WindowId::Main, WindowId::Settings, WindowId::Name}) {
        if (active == Window(id)) return id;
    }
    return WindowId::None;
}

MessageAnswer Win32ProgramWindows::ShowMessage(HWND owner, const std::wstring& text,
                                               const std::wstring& caption,
                                               MessageButtons buttons) {
    const UINT type = buttons == MessageButtons::OkCancel ? MB_OKCANCEL : MB_OK;
    ++boxesOpen_;
    if (fineTimer_ != nullptr) fineTimer_->Hold(false);
    const int answer = MessageBoxW(owner, text.c_str(), caption.c_str(), type);
    --boxesOpen_;
    return answer == IDOK ? MessageAnswer::Ok : MessageAnswer::Cancel;
}

MessageAnswer Win32ProgramWindows::ShowMessage(WindowId owner, const std::string& text,
                                               const std::string& caption, MessageButtons buttons) {
    const MessageAnswer answer =
        ShowMessage(Window(owner), WideFromCp932(text), WideFromCp932(caption), buttons);
    return buttons == MessageButtons::Ok ? MessageAnswer::Ok : answer;
}

void Win32ProgramWindows::ShowException(const char* what) {
    HWND owner = GetActiveWindow();
    if (owner == nullptr || (owner != main_ && owner != Window(WindowId::Settings) &&
                             owner != Window(WindowId::Name))) {
        owner = IsWindow(main_) ? main_ : nullptr;
    }
    ShowMessage(owner, ExceptionText(what), WideFromCp932(kTextApplicationTitle()),
                MessageButtons::Ok);
}

bool Win32ProgramWindows::ShowSettingsDialog() {
    return settings_ != nullptr && RunDialog(*settings_);
}

bool Win32ProgramWindows::ShowNameDialog() { return name_ != nullptr && RunDialog(*name_); }

bool Win32ProgramWindows::RunDialog(ModalDialog& dialog) {
    ++dialogsOpen_;
    EnableWindow(main_, FALSE);
    dialog.Open();
    loop_.Run([&dialog] { return dialog.Ended(); });
    // The owner first, so that Windows gives it the activation back.
    EnableWindow(main_, TRUE);
    ShowWindow(dialog.Handle(), SW_HIDE);
    if (IsWindowVisible(main_)) SetActiveWindow(main_);
    --dialogsOpen_;
    return dialog.Accepted();
}

void Win32ProgramWindows::EndModals() {
    if (settings_ != nullptr && !settings_->Ended()) settings_->End(false);
    if (name_ != nullptr && !name_->Ended()) name_->End(false);
    if (boxesOpen_ > 0) {
        EnumThreadWindows(GetCurrentThreadId(), &CloseBox, reinterpret_cast<LPARAM>(this));
    }
    // A loop waiting for a message looks at its dialog again.
    PostMessageW(main_, WM_NULL, 0, 0);
}

}  // namespace kelvaro::ui::win32
