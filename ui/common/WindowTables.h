#pragma once

// The three windows as both desktops build them.

#include "ui/common/ControlTable.h"

namespace kelvaro::ui {

const WindowSpec& MainWindowTable();
const WindowSpec& SettingsDialogTable();
const WindowSpec& NameDialogTable();

}  // namespace kelvaro::ui
