#pragma once

// The game settings dialog, built from the settings dialog's table. Its
// controls edit the record in SettingsDialogModel live, so idle turns read
// even unconfirmed edits; keys pressed in the player columns of the key grid
// go to the model, all of them. The dialog and its controls keep their object
// names ("GameForm", "Title", "Cansel"...), by which tests and accessibility
// tools find them.

#include <QDialog>

#include "game/SettingsDialogModel.h"
#include "ui/qt/QtControls.h"
#include "ui/qt/QtKeyToVirtualKey.h"

namespace kelvaro::ui {

class QtProgramWindows;
class TextGridView;

class SettingsDialog : public QDialog {
    Q_OBJECT

public:
    SettingsDialog(SettingsDialogModel& model, QtProgramWindows& desktop, NativeKeyMap nativeKeys,
                   QWidget* parent);

    // Shows the record and runs the dialog; true when it ended with OK.
    bool RunModal();
    // Shows what changed in the key grid; compares a revision counter only
    // when nothing did. Hidden, nothing: opening the dialog shows the grid.
    void Refresh() {
        if (isVisible()) controls_.ShowCells(kSettingsGrid);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    template <class Handler>
    void Handle(Handler&& handler);
    void Click(ControlId button);
    // A key event in the key grid; true when it must not reach the grid.
    bool GridKeyEvent(QKeyEvent& event);

    SettingsDialogModel& model_;
    QtProgramWindows& desktop_;
    const NativeKeyMap nativeKeys_;
    QtControls controls_;
    TextGridView& keyGrid_;
};

}  // namespace kelvaro::ui
