#pragma once

// What each control of the three windows shows of the models, written once
// for both desktops. Nothing here allocates: a refresh runs on every idle turn.

#include <cstdint>

#include "game/MainWindowModel.h"
#include "game/NameDialogModel.h"
#include "game/SettingsDialogModel.h"
#include "ui/common/ControlView.h"

namespace kelvaro::ui {

// The main window: the assignment grid, the labels, the game list and the
// two options. Each is shown again only when the model changed it (a
// revision counter or the value moved): an idle turn that only sent keys
// touches no control. After the user's own event the list's selection and
// the check boxes are shown again whatever moved, since the user may have
// left a control showing other than the model.
class MainWindowRefresh {
public:
    // After an idle turn.
    void Show(const MainWindowModel& model, ControlView& view) { ShowChanges(model, view, false); }
    // After an event of the user in the window.
    void ShowAfterEvent(const MainWindowModel& model, ControlView& view) {
        ShowChanges(model, view, true);
    }

private:
    void ShowChanges(const MainWindowModel& model, ControlView& view, bool afterEvent);

    bool shown_ = false;  // the values below have been shown once
    uint64_t labelsRevision_ = 0;
    uint64_t gameListRevision_ = 0;
    int selectedGame_ = -1;
    bool shiftPad_ = false;
    bool followsFront_ = false;
    bool gameRefusesKeys_ = false;
};

// The settings dialog as it opens: the record's texts and switch-key kind,
// and the counts.
void ShowSettingsRecord(const SettingsDialogModel& model, ControlView& view);
// After each event of the dialog: the caption, the counts and the key grid.
void ShowSettingsCounts(const SettingsDialogModel& model, ControlView& view);

// The name dialog as it opens.
void ShowName(const NameDialogModel& model, ControlView& view);

}  // namespace kelvaro::ui
