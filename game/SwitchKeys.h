#pragma once

// The switch keys: a held modifier picks the player, a switch key the type
// column the player plays. The kind of keys (F-keys, digits, numpad) is the
// settings dialog's record's, read live.

#include "game/AssignmentGrid.h"
#include "game/SettingsDialogModel.h"
#include "platform/Platform.h"

namespace kelvaro {

class SwitchKeys {
public:
    SwitchKeys(Platform& platform, const SettingsDialogModel& settings, AssignmentGrid& grid)
        : platform_(platform), settings_(settings), grid_(grid) {}

    // Gives the held player the held type, or every player none with the
    // reset key; the grid's status row and mapping follow when a type
    // changed, or always with `force`.
    void Check(bool force);

private:
    Platform& platform_;
    const SettingsDialogModel& settings_;
    AssignmentGrid& grid_;
};

}  // namespace kelvaro
