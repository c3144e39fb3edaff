#pragma once

// The main window on Win32: the game list, the game commands, the assignment
// grid and the comment, built from the main window's table. Every event goes
// to the part of MainWindowModel it concerns; the window then shows what the
// parts hold.

#include <functional>
#include <memory>

#include "game/MainWindowModel.h"
#include "ui/common/WindowRefresh.h"
#include "ui/win32/ScaledWindow.h"
#include "ui/win32/TextGrid.h"
#include "ui/win32/Win32Controls.h"
#include "ui/win32/Win32ProgramWindows.h"
#include "ui/win32/WindowFont.h"

namespace kelvaro::ui::win32 {

// Posted to the main window from any thread to close the program the one
// way it closes (Ctrl-C in a console).
constexpr UINT kCloseRequestMessage = WM_APP + 1;

struct MainWindowClose {
    // The close box, WM_QUIT and Ctrl-C: end dialogs and boxes, then close.
    std::function<void()> request;
    // The session ends now: save before returning.
    std::function<void()> endSession;
};

class MainWindow {
public:
    MainWindow(MainWindowModel& model, Win32ProgramWindows& desktop, MainWindowClose close);
    ~MainWindow();
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    HWND Handle() const { return window_; }
    HWND Control(int id) const { return GetDlgItem(window_, id); }
    TextGrid& Grid() { return *grid_; }
    // The dpi its controls are laid out at: 96 shows the table's pixels.
    int LayoutDpi() const { return scale_.LayoutDpi(); }
    // Shows what changed in the model since the last call; compares revision
    // counters only when nothing did.
    void Refresh() { refresh_.Show(model_, controls_); }

private:
    template <class Window>
    friend INT_PTR CALLBACK DialogProcedure(HWND, UINT, WPARAM, LPARAM);
    INT_PTR Handle(UINT message, WPARAM wParam, LPARAM lParam);
    void Command(ControlId id, int code);
    template <class Handler>
    void HandleEvent(Handler&& handler);
    TextGrid& MakeGrid(RECT bounds, HFONT font);
    void Relayout(int layoutDpi, const WindowFonts& fonts);

    MainWindowModel& model_;
    Win32ProgramWindows& desktop_;
    MainWindowClose close_;
    HWND window_;
    ScaledWindow scale_;
    std::unique_ptr<TextGrid> grid_;  // before the controls, which make it
    Win32Controls controls_;
    MainWindowRefresh refresh_;
};

}  // namespace kelvaro::ui::win32
