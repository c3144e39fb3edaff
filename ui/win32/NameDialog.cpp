/*
 * Runs the name dialog over a window that lasts as long as the object, so it can be opened
 * repeatedly. Open resets the result and fills the controls; edits then flow through Command into
 * the model, and OK, Cancel or the close box records the result with End.
 */
#include "ui/win32/NameDialog.h"

#include "ui/common/WindowCommands.h"
#include "ui/common/WindowRefresh.h"
#include "ui/common/WindowTables.h"
#include "ui/win32/Controls.h"

namespace kelvaro::ui::win32 {

namespace {

// Centred on the desktop, as the dialog is made.
constexpr DWORD kWindowStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;

}  // namespace

NameDialog::NameDialog(NameDialogModel& model, Win32ProgramWindows& desktop, HWND owner)
    : model_(model),
      desktop_(desktop),
      window_(CreateDialogWindow(kWindowStyle, 0, owner, &DialogProcedure<NameDialog>,
                                 reinterpret_cast<LPARAM>(this))),
      scale_(window_, NameDialogTable()),
      controls_(window_, NameDialogTable(), scale_.Fonts(), scale_.LayoutDpi(), desktop, nullptr) {}

NameDialog::~NameDialog() { DestroyDialogWindow(window_); }

void NameDialog::Open() {
    // Clears the result of the previous showing, since Ended() would otherwise still be true.
    Begin();
    ShowName(model_, controls_);
    ShowWindow(window_, SW_SHOW);
    SetForegroundWindow(window_);
    const HWND edit = Control(kNameEdit);
    SetFocus(edit);
    // The range 0 to -1 selects the whole name, so typing replaces it.
    SendMessageW(edit, EM_SETSEL, 0, -1);
}

void NameDialog::Command(ControlId id, int code) {
    switch (id) {
        case kNameEdit: {
            std::string bytes;
            // The model gets the bytes only when TakeEdit returns true; otherwise it keeps the
            // name it had.
            if (code == EN_CHANGE && controls_.TakeEdit(id, bytes)) model_.SetName(bytes);
            return;
        }
        case kNameOk:
        case kNameCancel:
            if (code != BN_CLICKED) return;
            desktop_.Run([this, id] {
                const DialogEnd end = ClickNameButton(model_, id);
                // StayOpen leaves Ended() false, so the dialog goes on; Ok ends it as accepted,
                // and any other result as not accepted.
                if (end != DialogEnd::StayOpen) End(end == DialogEnd::Ok);
            });
            return;
        default:
            return;
    }
}

INT_PTR NameDialog::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_DPICHANGED:
            scale_.DpiChanged(wParam, lParam, [this](int layoutDpi, const WindowFonts& fonts) {
                controls_.Place(layoutDpi, fonts);
            });
            return TRUE;
        case WM_COMMAND:
            Command(controls_.CommandOf(LOWORD(wParam)), HIWORD(wParam));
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
