// kelvaro.exe: the Win32 backend, the logic and the Win32 windows, wired
// together.

#include <exception>
#include <string>

#include "app/win32/GamesFolderArgument.h"
#include "game/GamesFolder.h"
#include "platform/win32/PowerThrottling.h"
#include "platform/win32/TemporaryFolder.h"
#include "platform/win32/Utf8Wide.h"
#include "platform/win32/Win32Platform.h"
#include "platform/win32/Win32ProgramFolder.h"
#include "ui/common/WindowTexts.h"
#include "ui/win32/ConsoleClose.h"
#include "ui/win32/Shell.h"
#include "ui/win32/WideText.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    using namespace kelvaro;
    using ui::win32::WideFromCp932;
    using win32_backend::WideOfUtf8;
    // Started from a console, Ctrl-C there closes the program as its close
    // box does; started otherwise there is no console, and nothing to do.
    AttachConsole(ATTACH_PARENT_PROCESS);
    win32_backend::KeepFullSpeedWhenCovered();
    ui::win32::MessageLoop errorLoop;
    ui::win32::Win32ProgramWindows errors(errorLoop);
    const std::wstring caption = WideFromCp932(ui::kTextApplicationTitle());
    const app::GamesFolderArgument argument = app::ReadGamesFolderArgument();
    if (!argument.error.empty()) {
        errors.ShowMessage(nullptr, WideOfUtf8(argument.error), caption, MessageButtons::Ok);
        return 2;
    }
    // Lives as long as the program: it holds the folder's claim.
    win32_backend::Win32ProgramFolder folder;
    const GamesFolderStart start = TakeGamesFolder(folder, argument.folder);
    switch (start.outcome) {
        case GamesFolderStart::Outcome::Unusable:
            errors.ShowMessage(
                nullptr, WideFromCp932(ui::kTextGamesFolderUnusable()) + WideOfUtf8(start.detail),
                caption, MessageButtons::Ok);
            return 1;
        case GamesFolderStart::Outcome::InUse:
            // Two instances on one folder would overwrite each other's games
            // and send every key twice.
            errors.ShowMessage(
                nullptr,
                WideFromCp932(ui::kTextAlreadyRunning()) + L"\n" + WideOfUtf8(start.detail),
                caption, MessageButtons::Ok);
            return 1;
        case GamesFolderStart::Outcome::Ready:
            break;
    }
    // Opened from inside the zip, the games would be saved where Windows
    // deletes them later; the program still runs, for a quick look.
    if (win32_backend::CurrentFolderIsTemporary()) {
        errors.ShowMessage(nullptr, WideFromCp932(ui::kTextStartedInTemporaryFolder()), caption,
                           MessageButtons::Ok);
    }
    try {
        Win32Platform platform;
        ui::win32::Shell shell(platform, &platform.WakeUpSources());
        ui::win32::ConsoleClose console(shell.Main().Handle());
        shell.Start();
        shell.Run();
        console.Closed();
    } catch (const std::exception& e) {
        errors.ShowException(e.what());
    }
    return 0;
}
