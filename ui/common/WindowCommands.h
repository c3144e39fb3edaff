#pragma once

// What the buttons, edits and spinners of the three windows do to the models,
// the same on both desktops. The desktop runs each through its handler of
// exceptions and refreshes the window after it.

#include <string_view>

#include "game/MainWindowModel.h"
#include "game/NameDialogModel.h"
#include "game/SettingsDialogModel.h"
#include "ui/common/ControlIds.h"

namespace kelvaro::ui {

// SetGame, AddGame, CopyGame, DelGame.
void ClickMainButton(MainWindowModel& model, ControlId button);

// OK and Cansel; how the dialog ends, if it does.
DialogEnd ClickSettingsButton(SettingsDialogModel& model, ControlId button);
// Title, Class and Memo1: the CP932 text the user left in the edit.
void EditSettingsText(SettingsDialogModel& model, ControlId edit, std::string_view cp932);
// UpDown and UpDownB: the value the spinner moved to.
void StepSettingsCount(SettingsDialogModel& model, ControlId spinner, int value);

// Button1 and Button2.
DialogEnd ClickNameButton(NameDialogModel& model, ControlId button);

}  // namespace kelvaro::ui
