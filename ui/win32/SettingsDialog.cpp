#include "ui/win32/SettingsDialog.h"

#include "ui/common/WindowCommands.h"
#include "ui/common/WindowRefresh.h"
#include "ui/common/WindowTables.h"
#include "ui/win32/Controls.h"
#include "ui/win32/KeyMessage.h"

namespace kelvaro::ui::win32 {

namespace {

constexpr DWORD kWindowStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;

}  // namespace

SettingsDialog::SettingsDialog(SettingsDialogModel& model, Win32ProgramWindows& desktop, HWND owner)
    : model_(model),
      desktop_(desktop),
      window_(CreateDialogWindow(kWindowStyle, 0, owner, &DialogProcedure<SettingsDialog>,
                                 reinterpret_cast<LPARAM>(this))),
      scale_(window_, SettingsDialogTable()),
      controls_(window_, SettingsDialogTable(), scale_.Fonts(), scale_.LayoutDpi(), desktop,
                [this](const ControlSpec& row, RECT bounds) -> TextGrid& {
                    return MakeGrid(row, bounds, scale_.Fonts().FixedPitch());
                }) {
    grid_->SetScale(scale_.LayoutDpi(), scale_.Fonts().FixedPitch());
    ShowSettingsRecord(model_, controls_);
}

TextGrid& SettingsDialog::MakeGrid(const ControlSpec& row, RECT bounds, HFONT font) {
    GridEvents events;
    events.mouseDown = [this](MouseButton button, GridCell cell) {
        HandleEvent(
            [&] { model_.OnGridMouseDown(button == MouseButton::Right, cell.column, cell.row); });
    };
    events.keyDown = [this](UINT, WPARAM key, LPARAM flags) { return GridKeyDown(key, flags); };
    events.keyUp = [this](UINT, WPARAM, LPARAM) { HandleEvent([this] { model_.OnGridKeyUp(); }); };
    // Column 0 is typed into; every other column takes each key for itself,
    // the ones the dialog would use (Tab, Enter, Esc) included.
    events.wantsAllKeys = [this] { return model_.Record().keys.CurrentColumn() != 0; };
    events.keepsEnter = row.enter == EnterKey::Kept;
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
    grid_ = std::make_unique<TextGrid>(window_, row.id, bounds, model_.Record().keys, 0,
                                       TextGrid::kDefaultColumnWidth, font, std::move(events));
    return *grid_;
}

SettingsDialog::~SettingsDialog() {
    grid_.reset();
    DestroyDialogWindow(window_);
}

template <class Handler>
void SettingsDialog::HandleEvent(Handler&& handler) {
    desktop_.Run(std::forward<Handler>(handler));
    ShowSettingsCounts(model_, controls_);
}

void SettingsDialog::Open() {
    Begin();
    ShowSettingsRecord(model_, controls_);
    ShowWindow(window_, SW_SHOW);
    SetForegroundWindow(window_);
    SetFocus(grid_->Handle());
}

void SettingsDialog::GridEdited(HWND editor, GridCell cell) {
    std::string bytes;
    if (controls_.TakeEdit(editor, cellText_, bytes))
        model_.SetKeyCell(cell.column, cell.row, bytes);
}

bool SettingsDialog::GridKeyDown(WPARAM key, LPARAM flags) {
    const bool playerColumn = model_.Record().keys.CurrentColumn() != 0;
    const uint16_t virtualKey = VirtualKeyOf(key, flags);
    const ShiftState shift = ShiftStateOf(virtualKey);
    HandleEvent([&] { model_.OnGridKeyDown(virtualKey, shift); });
    return playerColumn;
}

void SettingsDialog::Command(ControlId id, int code) {
    switch (id) {
        case kSettingsTitle:
        case kSettingsClass:
        case kSettingsMemo1: {
            std::string bytes;
            if (code == EN_CHANGE && controls_.TakeEdit(id, bytes)) {
                EditSettingsText(model_, id, bytes);
            }
            return;
        }
        case kSettingsSetType:
            if (code == CBN_SELCHANGE) {
                model_.SetSwitchKeyType(
                    static_cast<int>(SendMessageW(Control(id), CB_GETCURSEL, 0, 0)));
            }
            return;
        case kSettingsOk:
        case kSettingsCancel:
            if (code != BN_CLICKED) return;
            HandleEvent([this, id] {
                const DialogEnd end = ClickSettingsButton(model_, id);
                if (end != DialogEnd::StayOpen) End(end == DialogEnd::Ok);
            });
            return;
        default:
            return;
    }
}

INT_PTR SettingsDialog::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_DPICHANGED:
            scale_.DpiChanged(wParam, lParam, [this](int layoutDpi, const WindowFonts& fonts) {
                controls_.Place(layoutDpi, fonts);
                grid_->SetScale(layoutDpi, fonts.FixedPitch());
            });
            return TRUE;
        case WM_COMMAND:
            Command(controls_.CommandOf(LOWORD(wParam)), HIWORD(wParam));
            return TRUE;
        case WM_VSCROLL: {
            const auto spinner =
                static_cast<ControlId>(GetDlgCtrlID(reinterpret_cast<HWND>(lParam)));
            if (spinner != kSettingsUpDown && spinner != kSettingsUpDownB) return FALSE;
            if (LOWORD(wParam) != SB_THUMBPOSITION) return TRUE;
            const int value = static_cast<int>(SendMessageW(Control(spinner), UDM_GETPOS32, 0, 0));
            HandleEvent([this, spinner, value] { StepSettingsCount(model_, spinner, value); });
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
