#include "app/linux/Screenshot.h"

#include <QApplication>
#include <QDialog>
#include <QPixmap>
#include <QPushButton>
#include <QRect>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace kelvaro::app {
namespace {

// Long enough for a dialog to be shown and laid out on a busy machine.
constexpr int kDialogSettleMs = 700;

// The top of the main window: the commands, both options and the first games
// of the list.
constexpr QRect kFollowFrontPart(0, 0, 873, 110);

// `part` of the window; by default the whole of it.
bool Save(QWidget& window, const QString& path, const char* what,
          QRect part = QRect(QPoint(0, 0), QSize(-1, -1))) {
    const QByteArray shownPath = path.toLocal8Bit();
    const bool saved = window.grab(part).save(path, "PNG");
    if (saved) {
        std::printf("kelvaro: screenshot of the %s: %s\n", what, shownPath.constData());
    } else {
        std::fprintf(stderr, "kelvaro: could not save the screenshot %s\n", shownPath.constData());
    }
    std::fflush(stdout);
    return saved;
}

// Clicks the main window's button; once the dialog it opens is up, saves
// its picture and cancels it, which ends the click.
bool SaveDialogOpenedBy(QWidget& mainWindow, const char* button, const QString& path,
                        const char* what) {
    auto* clicked = mainWindow.findChild<QPushButton*>(button);
    if (clicked == nullptr) return false;
    bool saved = false;
    QTimer::singleShot(kDialogSettleMs, &mainWindow, [&saved, path, what] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) return;
        saved = Save(*dialog, path, what);
        dialog->reject();
    });
    clicked->click();
    return saved;
}

}  // namespace

void SaveScreenshotLater(QWidget& window, const QString& path, int delayMs) {
    QTimer::singleShot(delayMs, &window, [&window, path] { Save(window, path, "main window"); });
}

void SaveWindowPicturesLater(QWidget& mainWindow, const QString& folder, int delayMs,
                             std::function<void(bool saved)> done) {
    QTimer::singleShot(delayMs, &mainWindow, [&mainWindow, folder, done] {
        bool saved = Save(mainWindow, folder + "/main-window.png", "main window");
        saved =
            Save(mainWindow, folder + "/follow-front.png", "main window's top", kFollowFrontPart) &&
            saved;
        saved = SaveDialogOpenedBy(mainWindow, "SetGame", folder + "/settings-dialog.png",
                                   "settings dialog") &&
                saved;
        saved = SaveDialogOpenedBy(mainWindow, "CopyGame", folder + "/name-dialog.png",
                                   "name dialog") &&
                saved;
        done(saved);
    });
}

}  // namespace kelvaro::app
