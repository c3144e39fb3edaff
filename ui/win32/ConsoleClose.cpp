/*
 * Links the console's handler thread to the main window through two atomics: the window to post
 * to, and an event that Closed() or the destructor sets to release a waiting handler. The
 * constructor stores both before it registers the handler, so the handler's first call finds them.
 */
#include "ui/win32/ConsoleClose.h"

#include <atomic>

#include "ui/win32/MainWindow.h"

namespace kelvaro::ui::win32 {

namespace {

// The system ends the process a few seconds after the handler of a closing
// console returns; saving takes milliseconds.
constexpr DWORD kSaveWaitMs = 4000;

std::atomic<HWND> mainWindow{nullptr};
std::atomic<HANDLE> closedEvent{nullptr};

}  // namespace

ConsoleClose::ConsoleClose(HWND window) {
    // Manual reset: once set it stays set, so a wait that starts after Closed() returns at once.
    closedEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    mainWindow = window;
    SetConsoleCtrlHandler(&ConsoleClose::OnControlEvent, TRUE);
}

ConsoleClose::~ConsoleClose() {
    SetConsoleCtrlHandler(&ConsoleClose::OnControlEvent, FALSE);
    mainWindow = nullptr;
    const HANDLE event = closedEvent.exchange(nullptr);
    if (event != nullptr) {
        SetEvent(event);
        CloseHandle(event);
    }
}

void ConsoleClose::Closed() {
    const HANDLE event = closedEvent.load();
    if (event != nullptr) SetEvent(event);
}

BOOL WINAPI ConsoleClose::OnControlEvent(DWORD event) {
    const HWND window = mainWindow.load();
    // FALSE passes the event on to the next handler in the console's list.
    if (window == nullptr) return FALSE;
    PostMessageW(window, kCloseRequestMessage, 0, 0);
    if (event == CTRL_CLOSE_EVENT || event == CTRL_LOGOFF_EVENT || event == CTRL_SHUTDOWN_EVENT) {
        const HANDLE closed = closedEvent.load();
        if (closed != nullptr) WaitForSingleObject(closed, kSaveWaitMs);
    }
    return TRUE;
}

}  // namespace kelvaro::ui::win32
