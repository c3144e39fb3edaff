#include "ui/win32/SettingsDialog.h"

#include "game/Texts.h"
#include "ui/common/WindowLayout.h"
#include "ui/common/WindowTexts.h"
#include "ui/win32/Controls.h"
#include "ui/win32/KeyMessage.h"
#include "ui/win32/WideText.h"

namespace kelvaro::ui::win32 {

namespace {

constexpr int kClientWidth = layout::kSettingsClientWidth;
constexpr int kClientHeight = layout::kSettingsClientHeight;
// The drop-down list opens below the box this far.
constexpr int kDropDownHeight = 120;
// A count label whose right edge stays put as its number grows.
constexpr int kCountLabelWidth = layout::kSettingsCountLabelWidth;

constexpr DWORD kWindowStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;

HWND UpDown(HWND parent, RECT bounds, int id, int minimum, int maximum) {
    const HWND spinner = CreateWindowExW(
        0, UPDOWN_CLASSW, L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | UDS_ARROWKEYS, bounds.left,
        bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top, parent,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
    SendMessageW(spinner, UDM_SETRANGE32, minimum, maximum);
    return spinner;
}

}  // namespace

SettingsDialog::SettingsDialog(SettingsDialogModel& model, Win32ProgramWindows& desktop,
                               const WindowFonts& fonts, HWND owner)
    : model_(model), desktop_(desktop) {
    window_ = CreateDialogWindow(kWindowStyle, 0, owner, kClientWidth, kClientHeight,
                                 &SettingsDialog::Procedure, reinterpret_cast<LPARAM>(this));
    const HFONT font = fonts.Window();
    SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);

    GridEvents events;
    events.mouseDown = [this](MouseButton button, GridCell cell) {
        HandleEvent(
            [&] { model_.OnGridMouseDown(button == MouseButton::Right, cell.column, cell.row); });
    };
    events.keyDown = [this](UINT message, WPARAM key, LPARAM flags) {
        return GridKeyDown(message, key, flags);
    };
    events.keyUp = [this](UINT, WPARAM, LPARAM) { HandleEvent([this] { model_.OnGridKeyUp(); }); };
    // Column 0 is typed into; every other column takes each key for itself,
    // the ones the dialog would use (Tab, Enter, Esc) included.
    events.wantsAllKeys = [this] { return model_.Record().keys.CurrentColumn() != 0; };
    events.editable = [this](GridCell cell) {
        return cell.column == 0 && cell.row >= 1 && model_.CellEditing();
    };
    events.selected = [this](GridCell cell) { model_.SelectKeyCell(cell.column, cell.row); };
    events.editBegun = [this](HWND editor, GridCell cell) {
        // The typed text replaces the cell's, or the cell's comes back.
        cellText_.Accept(model_.Record().keys.Cell(cell.column, cell.row));
        GridEdited(editor, cell);
    };
    events.edited = [this](HWND editor, GridCell cell) { GridEdited(editor, cell); };

