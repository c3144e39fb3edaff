#include "ui/common/WindowCommands.h"

namespace kelvaro::ui {

void ClickMainButton(MainWindowModel& model, ControlId button) {
    GameLibrary& library = model.Library();
    switch (button) {
        case kMainSetGame:
            library.OnEditGameClicked(false);
            return;
        case kMainAddGame:
            library.OnEditGameClicked(true);
            return;
        case kMainCopyGame:
            library.OnCopyGameClicked();
            return;
        case kMainDelGame:
            library.OnDeleteGameClicked();
            return;
        default:
            return;
    }
}

DialogEnd ClickSettingsButton(SettingsDialogModel& model, ControlId button) {
    if (button == kSettingsOk) return model.OnOkClicked();
    if (button == kSettingsCancel) return model.OnCancelClicked();
    return DialogEnd::StayOpen;
}

void EditSettingsText(SettingsDialogModel& model, ControlId edit, std::string_view cp932) {
    if (edit == kSettingsTitle) model.SetTitle(cp932);
    if (edit == kSettingsClass) model.SetWindowFilter(cp932);
    if (edit == kSettingsMemo1) model.SetComment(cp932);
}

void StepSettingsCount(SettingsDialogModel& model, ControlId spinner, int value) {
    if (spinner == kSettingsUpDown) model.SetPlayerCount(value);
    if (spinner == kSettingsUpDownB) model.SetButtonCount(value);
    model.OnCountsChanged();
}

DialogEnd ClickNameButton(NameDialogModel& model, ControlId button) {
    if (button == kNameOk) return model.OnOkClicked();
    if (button == kNameCancel) return model.OnCancelClicked();
    return DialogEnd::StayOpen;
}

}  // namespace kelvaro::ui
