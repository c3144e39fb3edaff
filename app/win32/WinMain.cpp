// kelvaro.exe: the Win32 backend, the logic and the Win32 windows, wired
// together.

#include <exception>

#include "platform/win32/PowerThrottling.h"
#include "platform/win32/Win32Platform.h"
#include "ui/win32/ConsoleClose.h"
#include "ui/win32/Shell.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    using namespace kelvaro;
    // Started from a console, Ctrl-C there closes the program as its close
    // box does; started otherwise there is no console, and nothing to do.
    AttachConsole(ATTACH_PARENT_PROCESS);
    win32_backend::KeepFullSpeedWhenCovered();
    ui::win32::MessageLoop errorLoop;
    ui::win32::Desktop errors(errorLoop);
    try {
        Win32Platform platform;
        ui::win32::Shell shell(platform);
        ui::win32::ConsoleClose console(shell.Main().Handle());
        shell.Start();
        shell.Run();
        console.Closed();
    } catch (const std::exception& e) {
        errors.ShowException(e.what());
    }
    return 0;
}
