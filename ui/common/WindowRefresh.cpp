#include "ui/common/WindowRefresh.h"

#include "ui/common/WindowTexts.h"

namespace kelvaro::ui {

void MainWindowRefresh::ShowChanges(const MainWindowModel& model, ControlView& view,
                                    bool afterEvent) {
    view.ShowCells(kMainGrid);
    const AssignmentGrid& assignments = model.Grid();
    if (!shown_ || assignments.LabelsRevision() != labelsRevision_) {
        labelsRevision_ = assignments.LabelsRevision();
        view.ShowText(kMainSelectLabel, assignments.SelectLabel());
        view.ShowText(kMainCommentLabel, assignments.CommentLabel());
    }
    const bool recheck = !shown_ || afterEvent;
    const GameList& games = model.Library().List();
    bool showSelection = recheck || games.Selected != selectedGame_;
    if (!shown_ || games.Revision != gameListRevision_) {
        gameListRevision_ = games.Revision;
        view.ShowItems(kMainFileList, games.Items);
        // New entries may leave another one selected, or none.
        showSelection = true;
    }
    if (showSelection) {
        selectedGame_ = games.Selected;
        view.ShowSelection(kMainFileList, selectedGame_);
    }
    if (recheck || assignments.ShiftPad() != shiftPad_) {
        shiftPad_ = assignments.ShiftPad();
        view.ShowChecked(kMainShiftPad, shiftPad_);
    }
    if (recheck || model.FollowsFront() != followsFront_) {
        followsFront_ = model.FollowsFront();
        view.ShowChecked(kMainFollowFront, followsFront_);
    }
    if (!shown_ || model.GameRefusesKeys() != gameRefusesKeys_) {
        gameRefusesKeys_ = model.GameRefusesKeys();
        // The caption says why a game run as administrator gets no keys.
        view.ShowText(kMainWindow, gameRefusesKeys_ ? kTextMainCaption() + kTextGameRefusesKeys()
                                                    : kTextMainCaption());
    }
    shown_ = true;
}

void ShowSettingsRecord(const SettingsDialogModel& model, ControlView& view) {
    const GameRecord& record = model.Record();
    view.ShowText(kSettingsTitle, record.name);
    view.ShowText(kSettingsClass, record.windowTitle);
    view.ShowText(kSettingsMemo1, record.comment);
    view.ShowSelection(kSettingsSetType, record.switchKeyKind);
    ShowSettingsCounts(model, view);
}

void ShowSettingsCounts(const SettingsDialogModel& model, ControlView& view) {
    const GameRecord& record = model.Record();
    view.ShowText(kSettingsWindow, model.Caption());
    view.ShowValue(kSettingsUpDown, record.playerCount);
    view.ShowValue(kSettingsUpDownB, record.buttonCount);
    view.ShowText(kSettingsPlayerLabel, model.PlayerLabel());
    view.ShowText(kSettingsButtonLabel, model.ButtonLabel());
    view.ShowCells(kSettingsGrid);
}

void ShowName(const NameDialogModel& model, ControlView& view) {
    view.ShowText(kNameEdit, model.Name());
}

}  // namespace kelvaro::ui
