#include "ui/win32/Win32Controls.h"

#include <stdexcept>

#include "game/Texts.h"
#include "ui/common/WindowLayout.h"
#include "ui/common/WindowTexts.h"
#include "ui/win32/Controls.h"
#include "ui/win32/WideText.h"
#include "ui/win32/WindowScale.h"

namespace kelvaro::ui::win32 {

namespace {

// The drop-down list opens below the box this far.
constexpr int kDropDownHeight = 120;

std::string_view FixedText(const ControlSpec& row) {
    return row.text != nullptr ? std::string_view(row.text()) : std::string_view();
}

HWND MakeSpinner(HWND parent, RECT bounds, int id, ValueRange range) {
    const HWND spinner = CreateWindowExW(
        0, UPDOWN_CLASSW, L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | UDS_ARROWKEYS, bounds.left,
        bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top, parent,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
    SendMessageW(spinner, UDM_SETRANGE32, range.minimum, range.maximum);
    return spinner;
}

void MakeControl(HWND window, const ControlSpec& row, RECT bounds, const WindowSpec& spec,
                 HFONT font, int layoutDpi) {
    const int id = row.id;
    switch (row.kind) {
        case ControlKind::Panel:
        case ControlKind::Grid:
            return;
        case ControlKind::Label:
            CreateLabel(window, FixedText(row), bounds.left, bounds.top, id, font);
            return;
        case ControlKind::CountLabel:
            CreateFixedLabel(window, FixedText(row), bounds, SS_RIGHT, id, font);
            return;
        case ControlKind::Button:
            CreateControl(
                window, L"BUTTON", WideFromCp932(FixedText(row)),
                WS_TABSTOP | (id == spec.defaultButton ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON), 0,
                bounds, id, font);
            return;
        case ControlKind::CheckBox:
            CreateControl(window, L"BUTTON", WideFromCp932(FixedText(row)),
                          WS_TABSTOP | BS_AUTOCHECKBOX, 0, bounds, id, font);
            return;
        case ControlKind::List: {
            const HWND list =
                CreateControl(window, L"LISTBOX", L"",
                              WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT,
                              WS_EX_CLIENTEDGE, bounds, id, font);
            SendMessageW(list, LB_SETITEMHEIGHT, 0, Scaled(layout::kListItemHeight, layoutDpi));
            return;
        }
        case ControlKind::LineEdit:
            CreateControl(window, L"EDIT", L"", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE,
                          bounds, id, font);
            return;
        case ControlKind::Memo:
            CreateControl(window, L"EDIT", L"",
                          WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL,
                          WS_EX_CLIENTEDGE, bounds, id, font);
            return;
        case ControlKind::DropDown: {
            const HWND list =
                CreateControl(window, L"COMBOBOX", L"", WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST,
                              0, bounds, id, font);
            for (const std::string& item : row.items()) {
                SendMessageW(list, CB_ADDSTRING, 0,
                             reinterpret_cast<LPARAM>(WideFromCp932(item).c_str()));
            }
            return;
        }
        case ControlKind::Spinner:
            MakeSpinner(window, bounds, id, row.range);
            return;
    }
}

}  // namespace

Win32Controls::Win32Controls(HWND window, const WindowSpec& spec, const WindowFonts& fonts,
                             int layoutDpi, Win32ProgramWindows& desktop, const MakeGrid& makeGrid)
    : window_(window), spec_(spec), desktop_(desktop) {
    const HFONT font = fonts.Window();
    SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    if (spec_.caption != nullptr) SetText(window_, spec_.caption());
    edits_.reserve(spec_.controls.size());
    for (const ControlSpec& row : spec_.controls) {
        const RECT bounds = ScaledBounds(row, layoutDpi);
        if (row.kind == ControlKind::Grid) grid_ = &makeGrid(row, bounds);
        MakeControl(window_, row, bounds, spec_, font, layoutDpi);
        if (row.kind == ControlKind::LineEdit || row.kind == ControlKind::Memo) {
            edits_.emplace_back(row.id, Cp932Edit());
        }
    }
    SendMessageW(window_, DM_SETDEFID, spec_.defaultButton, 0);
    KeepDialogLayoutOwn(window_);
}

RECT Win32Controls::ScaledBounds(const ControlSpec& row, int layoutDpi) const {
    ControlRect place = row.bounds;
    if (const ControlSpec* panel = FindControl(spec_, row.parent)) {
        place.left += panel->bounds.left;
        place.top += panel->bounds.top;
    }
    RECT bounds = Bounds(Scaled(place.left, layoutDpi), Scaled(place.top, layoutDpi),
                         Scaled(place.width, layoutDpi), Scaled(place.height, layoutDpi));
    if (row.kind == ControlKind::DropDown) bounds.bottom += Scaled(kDropDownHeight, layoutDpi);
    return bounds;
}

void Win32Controls::Place(int layoutDpi, const WindowFonts& fonts) {
    const auto font = reinterpret_cast<WPARAM>(fonts.Window());
    SendMessageW(window_, WM_SETFONT, font, FALSE);
    for (const ControlSpec& row : spec_.controls) {
        if (row.kind == ControlKind::Panel) continue;
        const HWND control = Handle(row.id);
        const RECT bounds = ScaledBounds(row, layoutDpi);
        // A label keeps the size of its text; the grid's window scales its
        // cells, and spinners show no text.
        const UINT keepSize = row.kind == ControlKind::Label ? SWP_NOSIZE : 0;
        SetWindowPos(control, nullptr, bounds.left, bounds.top, bounds.right - bounds.left,
                     bounds.bottom - bounds.top, keepSize | SWP_NOZORDER | SWP_NOACTIVATE);
        if (row.kind == ControlKind::Grid || row.kind == ControlKind::Spinner) continue;
        SendMessageW(control, WM_SETFONT, font, FALSE);
        if (row.kind == ControlKind::Label) FitLabel(control);
        if (row.kind == ControlKind::List) {
            SendMessageW(control, LB_SETITEMHEIGHT, 0, Scaled(layout::kListItemHeight, layoutDpi));
        }
    }
    InvalidateRect(window_, nullptr, TRUE);
}

const ControlSpec& Win32Controls::Row(ControlId id) const {
    const ControlSpec* row = FindControl(spec_, id);
    if (row == nullptr) throw std::invalid_argument("no control of that id in this window");
    return *row;
}

Cp932Edit& Win32Controls::GuardOf(ControlId id) {
    for (auto& [edit, guard] : edits_) {
        if (edit == id) return guard;
    }
    throw std::invalid_argument("no edit of that id in this window");
}

ControlId Win32Controls::CommandOf(int id) const {
    if (id == IDCANCEL) return spec_.cancelButton;
    return static_cast<ControlId>(id);
}

bool Win32Controls::TakeEdit(ControlId id, std::string& cp932) {
    return TakeEdit(Handle(id), GuardOf(id), cp932);
}

bool Win32Controls::TakeEdit(HWND edit, Cp932Edit& guard, std::string& cp932) {
    switch (guard.Take(edit, cp932)) {
        case EditTaken::Accepted:
            return true;
        case EditTaken::Refused:
            desktop_.ShowMessage(window_, WideFromCp932(kTextCharacterRefused()),
                                 WideFromCp932(kTextError()), MessageButtons::Ok);
            return false;
        case EditTaken::Shown:
            return false;
    }
    return false;
}

void Win32Controls::ShowText(ControlId id, std::string_view cp932) {
    if (id == spec_.id) {
        SetText(window_, cp932);
        return;
    }
    switch (Row(id).kind) {
        case ControlKind::Label:
            ShowLabel(Handle(id), cp932);
            return;
        case ControlKind::CountLabel:
            SetText(Handle(id), cp932);
            return;
        case ControlKind::LineEdit:
        case ControlKind::Memo:
            GuardOf(id).Show(Handle(id), cp932);
            return;
        default:
            throw std::invalid_argument("this control shows no text of the program");
    }
}

void Win32Controls::ShowItems(ControlId id, std::span<const std::string> cp932) {
    const HWND list = Handle(id);
    SendMessageW(list, WM_SETREDRAW, FALSE, 0);
    SendMessageW(list, LB_RESETCONTENT, 0, 0);
    for (const std::string& text : cp932) {
        SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(WideFromCp932(text).c_str()));
    }
    SendMessageW(list, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(list, nullptr, TRUE);
}

void Win32Controls::ShowSelection(ControlId id, int index) {
    const HWND control = Handle(id);
    if (Row(id).kind == ControlKind::DropDown) {
        SendMessageW(control, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
        return;
    }
    if (static_cast<int>(SendMessageW(control, LB_GETCURSEL, 0, 0)) == index) return;
    SendMessageW(control, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void Win32Controls::ShowChecked(ControlId id, bool checked) {
    const HWND box = Handle(id);
    if ((SendMessageW(box, BM_GETCHECK, 0, 0) == BST_CHECKED) == checked) return;
    SendMessageW(box, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

void Win32Controls::ShowValue(ControlId id, int value) {
    SendMessageW(Handle(id), UDM_SETPOS32, 0, value);
}

void Win32Controls::ShowCells(ControlId id) {
    if (grid_ == nullptr || Row(id).kind != ControlKind::Grid) {
        throw std::invalid_argument("no grid of that id in this window");
    }
    grid_->Refresh();
}

}  // namespace kelvaro::ui::win32
