#include "ui/common/WindowRefresh.h"

#include "ui/common/WindowTexts.h"

namespace kelvaro::ui {

void MainWindowRefresh::Show(const MainWindowModel& model, ControlView& view) {
    view.ShowCells(kMainGrid);
    const AssignmentGrid& assignments = model.Grid();
    if (!shown_ || assignments.LabelsRevision() != labelsRevision_) {
        labelsRevision_ = assignments.LabelsRevision();
        view.ShowText(kMainSelectLabel, assignments.SelectLabel());
        view.ShowText(kMainCommentLabel, assignments.CommentLabel());
    }
    const GameList& games = model.Library().List();
    if (!shown_ || games.Revision != gameListRevision_) {
        gameListRevision_ = games.Revision;
        view.ShowItems(kMainFileList, games.Items);
    }
    view.ShowSelection(kMainFileList, games.Selected);
    view.ShowChecked(kMainShiftPad, assignments.ShiftPad());
    view.ShowChecked(kMainFollowFront, model.FollowsFront());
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
