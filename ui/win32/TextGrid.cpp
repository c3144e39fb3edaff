#include "ui/win32/TextGrid.h"

#include <algorithm>

#include "ui/win32/WideText.h"
#include "ui/win32/WindowScale.h"

namespace kelvaro::ui::win32 {

namespace {

constexpr wchar_t kClassName[] = L"KelvaroTextGrid";
constexpr int kTextIndent = 2;
constexpr int kWheelRows = 3;

void RegisterGridClass() {
    static const ATOM atom = [] {
        WNDCLASSEXW type = {};
        type.cbSize = sizeof type;
        type.style = CS_DBLCLKS;
        type.lpfnWndProc = DefWindowProcW;
        type.hInstance = GetModuleHandleW(nullptr);
        type.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
        type.lpszClassName = kClassName;
        return RegisterClassExW(&type);
    }();
    (void)atom;
}

void Fill(HDC dc, const RECT& rect, int colour) { FillRect(dc, &rect, GetSysColorBrush(colour)); }

}  // namespace

TextGrid::TextGrid(HWND parent, int id, RECT bounds, const TextTable& table, int fixedColumns,
                   int firstColumnWidth, HFONT font, GridEvents events)
    : table_(table),
      fixedColumns_(fixedColumns),
      firstColumnPixels_(firstColumnWidth),
      firstColumnWidth_(firstColumnWidth),
      font_(font),
      events_(std::move(events)) {
    RegisterGridClass();
    window_ = CreateWindowExW(
        WS_EX_CLIENTEDGE, kClassName, L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL,
        bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top, parent,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&TextGrid::Procedure));
    Refresh();
}

TextGrid::~TextGrid() {
    if (IsWindow(window_)) {
        SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(DefWindowProcW));
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    }
}

void TextGrid::Refresh() {
    if (refreshed_ && table_.Revision() == revision_) return;
    refreshed_ = true;
    revision_ = table_.Revision();
    UpdateScrollBar();
    ScrollIntoView(table_.CurrentRow());
    InvalidateRect(window_, nullptr, FALSE);
}

void TextGrid::SetScale(int layoutDpi, HFONT font) {
    if (editor_ != nullptr) EndEdit();
    firstColumnWidth_ = Scaled(firstColumnPixels_, layoutDpi);
    columnWidth_ = Scaled(kDefaultColumnWidth, layoutDpi);
    rowHeight_ = Scaled(kDefaultRowHeight, layoutDpi);
    font_ = font;
    UpdateScrollBar();
    ScrollIntoView(table_.CurrentRow());
    InvalidateRect(window_, nullptr, FALSE);
}

int TextGrid::ColumnWidth(int column) const {
    return column == 0 ? firstColumnWidth_ : columnWidth_;
}

int TextGrid::ColumnLeft(int column) const {
    return column <= 0 ? 0 : firstColumnWidth_ + (column - 1) * columnWidth_;
}

int TextGrid::VisibleRows() const {
    RECT client;
    GetClientRect(window_, &client);
    return std::max(1, static_cast<int>((client.bottom - rowHeight_) / rowHeight_));
}

void TextGrid::UpdateScrollBar() {
    SCROLLINFO info = {};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    const int scrollingRows = std::max(table_.RowCount() - 1, 0);
    topRow_ = std::clamp(topRow_, 1, std::max(1, scrollingRows - VisibleRows() + 1));
    info.nMin = 0;
    info.nMax = std::max(scrollingRows - 1, 0);
    info.nPage = static_cast<UINT>(VisibleRows());
    info.nPos = topRow_ - 1;
    SetScrollInfo(window_, SB_VERT, &info, TRUE);
}

void TextGrid::ScrollTo(int topRow) {
    const int scrollingRows = std::max(table_.RowCount() - 1, 0);
    const int top = std::clamp(topRow, 1, std::max(1, scrollingRows - VisibleRows() + 1));
    if (top == topRow_) return;
    if (editor_ != nullptr) EndEdit();
    topRow_ = top;
    UpdateScrollBar();
    InvalidateRect(window_, nullptr, FALSE);
}

void TextGrid::ScrollIntoView(int row) {
    if (row < 1) return;
    if (row < topRow_) {
        ScrollTo(row);
    } else if (row >= topRow_ + VisibleRows()) {
        ScrollTo(row - VisibleRows() + 1);
    }
}

