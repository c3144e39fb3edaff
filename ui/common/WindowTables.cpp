/*
 * Lays out the main window, the settings dialog and the name dialog as constant tables, one row
 * per control, and wraps each in a WindowSpec with the window's name, size and caption. The rows
 * hold functions for their texts rather than strings, so the tables can be constexpr while the
 * conversion to CP932 waits until a function is called. Positions inside a panel count from the
 * panel's corner, and a panel's row stands before the rows that name it as parent.
 */
#include "ui/common/WindowTables.h"

#include "game/GameLimits.h"
#include "game/Texts.h"
#include "ui/common/WindowTexts.h"

namespace kelvaro::ui {

namespace {

using enum ControlKind;

// Gives the list as a span, the return type the drop-down's row takes. The span owns nothing, so
// the strings must outlive it.
std::span<const std::string> SwitchKeyTypes() { return kTextSwitchKeyTypes(); }

// The panels and the grid meet the window's edges: 153 + 720 = 873 across and 49 + 606 = 655 down,
// the size given in MainWindowTable, so these change together. The list at 8, 8 in its panel lies
// at 8, 57 in the window.
constexpr ControlSpec kMainControls[] = {
    {kMainGrid, "Grid", Grid, {153, 49, 720, 456}},
    {kMainListPanel, "Panel1", Panel, {0, 49, 153, 606}},
    {kMainFileList, "FileList", List, {8, 8, 129, 589}, nullptr, kMainListPanel},
    {kMainCommandPanel, "Panel2", Panel, {0, 0, 873, 49}},
    {kMainSetGame, "SetGame", Button, {32, 16, 75, 25}, kTextSetGame, kMainCommandPanel},
    {kMainAddGame, "AddGame", Button, {128, 16, 75, 25}, kTextAddGame, kMainCommandPanel},
    {kMainDelGame, "DelGame", Button, {320, 16, 75, 25}, kTextDelGame, kMainCommandPanel},
    {kMainCopyGame, "CopyGame", Button, {224, 16, 75, 25}, kTextCopyGame, kMainCommandPanel},
    {kMainShiftPad, "ShiftPad", CheckBox, {664, 24, 193, 17}, kTextShiftPad, kMainCommandPanel},
    // Above ShiftPad, its right edge in line.
    {kMainFollowFront,
     "FollowFront",
     CheckBox,
     {648, 4, 209, 17},
     kTextFollowFront,
     kMainCommandPanel},
    {kMainSelectLabel, "SelectLabel", Label, {424, 24}, nullptr, kMainCommandPanel},
    {kMainCommentCaption, "Label1", Label, {168, 520}, kTextComment},
    {kMainCommentLabel, "CommentLabel", Label, {184, 544}},
};

// Each spinner carries the smallest and largest count it allows, and its count label ends 10 to
// its left: 198 + 24 = 222 against 232, and 270 + 24 = 294 against 304.
constexpr ControlSpec kSettingsControls[] = {
    // Enter in the key grid is a key to put in, or ends typing a button name.
    {kSettingsGrid,
     "Grid",
     Grid,
     {32, 136, 409, 321},
     nullptr,
     kNoControl,
     {},
     nullptr,
     EnterKey::Kept},
    {kSettingsTitle, "Title", LineEdit, {32, 32, 137, 20}},
    {kSettingsUpDown,
     "UpDown",
     Spinner,
     {232, 80, 16, 24},
     nullptr,
     kNoControl,
     {kMinPlayerCount, kMaxPlayerCount}},
    {kSettingsUpDownB,
     "UpDownB",
     Spinner,
     {304, 80, 16, 24},
     nullptr,
     kNoControl,
     {kMinButtonCount, kMaxButtonCount}},
    {kSettingsSetType,
     "SetType",
     DropDown,
     {32, 80, 129, 20},
     nullptr,
     kNoControl,
     {},
     SwitchKeyTypes},
    {kSettingsOk, "OK", Button, {376, 48, 75, 25}, kTextOkButton},
    {kSettingsCancel, "Cansel", Button, {376, 88, 75, 25}, kTextCancelButton},
    {kSettingsMemo1, "Memo1", Memo, {32, 488, 409, 137}},
    {kSettingsClass, "Class", LineEdit, {184, 32, 145, 20}},
    {kSettingsTitleCaption, "Label1", Label, {8, 16}, kTextGameTitle},
    {kSettingsClassCaption, "Label7", Label, {168, 16}, kTextWindowTitle},
    {kSettingsSetTypeCaption, "Label5", Label, {8, 64}, kTextSwitchKey},
    {kSettingsPlayerCaption, "Label2", Label, {168, 64}, kTextPlayerCount},
    {kSettingsPlayerLabel, "PlayerLabel", CountLabel, {198, 88, 24, 12}},
    {kSettingsButtonCaption, "Label3", Label, {256, 64}, kTextButtonCount},
    {kSettingsButtonLabel, "ButtonLabel", CountLabel, {270, 88, 24, 12}},
    {kSettingsKeysCaption, "Label6", Label, {8, 120}, kTextKeySettings},
    {kSettingsCommentCaption, "Label4", Label, {8, 472}, kTextComment},
};

// The row of controls has to fit the 328 by 48 of NameDialogTable: the last button ends at 248 +
// 75 = 323.
constexpr ControlSpec kNameControls[] = {
    {kNameEdit, "Edit1", LineEdit, {8, 14, 153, 20}},
    {kNameOk, "Button1", Button, {168, 12, 75, 25}, kTextOkButton},
    {kNameCancel, "Button2", Button, {248, 12, 75, 25}, kTextCancelButton},
};

}  // namespace

const WindowSpec& MainWindowTable() {
    // Static, so the reference handed out outlives the call.
    static constexpr WindowSpec kMain{kMainWindow,      "Form1",       873,         655,
                                      kTextMainCaption, kMainControls, kMainSetGame};
    return kMain;
}

const WindowSpec& SettingsDialogTable() {
    // The caption names the game: the refresh shows it.
    static constexpr WindowSpec kSettings{
        kSettingsWindow, "GameForm",        461,         637,
        nullptr,         kSettingsControls, kSettingsOk, kSettingsCancel};
    return kSettings;
}

const WindowSpec& NameDialogTable() {
    static constexpr WindowSpec kName{kNameWindow,      "TitleForm",   328,     48,
                                      kTextNameCaption, kNameControls, kNameOk, kNameCancel};
    return kName;
}

}  // namespace kelvaro::ui
