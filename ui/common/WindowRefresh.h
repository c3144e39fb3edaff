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
// two options. Labels and list entries are shown again only when their
// revision counters moved.
class MainWindowRefresh {
public:
    void Show(const MainWindowModel& model, ControlView& view);

private:
    bool shown_ = false;  // the revisions below have been shown once
    uint64_t labelsRevision_ = 0;
    uint64_t gameListRevision_ = 0;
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
