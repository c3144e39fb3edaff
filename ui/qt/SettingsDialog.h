#pragma once

// The game settings dialog. Its controls edit the record in
// SettingsDialogModel live, so idle turns read even unconfirmed edits; keys
// pressed in the player columns of the key grid go to the model, all of them.
// The dialog and its controls keep their object names ("GameForm", "Title",
// "Cansel"...), by which tests and accessibility tools find them.

#include <QDialog>

#include "game/SettingsDialogModel.h"
#include "ui/qt/QtKeyToVirtualKey.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace kelvaro::ui {

class Cp932LineEdit;
class Cp932Memo;
class QtProgramWindows;
class TextGridView;
class Spinner;

class SettingsDialog : public QDialog {
    Q_OBJECT

public:
    SettingsDialog(SettingsDialogModel& model, QtProgramWindows& desktop, NativeKeyMap nativeKeys,
                   QWidget* parent);

    // Shows the record and runs the dialog; true when it ended with okButton_.
    bool RunModal();
    // Shows what changed in the key grid; compares a revision counter only
    // when nothing did.
    void Refresh();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    template <class Handler>
    void Handle(Handler&& handler);
    void ShowRecord();
    void ShowCounts();
    // A key event in the key grid; true when it must not reach the grid.
    bool GridKeyEvent(QKeyEvent& event);

    SettingsDialogModel& model_;
    QtProgramWindows& desktop_;
    const NativeKeyMap nativeKeys_;

    QLabel* titleCaption_;
    Cp932LineEdit* titleEdit_;
    QLabel* filterCaption_;
    Cp932LineEdit* filterEdit_;
    QLabel* switchKeyCaption_;
    QComboBox* switchKeyList_;
    QLabel* playerCaption_;
    QLabel* playerLabel_;
    Spinner* playerSpinner_;
    QLabel* buttonCaption_;
    QLabel* buttonLabel_;
    Spinner* buttonSpinner_;
    QPushButton* okButton_;
    QPushButton* cancelButton_;
    QLabel* keyCaption_;
    TextGridView* keyGrid_;
    QLabel* commentCaption_;
    Cp932Memo* commentEdit_;
};

}  // namespace kelvaro::ui
