#pragma once

// The program's message loop on Win32, nested once for each modal dialog.
// Window messages come first; when none waits, one idle turn runs. A turn
// that leaves done false is followed by the next when a message arrives, or
// after the pause the turn asks for (a millisecond while pads are read): the
// loop waits in MsgWaitForMultipleObjectsEx, never spins. A turn that sets
// done waits for the next message. WM_QUIT, whoever posts it, asks for
// `onQuit`.

#include <functional>

#include "ui/win32/Win32Api.h"

namespace kelvaro::ui::win32 {

class MessageLoop {
public:
    // Gives the longest pause, in milliseconds, before the next turn.
    using Turn = std::function<DWORD(bool& done)>;

    void SetTurn(Turn turn) { turn_ = std::move(turn); }
    void SetOnQuit(std::function<void()> onQuit) { onQuit_ = std::move(onQuit); }
    // The windows whose keys the dialog manager handles (Tab, Enter, Esc).
    void SetDialogs(HWND main, HWND settings, HWND name);

    // Handles messages and runs turns until `finished` is true.
    void Run(const std::function<bool()>& finished);
    // Depth of nested Run calls: 1 in the main loop, 2 inside a dialog.
    int Depth() const { return depth_; }

private:
    void Dispatch(MSG& message);

    Turn turn_;
    std::function<void()> onQuit_;
    HWND dialogs_[3] = {};
    int depth_ = 0;
};

}  // namespace kelvaro::ui::win32
