#pragma once

// The name dialog used when a game is copied: one name, OK or Cancel. It
// keeps its object names ("TitleForm", "Edit1", "Button1", "Button2"), by
// which tests and accessibility tools find it.

#include <QDialog>

#include "game/NameDialogModel.h"

class QPushButton;

namespace kelvaro::ui {

class Cp932LineEdit;
class QtProgramWindows;

class NameDialog : public QDialog {
    Q_OBJECT

public:
    NameDialog(NameDialogModel& model, QtProgramWindows& desktop, QWidget* parent);

    // Shows the name, centred on the desktop, and runs the dialog; true when it
    // ended with OK.
    bool RunModal();

private:
    NameDialogModel& model_;
    QtProgramWindows& desktop_;

    Cp932LineEdit* nameEdit_;
    QPushButton* okButton_;
    QPushButton* cancelButton_;
};

}  // namespace kelvaro::ui
