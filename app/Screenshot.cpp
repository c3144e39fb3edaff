/*
 * Grabs a widget's picture from a single-shot timer, so nothing is saved until the event loop is
 * running.
 */
#include "app/Screenshot.h"

#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace kelvaro::app {

void SaveScreenshotLater(QWidget& window, const QString& path, int delayMs) {
    // The window is the timer's context: if it is destroyed first, the shot is dropped and the
    // reference is never used. The path is copied because the caller's string may be gone by then.
    QTimer::singleShot(delayMs, &window, [&window, path] {
        const QByteArray shownPath = path.toLocal8Bit();
        if (window.grab().save(path, "PNG")) {
            std::printf("kelvaro: screenshot of the main window: %s\n", shownPath.constData());
        } else {
            std::fprintf(stderr, "kelvaro: could not save the screenshot %s\n",
                         shownPath.constData());
        }
        // Piped output is buffered, so without the flush a script waiting for the line would see
        // it late.
        std::fflush(stdout);
    });
}

}  // namespace kelvaro::app
