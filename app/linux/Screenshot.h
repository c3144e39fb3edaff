#pragma once

// Pictures of the windows some time after start: for runs on a display nobody
// looks at (run.sh under Xvfb), and for the user's guide
// (scripts/screenshots.sh).

#include <QString>
#include <functional>

class QWidget;

namespace kelvaro::app {

// Saves `window` as a PNG at `path` after `delayMs` and prints where it went.
void SaveScreenshotLater(QWidget& window, const QString& path, int delayMs);

// After `delayMs`, saves the three windows as they are into `folder`:
// main-window.png, its top alone (the commands and both options) as
// follow-front.png, then settings-dialog.png and name-dialog.png, the dialogs
// opened as the 設定 and 複製 buttons open them and closed again as if
// cancelled. Then runs `done`, told whether every picture was saved.
void SaveWindowPicturesLater(QWidget& mainWindow, const QString& folder, int delayMs,
                             std::function<void(bool saved)> done);

}  // namespace kelvaro::app
