#pragma once

// Ctrl-C, Ctrl-Break and the closing of a console that kelvaro.exe was
// started from take the program's one close path: the console's handler
// thread posts the close request to the main window and, when the console
// or the session is going away, waits (bounded) until the game is saved.

#include "ui/win32/Win32Api.h"

namespace kelvaro::ui::win32 {

class ConsoleClose {
public:
    explicit ConsoleClose(HWND mainWindow);
    ~ConsoleClose();
    ConsoleClose(const ConsoleClose&) = delete;
    ConsoleClose& operator=(const ConsoleClose&) = delete;

    // The program has saved and is about to end.
    void Closed();
    // The handler the console calls on its own thread.
    static BOOL WINAPI OnControlEvent(DWORD event);
};

}  // namespace kelvaro::ui::win32