RECT TextGrid::CellRect(GridCell cell) const {
    RECT rect = {};
    rect.left = ColumnLeft(cell.column);
    rect.right = rect.left + ColumnWidth(cell.column);
    const int line = cell.row == 0 ? 0 : 1 + cell.row - topRow_;
    rect.top = line * rowHeight_;
    rect.bottom = rect.top + rowHeight_;
    return rect;
}

GridCell TextGrid::CellAt(POINT point) const {
    if (point.x < 0 || point.y < 0) return {};
    int column = -1;
    for (int c = 0; c < table_.ColumnCount(); ++c) {
        if (point.x >= ColumnLeft(c) && point.x < ColumnLeft(c) + ColumnWidth(c)) column = c;
    }
    const int line = point.y / rowHeight_;
    const int row = line == 0 ? 0 : topRow_ + line - 1;
    if (column < 0 || row >= table_.RowCount()) return {};
    return {column, row};
}

void TextGrid::Select(GridCell cell) {
    if (cell.column < fixedColumns_ || cell.row < 1 || cell.column >= table_.ColumnCount() ||
        cell.row >= table_.RowCount()) {
        return;
    }
    if (editor_ != nullptr) EndEdit();
    events_.selected(cell);
    Refresh();
}

bool TextGrid::Navigate(WPARAM virtualKey) {
    GridCell cell{table_.CurrentColumn(), table_.CurrentRow()};
    const int lastColumn = table_.ColumnCount() - 1;
    const int lastRow = table_.RowCount() - 1;
    switch (virtualKey) {
        case VK_LEFT:
            --cell.column;
            break;
        case VK_RIGHT:
            ++cell.column;
            break;
        case VK_UP:
            --cell.row;
            break;
        case VK_DOWN:
            ++cell.row;
            break;
        case VK_PRIOR:
            cell.row -= VisibleRows();
            break;
        case VK_NEXT:
            cell.row += VisibleRows();
            break;
        case VK_HOME:
            cell.column = fixedColumns_;
            break;
        case VK_END:
            cell.column = lastColumn;
            break;
        default:
            return false;
    }
    cell.column = std::clamp(cell.column, fixedColumns_, std::max(fixedColumns_, lastColumn));
    cell.row = std::clamp(cell.row, 1, std::max(1, lastRow));
    Select(cell);
    return true;
}

