/*
 * Alternates between window messages and idle turns until `finished` is true; WM_QUIT only calls
 * onQuit_ and does not end the loop by itself.
 */
#include "ui/win32/MessageLoop.h"

namespace kelvaro::ui::win32 {

void MessageLoop::SetDialogs(HWND main, HWND settings, HWND name) {
    dialogs_[0] = main;
    dialogs_[1] = settings;
    dialogs_[2] = name;
}

void MessageLoop::Dispatch(MSG& message) {
    const HWND root = message.hwnd != nullptr ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
    for (HWND dialog : dialogs_) {
        // A true result means the message has already been handled, so dispatching it again would
        // process it twice.
        if (root != nullptr && root == dialog && IsDialogMessageW(dialog, &message)) return;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

void MessageLoop::Run(const std::function<bool()>& finished) {
    ++depth_;
    while (!finished()) {
        MSG message;
        if (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT) {
                if (onQuit_) onQuit_();
                continue;
            }
            Dispatch(message);
            continue;
        }
        bool done = false;
        const DWORD pause = turn_ ? turn_(done) : INFINITE;
        // The turn itself may have finished the loop; waiting now could block with no message left
        // to end it.
        if (finished()) break;
        MsgWaitForMultipleObjectsEx(0, nullptr, done ? INFINITE : pause, QS_ALLINPUT,
                                    MWMO_INPUTAVAILABLE);
    }
    --depth_;
}

}  // namespace kelvaro::ui::win32
