#include "ui/win32/NameDialog.h"

#include "game/Texts.h"
#include "ui/common/WindowLayout.h"
#include "ui/common/WindowTexts.h"
#include "ui/win32/Controls.h"
#include "ui/win32/WideText.h"

namespace kelvaro::ui::win32 {

namespace {

// Centred on the desktop, as the dialog is made.
constexpr int kClientWidth = layout::kNameClientWidth;
constexpr int kClientHeight = layout::kNameClientHeight;
constexpr DWORD kWindowStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;

}  // namespace

NameDialog::NameDialog(NameDialogModel& model, Win32ProgramWindows& desktop,
                       const WindowFonts& fonts, HWND owner)
    : model_(model), desktop_(desktop) {
    window_ = CreateDialogWindow(kWindowStyle, 0, owner, kClientWidth, kClientHeight,
                                 &NameDialog::Procedure, reinterpret_cast<LPARAM>(this));
    const HFONT font = fonts.Window();
    SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    SetText(window_, kTextNameCaption());
    edit1_ = CreateControl(window_, L"EDIT", L"", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE,
                           Bounds(8, 14, 153, 20), kNameEdit, font);
    CreateControl(window_, L"BUTTON", WideFromCp932(kTextOkButton()), WS_TABSTOP | BS_DEFPUSHBUTTON,
                  0, Bounds(168, 12, 75, 25), kNameOk, font);
    CreateControl(window_, L"BUTTON", WideFromCp932(kTextCancelButton()),
                  WS_TABSTOP | BS_PUSHBUTTON, 0, Bounds(248, 12, 75, 25), kNameCancel, font);
    // Enter presses OK, or the button that has the focus.
    SendMessageW(window_, DM_SETDEFID, kNameOk, 0);
}

NameDialog::~NameDialog() {
    if (IsWindow(window_)) {
        SetWindowLongPtrW(window_, DWLP_USER, 0);
        DestroyWindow(window_);
    }
}

void NameDialog::Open() {
    Begin();
    edit1Text_.Show(edit1_, model_.Name());
    ShowWindow(window_, SW_SHOW);
    SetForegroundWindow(window_);
    SetFocus(edit1_);
    SendMessageW(edit1_, EM_SETSEL, 0, -1);
}

void NameDialog::Command(int id, int code) {
    switch (id) {
        case kNameEdit: {
            if (code != EN_CHANGE) return;
            std::string bytes;
            const EditTaken taken = edit1Text_.Take(edit1_, bytes);
            if (taken == EditTaken::Accepted) model_.SetName(bytes);
            if (taken == EditTaken::Refused) {
                desktop_.ShowMessage(window_, WideFromCp932(kTextCharacterRefused()),
                                     WideFromCp932(kTextError()), MessageButtons::Ok);
            }
            return;
        }
        case kNameOk:
            if (code != BN_CLICKED) return;
            desktop_.Run([this] {
                if (model_.OnOkClicked() == DialogEnd::Ok) End(true);
            });
            return;
        case kNameCancel:
        case IDCANCEL:  // Esc
            if (code != BN_CLICKED) return;
            desktop_.Run([this] {
                if (model_.OnCancelClicked() == DialogEnd::Cancel) End(false);
            });
            return;
        default:
            return;
    }
}

INT_PTR CALLBACK NameDialog::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        SetWindowLongPtrW(window, DWLP_USER, lParam);
        return TRUE;
    }
    auto* self = reinterpret_cast<NameDialog*>(GetWindowLongPtrW(window, DWLP_USER));
    if (self == nullptr) return FALSE;
    return self->Handle(message, wParam, lParam);
}

INT_PTR NameDialog::Handle(UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
        case WM_COMMAND:
            Command(LOWORD(wParam), HIWORD(wParam));
            return TRUE;
        case WM_CLOSE:
            // The close box ends the dialog with Cancel.
            End(false);
            return TRUE;
        default:
            return FALSE;
    }
}

}  // namespace kelvaro::ui::win32