void TextGrid::BeginEdit(const std::wstring& text, bool caretAtEnd) {
    const GridCell cell{table_.CurrentColumn(), table_.CurrentRow()};
    if (editor_ != nullptr || !events_.editable || !events_.editable(cell)) return;
    ScrollIntoView(cell.row);
    const RECT rect = CellRect(cell);
    editedCell_ = cell;
    editor_ = CreateWindowExW(0, L"EDIT", text.c_str(), WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL,
                              rect.left + 1, rect.top + 1, rect.right - rect.left - 1,
                              rect.bottom - rect.top - 1, window_, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
    SendMessageW(editor_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    SetWindowLongPtrW(editor_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    editProcedure_ = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(
        editor_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&TextGrid::EditorProcedure)));
    const int length = GetWindowTextLengthW(editor_);
    if (caretAtEnd) {
        SendMessageW(editor_, EM_SETSEL, length, length);
    } else {
        SendMessageW(editor_, EM_SETSEL, 0, -1);
    }
    SetFocus(editor_);
    if (events_.editBegun) events_.editBegun(editor_, cell);
}

void TextGrid::EndEdit() {
    if (editor_ == nullptr) return;
    const HWND editor = editor_;
    editor_ = nullptr;
    // The text is stored as it is typed (`edited`); what is left is to go.
    const bool hadFocus = GetFocus() == editor;
    DestroyWindow(editor);
    if (hadFocus) SetFocus(window_);
    InvalidateRect(window_, nullptr, FALSE);
}

LRESULT CALLBACK TextGrid::EditorProcedure(HWND editor, UINT message, WPARAM wParam,
                                           LPARAM lParam) {
    auto* grid = reinterpret_cast<TextGrid*>(GetWindowLongPtrW(editor, GWLP_USERDATA));
    const WNDPROC edit = grid->editProcedure_;
    switch (message) {
        case WM_GETDLGCODE:
            return DLGC_WANTALLKEYS | CallWindowProcW(edit, editor, message, wParam, lParam);
        case WM_KEYDOWN:
            if (wParam == VK_RETURN || wParam == VK_ESCAPE || wParam == VK_TAB) {
                grid->EndEdit();
                return 0;
            }
            break;
        case WM_CHAR:
            // Enter, Esc and Tab end the typing; the edit would beep at them.
            if (wParam == L'\r' || wParam == 0x1B || wParam == L'\t') return 0;
            break;
        case WM_KILLFOCUS:
            if (grid->editor_ == editor) PostMessageW(grid->window_, WM_APP, 0, 0);
            break;
        default:
            break;
    }
    return CallWindowProcW(edit, editor, message, wParam, lParam);
}

LRESULT TextGrid::ItemText(WPARAM row, LVITEMW* item) const {
    if (item == nullptr || item->pszText == nullptr || item->cchTextMax <= 0) return 0;
    const std::wstring text = WideFromCp932(table_.Cell(item->iSubItem, static_cast<int>(row)));
    const size_t count = std::min(text.size(), static_cast<size_t>(item->cchTextMax - 1));
    std::copy_n(text.begin(), count, item->pszText);
    item->pszText[count] = L'\0';
    return static_cast<LRESULT>(count);
}

void TextGrid::PaintCell(HDC dc, GridCell cell, const RECT& rect) {
    const bool fixed = cell.row == 0 || cell.column < fixedColumns_;
    const bool current = cell.column == table_.CurrentColumn() && cell.row == table_.CurrentRow();
    RECT inside = rect;
    inside.right -= 1;
    inside.bottom -= 1;
    int background = COLOR_WINDOW;
    int foreground = COLOR_WINDOWTEXT;
    if (fixed) {
        background = COLOR_BTNFACE;
        foreground = COLOR_BTNTEXT;
    } else if (current) {
        background = COLOR_HIGHLIGHT;
        foreground = COLOR_HIGHLIGHTTEXT;
    }
    Fill(dc, inside, background);
    // Lines between all cells, on the right and at the bottom of each.
    RECT line = {rect.right - 1, rect.top, rect.right, rect.bottom};
    Fill(dc, line, COLOR_BTNSHADOW);
    line = {rect.left, rect.bottom - 1, rect.right, rect.bottom};
    Fill(dc, line, COLOR_BTNSHADOW);
    const std::wstring text = WideFromCp932(table_.Cell(cell.column, cell.row));
    if (!text.empty()) {
        SetTextColor(dc, GetSysColor(foreground));
        RECT area = inside;
        area.left += kTextIndent;
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &area,
                  DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
    if (current && !fixed && GetFocus() == window_) DrawFocusRect(dc, &inside);
}

void TextGrid::Paint(HDC dc, const RECT& client) {
    Fill(dc, client, COLOR_WINDOW);
    SelectObject(dc, font_);
    SetBkMode(dc, TRANSPARENT);
    const int lastLine = client.bottom / rowHeight_;
    for (int line = 0; line <= lastLine; ++line) {
        const int row = line == 0 ? 0 : topRow_ + line - 1;
        if (row >= table_.RowCount()) break;
        for (int column = 0; column < table_.ColumnCount(); ++column) {
            const GridCell cell{column, row};
            PaintCell(dc, cell, CellRect(cell));
        }
    }
}

LRESULT CALLBACK TextGrid::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* grid = reinterpret_cast<TextGrid*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (grid == nullptr) return DefWindowProcW(window, message, wParam, lParam);
    return grid->Handle(message, wParam, lParam);
}

LRESULT TextGrid::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT: {
            PAINTSTRUCT paint;
            const HDC screen = BeginPaint(window_, &paint);
            RECT client;
            GetClientRect(window_, &client);
            // Drawn off-screen first, so a refresh does not flicker.
            const HDC buffer = CreateCompatibleDC(screen);
            const HBITMAP bitmap = CreateCompatibleBitmap(screen, client.right, client.bottom);
            const HGDIOBJ old = SelectObject(buffer, bitmap);
            Paint(buffer, client);
            BitBlt(screen, 0, 0, client.right, client.bottom, buffer, 0, 0, SRCCOPY);
            SelectObject(buffer, old);
            DeleteObject(bitmap);
            DeleteDC(buffer);
            EndPaint(window_, &paint);
            return 0;
        }
        case WM_ERASEBKGND:
            return 1;
        case WM_SIZE:
            UpdateScrollBar();
            return 0;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            InvalidateRect(window_, nullptr, FALSE);
            return 0;
        case WM_GETDLGCODE: {
            LRESULT code = DLGC_WANTARROWS | DLGC_WANTCHARS;
            if (events_.wantsAllKeys && events_.wantsAllKeys()) code |= DLGC_WANTALLKEYS;
            const auto* key = reinterpret_cast<const MSG*>(lParam);
            if (events_.keepsEnter && key != nullptr && key->message == WM_KEYDOWN &&
                key->wParam == VK_RETURN) {
                code |= DLGC_WANTMESSAGE;
            }
            return code;
        }
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN: {
            const bool taken = events_.keyDown && events_.keyDown(message, wParam, lParam);
            if (!taken) {
                if (wParam == VK_F2) {
                    const std::string& cell =
                        table_.Cell(table_.CurrentColumn(), table_.CurrentRow());
                    BeginEdit(WideFromCp932(cell), true);
                    return 0;
                }
                if (Navigate(wParam)) return 0;
                // Alt and F10 would open the system menu; a grid that takes
                // every key keeps them.
                if (message == WM_SYSKEYDOWN && !(events_.wantsAllKeys && events_.wantsAllKeys()))
                    break;
            }
            return 0;
        }
        case WM_KEYUP:
        case WM_SYSKEYUP: {
            const bool all = events_.wantsAllKeys && events_.wantsAllKeys();
            if (events_.keyUp) events_.keyUp(message, wParam, lParam);
            if (message == WM_SYSKEYUP && !all) break;
            return 0;
        }
        case WM_CHAR:
            if (editor_ != nullptr) return SendMessageW(editor_, message, wParam, lParam);
            if (wParam >= 0x20 && wParam != 0x7F) {
                BeginEdit(std::wstring(1, static_cast<wchar_t>(wParam)), true);
            }
            return 0;
        case WM_SYSCHAR:
            if (events_.wantsAllKeys && events_.wantsAllKeys()) return 0;
            break;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN: {
            const POINT point{static_cast<short>(LOWORD(lParam)),
                              static_cast<short>(HIWORD(lParam))};
            const GridCell cell = CellAt(point);
            MouseButton button = MouseButton::Left;
            if (message == WM_RBUTTONDOWN) button = MouseButton::Right;
            if (message == WM_MBUTTONDOWN) button = MouseButton::Middle;
            if (button == MouseButton::Left) {
                if (GetFocus() != window_) SetFocus(window_);
                Select(cell);
            }
            if (events_.mouseDown) events_.mouseDown(button, cell);
            if (message == WM_LBUTTONDBLCLK) {
                BeginEdit(WideFromCp932(table_.Cell(cell.column, cell.row)), true);
            }
            Refresh();
            return 0;
        }
        case WM_MOUSEWHEEL: {
            const int delta = GET_WHEEL_DELTA_WPARAM(wParam);
            ScrollTo(topRow_ - delta / WHEEL_DELTA * kWheelRows);
            return 0;
        }
        case WM_VSCROLL: {
            SCROLLINFO info = {};
            info.cbSize = sizeof info;
            info.fMask = SIF_ALL;
            GetScrollInfo(window_, SB_VERT, &info);
            int top = topRow_;
            switch (LOWORD(wParam)) {
                case SB_LINEUP:
                    --top;
                    break;
                case SB_LINEDOWN:
                    ++top;
                    break;
                case SB_PAGEUP:
                    top -= VisibleRows();
                    break;
                case SB_PAGEDOWN:
                    top += VisibleRows();
                    break;
                case SB_THUMBTRACK:
                case SB_THUMBPOSITION:
                    top = info.nTrackPos + 1;
                    break;
                default:
                    break;
            }
            ScrollTo(top);
            return 0;
        }
        case WM_COMMAND:
            if (HIWORD(wParam) == EN_CHANGE && reinterpret_cast<HWND>(lParam) == editor_ &&
                events_.edited) {
                events_.edited(editor_, editedCell_);
            }
            return 0;
        case WM_APP:
            // The editor lost the focus: typing in the cell is over.
            EndEdit();
            return 0;
        case LVM_GETITEMCOUNT:
            return table_.RowCount();
        case LVM_GETITEMTEXTW:
            return ItemText(wParam, reinterpret_cast<LVITEMW*>(lParam));
        default:
            break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

}  // namespace kelvaro::ui::win32
