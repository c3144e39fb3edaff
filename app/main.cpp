// Kelvaro: the Linux backend, the logic and the Qt windows, wired together.

#include <QDir>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "app/Screenshot.h"
#include "platform/linux/FolderLock.h"
#include "platform/linux/LinuxPlatform.h"
#include "platform/linux/PosixFiles.h"
#include "platform/linux/VirtualKeyMap.h"
#include "platform/linux/X11Display.h"
#include "ui/Application.h"
#include "ui/QtDesktop.h"
#include "ui/QtText.h"
#include "ui/Shell.h"
#include "ui/WindowTexts.h"

namespace {

constexpr int kScreenshotDelayMs = 3000;

// A variable set to an empty string counts as unset.
bool HasEnv(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

// Qt aborts when it cannot open its platform, so that is checked first.
bool DesktopReachable() {
    // Either variable is taken at its word, with no connection tried; only a plain X display is
    // actually opened as a test.
    if (HasEnv("QT_QPA_PLATFORM") || HasEnv("WAYLAND_DISPLAY")) return true;
    if (!HasEnv("DISPLAY")) return false;
    return kelvaro::linux_backend::X11Display(nullptr).Get() != nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace kelvaro;
    // Has to come before the Application is built, since a failure there would end the program
    // without this message.
    if (!DesktopReachable()) {
        std::fprintf(stderr,
                     "kelvaro: no display to show the windows on (DISPLAY and WAYLAND_DISPLAY "
                     "are unset or unreachable); scripts/run.sh starts a private X server\n");
        return 1;
    }
    // Built before the desktop and the message boxes, because Qt widgets need an application
    // object.
    ui::Application app(argc, argv);
    ui::QtDesktop desktop;
    app.SetExceptionReporter([&desktop](const char* what) { desktop.ShowException(what); });
    // Two instances on one folder would overwrite each other's games.
    linux_backend::FolderLock folderLock;
    // The lock object stays in main's scope, so it outlives the platform and the shell. The folder
    // is claimed before any game is read.
    if (folderLock.Get() == linux_backend::FolderLock::State::HeldElsewhere) {
        desktop.ShowMessage(nullptr,
                            ui::FromCp932(ui::kTextAlreadyRunning()) + "\n" +
                                QDir::toNativeSeparators(QDir::currentPath()),
                            ui::FromCp932(ui::kTextApplicationTitle()), MessageButtons::Ok);
        return 0;
    }
    // Leftovers are removed only while the lock is held, as they might otherwise belong to a
    // running instance. In a state that is neither Held nor HeldElsewhere, the program runs on
    // without this cleanup.
    if (folderLock.Get() == linux_backend::FolderLock::State::Held) {
        linux_backend::PosixFiles().RemoveStaleTemporaryFiles();
    }
    try {
        // Declared before the shell that refers to it, so it is destroyed after it.
        LinuxPlatform platform;
        ui::Shell shell(desktop, platform, &linux_backend::VirtualKeyOfKeysym);
        shell.Start();
        // Asked after Start, so the box can belong to the main window. The program carries on
        // without the X display.
        if (!platform.HasDisplay()) {
            desktop.ShowMessage(WindowId::Main, ui::kTextNoX11Display(),
                                ui::kTextApplicationTitle(), MessageButtons::Ok);
        }
        if (HasEnv("KELVARO_SCREENSHOT")) {
            app::SaveScreenshotLater(shell.Main(),
                                     QString::fromLocal8Bit(std::getenv("KELVARO_SCREENSHOT")),
                                     kScreenshotDelayMs);
        }
        app.exec();
    } catch (const std::exception& e) {
        // By now the shell and platform are already destroyed, but the desktop and application
        // live outside the try block and can still show the box.
        desktop.ShowException(e.what());
    }
    return 0;
}