    // Made in tab order: Grid, Title, UpDown, UpDownB, SetType, OK, Cansel,
    // Memo1, Class; the labels take no focus.
    grid_ = std::make_unique<TextGrid>(window_, kSettingsGrid, Bounds(32, 136, 409, 321),
                                       model_.Record().keys, 0, TextGrid::kDefaultColumnWidth,
                                       fonts.FixedPitch(), std::move(events));
    title_ = CreateControl(window_, L"EDIT", L"", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE,
                           Bounds(32, 32, 137, 20), kSettingsTitle, font);
    upDown_ =
        UpDown(window_, Bounds(232, 80, 16, 24), kSettingsUpDown, kMinPlayerCount, kMaxPlayerCount);
    upDownB_ = UpDown(window_, Bounds(304, 80, 16, 24), kSettingsUpDownB, kMinButtonCount,
                      kMaxButtonCount);
    setType_ = CreateControl(window_, L"COMBOBOX", L"", WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST,
                             0, Bounds(32, 80, 129, 20 + kDropDownHeight), kSettingsSetType, font);
    for (const std::string& item : kTextSwitchKeyTypes()) {
        SendMessageW(setType_, CB_ADDSTRING, 0,
                     reinterpret_cast<LPARAM>(WideFromCp932(item).c_str()));
    }
    CreateControl(window_, L"BUTTON", WideFromCp932(kTextOkButton()), WS_TABSTOP | BS_PUSHBUTTON, 0,
                  Bounds(376, 48, 75, 25), kSettingsOk, font);
    CreateControl(window_, L"BUTTON", WideFromCp932(kTextCancelButton()),
                  WS_TABSTOP | BS_PUSHBUTTON, 0, Bounds(376, 88, 75, 25), kSettingsCancel, font);
    memo_ = CreateControl(window_, L"EDIT", L"",
                          WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL,
                          WS_EX_CLIENTEDGE, Bounds(32, 488, 409, 137), kSettingsMemo1, font);
    class_ = CreateControl(window_, L"EDIT", L"", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE,
                           Bounds(184, 32, 145, 20), kSettingsClass, font);

    CreateLabel(window_, kTextGameTitle(), 8, 16, font);
    CreateLabel(window_, kTextWindowTitle(), 168, 16, font);
    CreateLabel(window_, kTextSwitchKey(), 8, 64, font);
    CreateLabel(window_, kTextPlayerCount(), 168, 64, font);
    playerLabel_ = CreateFixedLabel(
        window_, "1", Bounds(222 - kCountLabelWidth, 88, kCountLabelWidth, 12), SS_RIGHT, font);
    SetWindowLongPtrW(playerLabel_, GWLP_ID, kSettingsPlayerLabel);
    CreateLabel(window_, kTextButtonCount(), 256, 64, font);
    buttonLabel_ = CreateFixedLabel(
        window_, "1", Bounds(294 - kCountLabelWidth, 88, kCountLabelWidth, 12), SS_RIGHT, font);
    SetWindowLongPtrW(buttonLabel_, GWLP_ID, kSettingsButtonLabel);
    CreateLabel(window_, kTextKeySettings(), 8, 120, font);
    CreateLabel(window_, kTextComment(), 8, 472, font);

