// Kelvaro: the Linux backend, the logic and the Qt windows, wired together.

#include <QDir>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "app/linux/CommandLine.h"
#include "app/linux/QtPlatformChoice.h"
#include "app/linux/Screenshot.h"
#include "platform/linux/FolderLock.h"
#include "platform/linux/LinuxPlatform.h"
#include "platform/linux/PosixFiles.h"
#include "platform/linux/X11Display.h"
#include "ui/common/WindowTexts.h"
#include "ui/qt/Application.h"
#include "ui/qt/QtDesktop.h"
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
    ui::Application app(argc, argv);
    ui::QtDesktop desktop;
    app.SetExceptionReporter([&desktop](const char* what) { desktop.ShowException(what); });
    if (!line.gamesFolder.empty()) {
        // Started from the menu, there is no terminal: the box is what the user sees.
        const std::string failure = app::EnterGamesFolder(line.gamesFolder);
        if (!failure.empty()) {
            std::fprintf(stderr, "kelvaro: %s\n", failure.c_str());
            desktop.ShowMessage(nullptr,
                                ui::FromCp932(ui::kTextGamesFolderUnusable()) +
                                    QString::fromLocal8Bit(failure.c_str()),
                                ui::FromCp932(ui::kTextApplicationTitle()), MessageButtons::Ok);
            return 1;
        }
    }
    // Two instances on one folder would overwrite each other's games.
    linux_backend::FolderLock folderLock;
    if (folderLock.Get() == linux_backend::FolderLock::State::HeldElsewhere) {
        desktop.ShowMessage(nullptr,
                            ui::FromCp932(ui::kTextAlreadyRunning()) + "\n" +
                                QDir::toNativeSeparators(QDir::currentPath()),
                            ui::FromCp932(ui::kTextApplicationTitle()), MessageButtons::Ok);
        return 0;
    }
    if (folderLock.Get() == linux_backend::FolderLock::State::Held) {
        linux_backend::PosixFiles().RemoveStaleTemporaryFiles();
    }
    try {
        LinuxPlatform platform;
        ui::Shell shell(
            desktop, platform,
            [&platform](quint32 keycode) { return platform.VirtualKeyOfKeycode(keycode); },
            &platform.WakeUpSources());
        shell.Start();
        if (!platform.HasDisplay()) {
            desktop.ShowMessage(WindowId::Main, ui::kTextNoX11Display(),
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
        desktop.ShowException(e.what());
    }
    return 0;
}
