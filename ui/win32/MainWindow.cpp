/*
 * Turns the main window's messages into calls on the model and then shows the result. Handle gets
 * what DialogProcedure passes on; a WM_COMMAND goes to Command, which picks the model call and
 * gives it to HandleEvent to run through the desktop and refresh the controls. Mouse presses in
 * the grid take the same route from the callbacks set in MakeGrid. Close messages run the close_
 * callbacks instead, without a refresh.
 */
#include "ui/win32/MainWindow.h"

#include "ui/common/WindowCommands.h"
#include "ui/common/WindowTables.h"
#include "ui/win32/Controls.h"

namespace kelvaro::ui::win32 {

namespace {

// Column 0 holds the button names: twice the default column width.
constexpr int kNameColumnWidth = 2 * TextGrid::kDefaultColumnWidth;

// With no sizing border and no maximize box, the user cannot resize the window.
constexpr DWORD kWindowStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

}  // namespace

// The members depend on their declaration order: scale_ needs window_, and controls_ needs the
// fonts and dpi of scale_. Building controls_ calls the lambda, which assigns grid_, so grid_ must
// already be constructed by then and is ready for the body.
MainWindow::MainWindow(MainWindowModel& model, Win32ProgramWindows& desktop, MainWindowClose close)
    : model_(model),
      desktop_(desktop),
      close_(std::move(close)),
      window_(CreateDialogWindow(kWindowStyle, WS_EX_APPWINDOW, nullptr,
                                 &DialogProcedure<MainWindow>, reinterpret_cast<LPARAM>(this))),
      scale_(window_, MainWindowTable()),
      controls_(window_, MainWindowTable(), scale_.Fonts(), scale_.LayoutDpi(), desktop,
                [this](const ControlSpec&, RECT bounds) -> TextGrid& {
                    return MakeGrid(bounds, scale_.Fonts().Window());
                }) {
    grid_->SetScale(scale_.LayoutDpi(), scale_.Fonts().Window());
    Refresh();
}

void MainWindow::Relayout(int layoutDpi, const WindowFonts& fonts) {
    controls_.Place(layoutDpi, fonts);
    grid_->SetScale(layoutDpi, fonts.Window());
}

TextGrid& MainWindow::MakeGrid(RECT bounds, HFONT font) {
    GridEvents events;
    events.mouseDown = [this](MouseButton button, GridCell cell) {
        HandleEvent([&] {
            model_.Grid().OnGridMouseDown(button == MouseButton::Right, cell.column, cell.row);
        });
    };
    // Goes straight to the model, with neither desktop_.Run nor a refresh after it.
    events.selected = [this](GridCell cell) { model_.Grid().SelectCell(cell.column, cell.row); };
    grid_ = std::make_unique<TextGrid>(window_, kMainGrid, bounds, model_.Grid().Table(), 1,
                                       kNameColumnWidth, font, std::move(events));
    // grid_ keeps ownership; the caller gets only a reference.
    return *grid_;
}

MainWindow::~MainWindow() {
    // The grid was made on window_, so it goes while that window still exists.
    grid_.reset();
    DestroyDialogWindow(window_);
}

template <class Handler>
void MainWindow::HandleEvent(Handler&& handler) {
    desktop_.Run(std::forward<Handler>(handler));
    refresh_.ShowAfterEvent(model_, controls_);
}

void MainWindow::Command(ControlId id, int code) {
    switch (id) {
        case kMainSetGame:
        case kMainAddGame:
        case kMainCopyGame:
        case kMainDelGame:
            if (code != BN_CLICKED) return;
            HandleEvent([this, id] { ClickMainButton(model_, id); });
            return;
        case kMainShiftPad: {
            if (code != BN_CLICKED) return;
            const bool checked =
                SendMessageW(Control(kMainShiftPad), BM_GETCHECK, 0, 0) == BST_CHECKED;
            HandleEvent([this, checked] { model_.Grid().OnShiftPadClicked(checked); });
            return;
        }
        case kMainFollowFront: {
            if (code != BN_CLICKED) return;
            const bool checked =
                SendMessageW(Control(kMainFollowFront), BM_GETCHECK, 0, 0) == BST_CHECKED;
            HandleEvent([this, checked] { model_.OnFollowFrontClicked(checked); });
            return;
        }
        case kMainFileList: {
            if (code != LBN_SELCHANGE) return;
            const int row =
                static_cast<int>(SendMessageW(Control(kMainFileList), LB_GETCURSEL, 0, 0));
            // LB_GETCURSEL gives LB_ERR, which is -1, when no row is selected.
            if (row < 0) return;
            HandleEvent([this, row] { model_.Library().OnGameChosen(row); });
            return;
        }
        default:
            return;  // Esc: the window has no cancel button
    }
}

INT_PTR MainWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_DPICHANGED:
            scale_.DpiChanged(wParam, lParam, [this](int layoutDpi, const WindowFonts& fonts) {
                Relayout(layoutDpi, fonts);
            });
            return TRUE;
        case WM_COMMAND:
            Command(controls_.CommandOf(LOWORD(wParam)), HIWORD(wParam));
            return TRUE;
        case WM_CLOSE:
        case kCloseRequestMessage:
            desktop_.Run(close_.request);
            return TRUE;
        case WM_QUERYENDSESSION:
            desktop_.Run(close_.request);
            // A dialog procedure's return value only says that the message was handled; the answer
            // itself goes in DWLP_MSGRESULT, where TRUE lets the session end.
            SetWindowLongPtrW(window_, DWLP_MSGRESULT, TRUE);
            return TRUE;
        case WM_ENDSESSION:
            // A zero wParam means the session is not ending after all, so nothing runs.
            if (wParam) desktop_.Run(close_.endSession);
            return TRUE;
        default:
            return FALSE;
    }
}

}  // namespace kelvaro::ui::win32
