#pragma once

// A picture of a window some time after start, for runs on a display nobody
// looks at (run.sh under Xvfb).

#include <QString>

class QWidget;

namespace kelvaro::app {

// Saves `window` as a PNG at `path` after `delayMs` and prints where it went.
void SaveScreenshotLater(QWidget& window, const QString& path, int delayMs);

}  // namespace kelvaro::app
