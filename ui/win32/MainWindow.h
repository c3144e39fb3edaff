#pragma once

// The main window on Win32: the game list, the game commands, the assignment
// grid and the comment. Every event goes to the part of MainWindowModel it
// concerns; the window then shows what the parts hold.

#include <cstdint>
#include <functional>
#include <memory>

#include "game/MainWindowModel.h"
#include "ui/win32/TextGrid.h"
#include "ui/win32/Win32ProgramWindows.h"
#include "ui/win32/WindowFont.h"

namespace kelvaro::ui::win32 {

// Control ids, for the window and for tests that find the controls.
enum MainWindowControl : int {
    kMainGrid = 101,
    kMainFileList,
    kMainSetGame,
    kMainAddGame,
    kMainDelGame,
    kMainCopyGame,
    kMainShiftPad,
    kMainSelectLabel,
    kMainLabel1,
    kMainCommentLabel,
};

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
    MainWindow(MainWindowModel& model, Win32ProgramWindows& desktop, const WindowFonts& fonts,
               MainWindowClose close);
    ~MainWindow();
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    HWND Handle() const { return window_; }
    HWND Control(int id) const { return GetDlgItem(window_, id); }
    TextGrid& Grid() { return *grid_; }
    // Shows what changed in the model since the last call; compares revision
    // counters only when nothing did.
    void Refresh();

private:
    static INT_PTR CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR Handle(UINT message, WPARAM wParam, LPARAM lParam);
    void Command(int id, int code);
    template <class Handler>
    void HandleEvent(Handler&& handler);
    void ShowFileList();
    void ShowLabels();

    MainWindowModel& model_;
    Win32ProgramWindows& desktop_;
    MainWindowClose close_;
    HWND window_ = nullptr;
    std::unique_ptr<TextGrid> grid_;
    HWND fileList_ = nullptr;
    HWND shiftPad_ = nullptr;
    HWND selectLabel_ = nullptr;
    HWND commentLabel_ = nullptr;
    bool shown_ = false;  // the revisions below have been shown once
    uint64_t labelsRevision_ = 0;
    uint64_t fileListRevision_ = 0;
};

}  // namespace kelvaro::ui::win32
