#pragma once

// The controls of the three windows by one number each: the Win32 control id,
// and how the common refresh and the tests name a control on both desktops.
// Each window's own id is the first of its range.

namespace kelvaro::ui {

enum ControlId : int {
    kNoControl = 0,

    kMainWindow = 100,
    kMainGrid,
    kMainFileList,
    kMainSetGame,
    kMainAddGame,
    kMainDelGame,
    kMainCopyGame,
    kMainShiftPad,
    kMainSelectLabel,
    kMainCommentCaption,
    kMainCommentLabel,
    kMainListPanel,
    kMainCommandPanel,
    kMainFollowFront,

    kSettingsWindow = 200,
    kSettingsGrid,
    kSettingsTitle,
    kSettingsUpDown,
    kSettingsUpDownB,
    kSettingsSetType,
    kSettingsOk,
    kSettingsCancel,
    kSettingsMemo1,
    kSettingsClass,
    kSettingsPlayerLabel,
    kSettingsButtonLabel,
    kSettingsTitleCaption,
    kSettingsClassCaption,
    kSettingsSetTypeCaption,
    kSettingsPlayerCaption,
    kSettingsButtonCaption,
    kSettingsKeysCaption,
    kSettingsCommentCaption,

    kNameWindow = 300,
    kNameEdit,
    kNameOk,
    kNameCancel,
};

}  // namespace kelvaro::ui
