#pragma once

// A window's controls made on Win32 from its table: one child window for
// each row, of the row's kind, with the row's id, place and fixed text,
// made in the table's order, which is the order of the Tab key. Panels make
// no window: their controls sit on the window at the panel's offset. It
// shows what the common refresh asks of each control, and takes what the
// user types into the edits.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ui/common/ControlTable.h"
#include "ui/common/ControlView.h"
#include "ui/win32/Cp932Edit.h"
#include "ui/win32/TextGrid.h"
#include "ui/win32/Win32ProgramWindows.h"
#include "ui/win32/WindowFont.h"

namespace kelvaro::ui::win32 {

class Win32Controls : public ControlView {
public:
    // Makes the window's grid at `bounds`; the window owns it.
    using MakeGrid = std::function<TextGrid&(const ControlSpec& row, RECT bounds)>;

    // Gives `window` the table's font, fixed caption and default button, and
    // makes its controls, laid out at `layoutDpi` (the table's pixels are
    // at 96 dpi).
    Win32Controls(HWND window, const WindowSpec& spec, const WindowFonts& fonts, int layoutDpi,
                  Win32ProgramWindows& desktop, const MakeGrid& makeGrid);

    // Lays the controls out again at `layoutDpi`, in `fonts` (made for it).
    // The grid is moved only: its window scales its cells.
    void Place(int layoutDpi, const WindowFonts& fonts);

    HWND Handle(ControlId id) const { return GetDlgItem(window_, id); }
    // The control a WM_COMMAND comes from: Esc's IDCANCEL is the cancel
    // button's (Enter already comes as the default button's).
    ControlId CommandOf(int id) const;
    // On an edit's EN_CHANGE: true with the edit's text in `cp932`; false
    // when the change was the program's own showing, or when the edit held
    // a character CP932 cannot, which is refused with a box.
    bool TakeEdit(ControlId id, std::string& cp932);
    // The same for an edit that is no row of the table (a grid's cell editor).
    bool TakeEdit(HWND edit, Cp932Edit& guard, std::string& cp932);

    void ShowText(ControlId id, std::string_view cp932) override;
    void ShowItems(ControlId id, std::span<const std::string> cp932) override;
    void ShowSelection(ControlId id, int index) override;
    void ShowChecked(ControlId id, bool checked) override;
    void ShowValue(ControlId id, int value) override;
    void ShowCells(ControlId id) override;

private:
    const ControlSpec& Row(ControlId id) const;
    RECT ScaledBounds(const ControlSpec& row, int layoutDpi) const;
    Cp932Edit& GuardOf(ControlId id);

    HWND window_;
    const WindowSpec& spec_;
    Win32ProgramWindows& desktop_;
    TextGrid* grid_ = nullptr;
    std::vector<std::pair<ControlId, Cp932Edit>> edits_;
};

}  // namespace kelvaro::ui::win32
