#include "ui/win32/MainWindow.h"

#include "ui/common/WindowLayout.h"
#include "ui/common/WindowTexts.h"
#include "ui/win32/Controls.h"
#include "ui/win32/WideText.h"

namespace kelvaro::ui::win32 {

namespace {

constexpr int kClientWidth = layout::kMainClientWidth;
constexpr int kClientHeight = layout::kMainClientHeight;
// The two panels of the layout hold no control of their own: their controls
// sit on the window at the panels' offsets, in the panels' tab order.
constexpr int kTopPanelHeight = layout::kMainTopPanelHeight;
constexpr int kListPanelWidth = layout::kMainListPanelWidth;
constexpr int kListItemHeight = layout::kMainListItemHeight;
// Column 0 holds the button names: twice the default column width.
constexpr int kNameColumnWidth = 2 * TextGrid::kDefaultColumnWidth;

constexpr DWORD kWindowStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

}  // namespace

MainWindow::MainWindow(MainWindowModel& model, Win32ProgramWindows& desktop,
                       const WindowFonts& fonts, MainWindowClose close)
    : model_(model), desktop_(desktop), close_(std::move(close)) {
    window_ =
        CreateDialogWindow(kWindowStyle, WS_EX_APPWINDOW, nullptr, kClientWidth, kClientHeight,
                           &MainWindow::Procedure, reinterpret_cast<LPARAM>(this));
    SetText(window_, kTextMainCaption());
    SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(fonts.Window()), FALSE);

    const HFONT font = fonts.Window();
    GridEvents events;
    events.mouseDown = [this](MouseButton button, GridCell cell) {
        HandleEvent([&] {
            model_.Grid().OnGridMouseDown(button == MouseButton::Right, cell.column, cell.row);
        });
    };
    events.selected = [this](GridCell cell) { model_.Grid().SelectCell(cell.column, cell.row); };
    grid_ = std::make_unique<TextGrid>(
        window_, kMainGrid, Bounds(kListPanelWidth, kTopPanelHeight, 720, 456),
        model_.Grid().Table(), 1, kNameColumnWidth, font, std::move(events));
    fileList_ = CreateControl(
        window_, L"LISTBOX", L"", WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT,
        WS_EX_CLIENTEDGE, Bounds(8, kTopPanelHeight + 8, 129, 589), kMainFileList, font);
    SendMessageW(fileList_, LB_SETITEMHEIGHT, 0, kListItemHeight);
    auto button = [&](const std::string& text, int left, int id, DWORD style) {
        return CreateControl(window_, L"BUTTON", WideFromCp932(text), WS_TABSTOP | style, 0,
                             Bounds(left, 16, 75, 25), id, font);
    };
    button(kTextSetGame(), 32, kMainSetGame, BS_DEFPUSHBUTTON);
    button(kTextAddGame(), 128, kMainAddGame, BS_PUSHBUTTON);
    button(kTextDelGame(), 320, kMainDelGame, BS_PUSHBUTTON);
    button(kTextCopyGame(), 224, kMainCopyGame, BS_PUSHBUTTON);
    SendMessageW(window_, DM_SETDEFID, kMainSetGame, 0);
    shiftPad_ = CreateControl(window_, L"BUTTON", WideFromCp932(kTextShiftPad()),
                              WS_TABSTOP | BS_AUTOCHECKBOX, 0, Bounds(664, 24, 193, 17),
                              kMainShiftPad, font);
    selectLabel_ = CreateLabel(window_, "SelectLabel", 424, 24, font);
    SetWindowLongPtrW(selectLabel_, GWLP_ID, kMainSelectLabel);
    const HWND label1 = CreateLabel(window_, kTextComment(), 168, 520, font);
    SetWindowLongPtrW(label1, GWLP_ID, kMainLabel1);
    commentLabel_ = CreateLabel(window_, "CommentLabel", 184, 544, font);
    SetWindowLongPtrW(commentLabel_, GWLP_ID, kMainCommentLabel);

    Refresh();
}

MainWindow::~MainWindow() {
    grid_.reset();
    if (IsWindow(window_)) {
        SetWindowLongPtrW(window_, DWLP_USER, 0);
        DestroyWindow(window_);
    }
}

