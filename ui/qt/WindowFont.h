#pragma once

// The windows' Japanese gothic font, 12 pixels high: proportional for the
// windows, fixed pitch for the key grid.

#include <QFont>

namespace kelvaro::ui {

QFont WindowFont();
QFont FixedPitchFont();

}  // namespace kelvaro::ui
