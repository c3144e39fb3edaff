#pragma once

// The game settings dialog. Its controls edit the record in
// SettingsDialogModel live, so idle turns read even unconfirmed edits; keys
// pressed in the player columns of the key grid go to the model, all of them.

#include <QDialog>

#include "game/SettingsDialogModel.h"
#include "ui/QtKeyToVirtualKey.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace kelvaro::ui {

class Cp932LineEdit;
class Cp932Memo;
class QtDesktop;
class TextGridView;
class Spinner;

class TGameForm : public QDialog {
    Q_OBJECT

public:
    TGameForm(SettingsDialogModel& model, QtDesktop& desktop, NativeKeyMap nativeKeys,
              QWidget* parent);

    // Shows the record and runs the dialog; true when it ended with OK.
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
    QtDesktop& desktop_;
    const NativeKeyMap nativeKeys_;

    QLabel* Label1;
    Cp932LineEdit* Title;
    QLabel* Label7;
    Cp932LineEdit* Class;
    QLabel* Label5;
    QComboBox* SetType;
    QLabel* Label2;
    QLabel* PlayerLabel;
    Spinner* UpDown;
    QLabel* Label3;
    QLabel* ButtonLabel;
    Spinner* UpDownB;
    QPushButton* OK;
    QPushButton* Cansel;
    QLabel* Label6;
    TextGridView* Grid;
    QLabel* Label4;
    Cp932Memo* Memo1;
};

}  // namespace kelvaro::ui