template <class Handler>
void MainWindow::HandleEvent(Handler&& handler) {
    desktop_.Run(std::forward<Handler>(handler));
    Refresh();
}

void MainWindow::Refresh() {
    grid_->Refresh();
    const AssignmentGrid& assignments = model_.Grid();
    const GameList& games = model_.Library().List();
    if (!shown_ || assignments.LabelsRevision() != labelsRevision_) ShowLabels();
    if (!shown_ || games.Revision != fileListRevision_) ShowFileList();
    const int selected = static_cast<int>(SendMessageW(fileList_, LB_GETCURSEL, 0, 0));
    if (selected != games.Selected) {
        SendMessageW(fileList_, LB_SETCURSEL, static_cast<WPARAM>(games.Selected), 0);
    }
    const bool checked = SendMessageW(shiftPad_, BM_GETCHECK, 0, 0) == BST_CHECKED;
    if (checked != assignments.ShiftPad()) {
        SendMessageW(shiftPad_, BM_SETCHECK, assignments.ShiftPad() ? BST_CHECKED : BST_UNCHECKED,
                     0);
    }
    shown_ = true;
}

void MainWindow::ShowLabels() {
    const AssignmentGrid& assignments = model_.Grid();
    labelsRevision_ = assignments.LabelsRevision();
    ShowLabel(selectLabel_, assignments.SelectLabel());
    ShowLabel(commentLabel_, assignments.CommentLabel());
}

void MainWindow::ShowFileList() {
    const GameList& games = model_.Library().List();
    fileListRevision_ = games.Revision;
    SendMessageW(fileList_, WM_SETREDRAW, FALSE, 0);
    SendMessageW(fileList_, LB_RESETCONTENT, 0, 0);
    for (const std::string& name : games.Items) {
        SendMessageW(fileList_, LB_ADDSTRING, 0,
                     reinterpret_cast<LPARAM>(WideFromCp932(name).c_str()));
    }
    SendMessageW(fileList_, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(fileList_, nullptr, TRUE);
}

void MainWindow::Command(int id, int code) {
    switch (id) {
        case kMainSetGame:
        case kMainAddGame:
        case kMainCopyGame:
        case kMainDelGame:
            if (code != BN_CLICKED) return;
            HandleEvent([this, id] {
                GameLibrary& library = model_.Library();
                if (id == kMainSetGame) library.OnEditGameClicked(false);
                if (id == kMainAddGame) library.OnEditGameClicked(true);
                if (id == kMainCopyGame) library.OnCopyGameClicked();
                if (id == kMainDelGame) library.OnDeleteGameClicked();
            });
            return;
        case kMainShiftPad:
            if (code != BN_CLICKED) return;
            HandleEvent([this] {
                model_.Grid().OnShiftPadClicked(SendMessageW(shiftPad_, BM_GETCHECK, 0, 0) ==
                                                BST_CHECKED);
            });
            return;
        case kMainFileList: {
            if (code != LBN_SELCHANGE) return;
            const int row = static_cast<int>(SendMessageW(fileList_, LB_GETCURSEL, 0, 0));
            if (row < 0) return;
            HandleEvent([this, row] { model_.Library().OnGameChosen(row); });
            return;
        }
        default:
            return;  // IDOK and IDCANCEL from Enter and Esc with no button
    }
}

INT_PTR CALLBACK MainWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        SetWindowLongPtrW(window, DWLP_USER, lParam);
        return TRUE;
    }
    auto* self = reinterpret_cast<MainWindow*>(GetWindowLongPtrW(window, DWLP_USER));
    if (self == nullptr) return FALSE;
    return self->Handle(message, wParam, lParam);
}

INT_PTR MainWindow::Handle(UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
        case WM_COMMAND:
            Command(LOWORD(wParam), HIWORD(wParam));
            return TRUE;
        case WM_CLOSE:
        case kCloseRequestMessage:
            desktop_.Run(close_.request);
            return TRUE;
        case WM_QUERYENDSESSION:
            desktop_.Run(close_.request);
            SetWindowLongPtrW(window_, DWLP_MSGRESULT, TRUE);
            return TRUE;
        case WM_ENDSESSION:
            if (wParam) desktop_.Run(close_.endSession);
            return TRUE;
        default:
            return FALSE;
    }
}

}  // namespace kelvaro::ui::win32
