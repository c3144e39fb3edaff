// Kelvaro: the Linux backend, the logic and the Qt windows, wired together.

#include <cstdio>
#include <cstdlib>
#include <exception>

#include "app/linux/CommandLine.h"
#include "app/linux/QtPlatformChoice.h"
#include "app/linux/Screenshot.h"
#include "game/GamesFolder.h"
#include "platform/linux/LinuxPlatform.h"
#include "platform/linux/LinuxProgramFolder.h"
#include "platform/linux/X11Display.h"
#include "ui/common/WindowTexts.h"
#include "ui/qt/Application.h"
#include "ui/qt/QtProgramWindows.h"
#include "ui/qt/QtText.h"
#include "ui/qt/Shell.h"

namespace {

constexpr int kScreenshotDelayMs = 3000;

bool HasEnv(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

// Qt aborts when it cannot open its platform, so that is checked first.
bool DesktopReachable() {
    if (HasEnv("QT_QPA_PLATFORM") || HasEnv("WAYLAND_DISPLAY")) return true;
    if (!HasEnv("DISPLAY")) return false;
    return kelvaro::linux_backend::X11Display(nullptr).Get() != nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace kelvaro;
    const app::CommandLine line = app::ParseCommandLine(argc, argv, std::getenv("HOME"));
    switch (line.action) {
        case app::CommandLine::Action::Help:
            std::fputs(app::HelpText().c_str(), stdout);
            return 0;
        case app::CommandLine::Action::Version:
            std::fputs(app::VersionText().c_str(), stdout);
            return 0;
        case app::CommandLine::Action::Error:
            std::fprintf(stderr, "kelvaro: %s\n%s", line.error.c_str(), app::HelpText().c_str());
            return 2;
        case app::CommandLine::Action::Run:
            break;
    }
    app::RemoveOwnOptions(argc, argv);
    if (!DesktopReachable()) {
        std::fputs(app::NoDisplayText(app::RunFromSourceTree()).c_str(), stderr);
        return 1;
    }
    app::KeepWindowsOnX();
    // Qt's own event loop rather than glib's, unless the user chose: glib's
    // wakes itself through a pipe whenever a descriptor's watch is switched
    // on or off, which the idle loop does around the keys it sends.
    setenv("QT_NO_GLIB", "1", 0);
    ui::Application app(argc, argv);
    ui::QtProgramWindows windows;
    app.SetExceptionReporter([&windows](const char* what) { windows.ShowException(what); });
    // Lives as long as the program: it holds the folder's claim.
    linux_backend::LinuxProgramFolder folder;
    const GamesFolderStart start = TakeGamesFolder(folder, line.gamesFolder);
    // Started from the menu, there is no terminal: the box is what the user sees.
    switch (start.outcome) {
        case GamesFolderStart::Outcome::Unusable:
            std::fprintf(stderr, "kelvaro: %s\n", start.detail.c_str());
            windows.ShowMessage(
                nullptr,
                ui::FromCp932(ui::kTextGamesFolderUnusable()) + QString::fromUtf8(start.detail),
                ui::FromCp932(ui::kTextApplicationTitle()), MessageButtons::Ok);
            return 1;
        case GamesFolderStart::Outcome::InUse:
            // Two instances on one folder would overwrite each other's games.
            windows.ShowMessage(
                nullptr,
                ui::FromCp932(ui::kTextAlreadyRunning()) + "\n" + QString::fromUtf8(start.detail),
                ui::FromCp932(ui::kTextApplicationTitle()), MessageButtons::Ok);
            return 1;
        case GamesFolderStart::Outcome::Ready:
            break;
    }
    try {
        LinuxPlatform platform;
        ui::Shell shell(
            windows, platform,
            [&platform](quint32 keycode) { return platform.VirtualKeyOfKeycode(keycode); },
            &platform.WakeUpSources());
        shell.Start();
        if (!platform.HasDisplay()) {
            windows.ShowMessage(WindowId::Main, ui::kTextNoX11Display(),
                                ui::kTextApplicationTitle(), MessageButtons::Ok);
        }
        if (HasEnv("KELVARO_SCREENSHOT")) {
            app::SaveScreenshotLater(shell.Main(),
                                     QString::fromLocal8Bit(std::getenv("KELVARO_SCREENSHOT")),
                                     kScreenshotDelayMs);
        }
        int exitCode = 0;
        if (HasEnv("KELVARO_WINDOW_PICTURES")) {
            app::SaveWindowPicturesLater(
                shell.Main(), QString::fromLocal8Bit(std::getenv("KELVARO_WINDOW_PICTURES")),
                kScreenshotDelayMs, [&shell, &exitCode](bool saved) {
                    exitCode = saved ? 0 : 1;
                    shell.RequestClose();
                });
        }
        app.exec();
        return exitCode;
    } catch (const std::exception& e) {
        windows.ShowException(e.what());
    }
    return 0;
}
