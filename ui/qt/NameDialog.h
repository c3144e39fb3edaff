#pragma once

// The name dialog used when a game is copied: one name, OK or Cancel, built
// from the name dialog's table. It keeps its object names ("TitleForm",
// "Edit1", "Button1", "Button2"), by which tests and accessibility tools find
// it.

#include <QDialog>

#include "game/NameDialogModel.h"
#include "ui/qt/QtControls.h"

namespace kelvaro::ui {

class QtProgramWindows;

class NameDialog : public QDialog {
    Q_OBJECT

public:
    NameDialog(NameDialogModel& model, QtProgramWindows& desktop, QWidget* parent);

    // Shows the name, centred on the desktop, and runs the dialog; true when it
    // ended with OK.
    bool RunModal();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    NameDialogModel& model_;
    QtProgramWindows& desktop_;
    QtControls controls_;
};

}  // namespace kelvaro::ui
