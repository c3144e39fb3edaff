#pragma once

// The name dialog used when a game is copied: one name, OK or Cancel.

#include <QDialog>

#include "game/NameDialogModel.h"

class QPushButton;

namespace kelvaro::ui {

class Cp932LineEdit;
class QtDesktop;

class TTitleForm : public QDialog {
    Q_OBJECT

public:
    TTitleForm(NameDialogModel& model, QtDesktop& desktop, QWidget* parent);

    // Shows Edit1, centred on the desktop, and runs the dialog; true when it
    // ended with OK.
    bool RunModal();

private:
    NameDialogModel& model_;
    QtDesktop& desktop_;

    Cp932LineEdit* Edit1;
    QPushButton* Button1;
    QPushButton* Button2;
};

}  // namespace kelvaro::ui