    // No default button: Enter and Esc are keys for the key grid.
    SendMessageW(window_, DM_SETDEFID, 0, 0);
    ShowRecord();
}

SettingsDialog::~SettingsDialog() {
    grid_.reset();
    if (IsWindow(window_)) {
        SetWindowLongPtrW(window_, DWLP_USER, 0);
        DestroyWindow(window_);
    }
}

template <class Handler>
void SettingsDialog::HandleEvent(Handler&& handler) {
    desktop_.Run(std::forward<Handler>(handler));
    ShowCounts();
}

void SettingsDialog::Open() {
    Begin();
    ShowRecord();
    ShowWindow(window_, SW_SHOW);
    SetForegroundWindow(window_);
    SetFocus(grid_->Handle());
}

void SettingsDialog::ShowRecord() {
    const GameRecord& record = model_.Record();
    titleText_.Show(title_, record.name);
    classText_.Show(class_, record.windowTitle);
    memoText_.Show(memo_, record.comment);
    SendMessageW(setType_, CB_SETCURSEL, static_cast<WPARAM>(record.switchKeyKind), 0);
    ShowCounts();
}

void SettingsDialog::ShowCounts() {
    const GameRecord& record = model_.Record();
    SetText(window_, model_.Caption());
    SendMessageW(upDown_, UDM_SETPOS32, 0, record.playerCount);
    SendMessageW(upDownB_, UDM_SETPOS32, 0, record.buttonCount);
    SetText(playerLabel_, model_.PlayerLabel());
    SetText(buttonLabel_, model_.ButtonLabel());
    grid_->Refresh();
}

template <class Store>
void SettingsDialog::TakeEdit(HWND edit, Cp932Edit& guard, Store&& store) {
    std::string bytes;
    switch (guard.Take(edit, bytes)) {
        case EditTaken::Accepted:
            store(bytes);
            return;
        case EditTaken::Refused:
            desktop_.ShowMessage(window_, WideFromCp932(kTextCharacterRefused()),
                                 WideFromCp932(kTextError()), MessageButtons::Ok);
            return;
        case EditTaken::Shown:
            return;
    }
}

void SettingsDialog::GridEdited(HWND editor, GridCell cell) {
    std::string bytes;
    switch (cellText_.Take(editor, bytes)) {
        case EditTaken::Accepted:
            model_.SetKeyCell(cell.column, cell.row, bytes);
            return;
        case EditTaken::Refused:
            desktop_.ShowMessage(window_, WideFromCp932(kTextCharacterRefused()),
                                 WideFromCp932(kTextError()), MessageButtons::Ok);
            return;
        case EditTaken::Shown:
            return;
    }
}

bool SettingsDialog::GridKeyDown(UINT, WPARAM key, LPARAM flags) {
    const bool playerColumn = model_.Record().keys.CurrentColumn() != 0;
    const uint16_t virtualKey = VirtualKeyOf(key, flags);
    const ShiftState shift = ShiftStateOf(virtualKey);
    HandleEvent([&] { model_.OnGridKeyDown(virtualKey, shift); });
    return playerColumn;
}

void SettingsDialog::Command(int id, int code, HWND control) {
    switch (id) {
        case kSettingsTitle:
            if (code != EN_CHANGE) return;
            TakeEdit(control, titleText_, [this](std::string_view text) { model_.SetTitle(text); });
            return;
        case kSettingsClass:
            if (code != EN_CHANGE) return;
            TakeEdit(control, classText_,
                     [this](std::string_view text) { model_.SetWindowFilter(text); });
            return;
        case kSettingsMemo1:
            if (code != EN_CHANGE) return;
            TakeEdit(control, memoText_,
                     [this](std::string_view text) { model_.SetComment(text); });
            return;
        case kSettingsSetType:
            if (code == CBN_SELCHANGE) {
                model_.SetSwitchKeyType(
                    static_cast<int>(SendMessageW(setType_, CB_GETCURSEL, 0, 0)));
            }
            return;
        case kSettingsOk:
            if (code != BN_CLICKED) return;
            HandleEvent([this] {
                if (model_.OnOkClicked() == DialogEnd::Ok) End(true);
            });
            return;
        case kSettingsCancel:
            if (code != BN_CLICKED) return;
            HandleEvent([this] {
                if (model_.OnCancelClicked() == DialogEnd::Cancel) End(false);
            });
            return;
        default:
            return;  // IDOK and IDCANCEL from Enter and Esc: no default or cancel button
    }
}

INT_PTR CALLBACK SettingsDialog::Procedure(HWND window, UINT message, WPARAM wParam,
                                           LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        SetWindowLongPtrW(window, DWLP_USER, lParam);
        return TRUE;
    }
    auto* self = reinterpret_cast<SettingsDialog*>(GetWindowLongPtrW(window, DWLP_USER));
    if (self == nullptr) return FALSE;
    return self->Handle(message, wParam, lParam);
}

INT_PTR SettingsDialog::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND:
            Command(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
            return TRUE;
        case WM_VSCROLL: {
            const auto spinner = reinterpret_cast<HWND>(lParam);
            if (spinner != upDown_ && spinner != upDownB_) return FALSE;
            if (LOWORD(wParam) != SB_THUMBPOSITION) return TRUE;
            const int value = static_cast<int>(SendMessageW(spinner, UDM_GETPOS32, 0, 0));
            if (spinner == upDown_) {
                model_.SetPlayerCount(value);
            } else {
                model_.SetButtonCount(value);
            }
            HandleEvent([this] { model_.OnCountsChanged(); });
            return TRUE;
        }
        case WM_CLOSE:
            // The close box ends the dialog as Cancel does.
            End(false);
            return TRUE;
        default:
            return FALSE;
    }
}

}  // namespace kelvaro::ui::win32
