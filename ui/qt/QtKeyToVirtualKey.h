#pragma once

// Key events as the logic sees them: a virtual-key code and the modifiers
// held with it.

#include <QKeyEvent>
#include <functional>

#include "game/KeyNames.h"

namespace kelvaro::ui {

// The platform's key code (the X keycode on X11 and Wayland) to a
// virtual-key code in the active layout, 0 when the map does not know it.
// The backend owns that table.
using NativeKeyMap = std::function<int(quint32 nativeScanCode)>;

// From the key code when the event carries one the map knows, else from the
// Qt key (QTest events carry no key code). 0 for a key without a code.
int VirtualKeyOf(const QKeyEvent& event, const NativeKeyMap& nativeMap);

// The modifiers held with a key-down; a modifier key's own key-down counts as
// holding it, as it does for Windows' key state.
ShiftState ShiftStateOf(const QKeyEvent& event, int virtualKey);

}  // namespace kelvaro::ui
