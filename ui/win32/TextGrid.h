#pragma once

// A string grid over a TextTable: a fixed header row, optional fixed columns
// at the left, one selected cell, vertical scroll bar only, and the table's
// current cell kept in step with the control in both directions. The window
// forwards its events to the owner through the callbacks; the control holds
// no rule of the program. It answers LVM_GETITEMCOUNT and LVM_GETITEMTEXTW
// (item = row, subitem = column) as a list view does, so another process can
// read the cells the way it reads a list view's.

#include <functional>
#include <string>

#include "game/TextTable.h"
#include "ui/common/WindowLayout.h"
#include "ui/win32/Win32Api.h"

namespace kelvaro::ui::win32 {

struct GridCell {
    int column = -1;
    int row = -1;
};

enum class MouseButton { Left, Right, Middle };

struct GridEvents {
    // Every mouse button pressed over the control; (-1, -1) outside the cells.
    // The left button then selects the cell, the others do nothing more.
    std::function<void(MouseButton, GridCell)> mouseDown;
    // A key-down (WM_KEYDOWN or WM_SYSKEYDOWN); true when the grid must not
    // use it itself (to move the current cell).
    std::function<bool(UINT message, WPARAM virtualKey, LPARAM flags)> keyDown;
    std::function<void(UINT message, WPARAM virtualKey, LPARAM flags)> keyUp;
    // True while the grid takes every key, Tab, Enter and Esc included.
    std::function<bool()> wantsAllKeys;
    // Enter is always the grid's: it never presses the dialog's default button.
    bool keepsEnter = false;
    // True when the cell may be typed into.
    std::function<bool(GridCell)> editable;
    // The user moved the current cell; the owner of the table stores it.
    std::function<void(GridCell)> selected;
    // The cell editor opened with a text, or its text changed; the owner
    // stores it, or puts it back.
    std::function<void(HWND editor, GridCell)> editBegun;
    std::function<void(HWND editor, GridCell)> edited;
};

class TextGrid {
public:
    static constexpr int kDefaultColumnWidth = layout::kGridColumnWidth;
    static constexpr int kDefaultRowHeight = layout::kGridRowHeight;

    // `firstColumnWidth` is the width of column 0.
    TextGrid(HWND parent, int id, RECT bounds, const TextTable& table, int fixedColumns,
             int firstColumnWidth, HFONT font, GridEvents events);
    ~TextGrid();
    TextGrid(const TextGrid&) = delete;
    TextGrid& operator=(const TextGrid&) = delete;

    HWND Handle() const { return window_; }
    HWND Editor() const { return editor_; }
    // Shows what changed in the table since the last call; compares a
    // revision counter only when nothing did.
    void Refresh();
    // The cell under a point of the client area; (-1, -1) outside the cells.
    GridCell CellAt(POINT point) const;
    // The client rectangle of a cell as it is shown now.
    RECT CellRect(GridCell cell) const;
    // Ends typing in a cell, keeping what was typed.
    void EndEdit();
    // Column widths and row heights for a window laid out at `layoutDpi`
    // (96 is the table's pixels), drawn in `font`.
    void SetScale(int layoutDpi, HFONT font);

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK EditorProcedure(HWND editor, UINT message, WPARAM wParam,
                                            LPARAM lParam);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    void Paint(HDC dc, const RECT& client);
    void PaintCell(HDC dc, GridCell cell, const RECT& rect);
    int ColumnLeft(int column) const;
    int ColumnWidth(int column) const;
    int VisibleRows() const;
    void UpdateScrollBar();
    void ScrollTo(int topRow);
    void ScrollIntoView(int row);
    void Select(GridCell cell);
    bool Navigate(WPARAM virtualKey);
    void BeginEdit(const std::wstring& text, bool caretAtEnd);
    LRESULT ItemText(WPARAM row, LVITEMW* item) const;

    HWND window_ = nullptr;
    HWND editor_ = nullptr;
    WNDPROC editProcedure_ = nullptr;  // the edit class's own
    GridCell editedCell_;
    const TextTable& table_;
    const int fixedColumns_;
    const int firstColumnPixels_;  // at 96 dpi
    int firstColumnWidth_;
    int columnWidth_ = kDefaultColumnWidth;
    int rowHeight_ = kDefaultRowHeight;
    HFONT font_;
    GridEvents events_;
    int topRow_ = 1;  // the first scrolling row shown below the header
    bool refreshed_ = false;
    uint64_t revision_ = 0;
};

}  // namespace kelvaro::ui::win32
