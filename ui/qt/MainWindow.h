#pragma once

// The main window: the game list, the game commands, the assignment grid and
// the comment, built from the main window's table. Every event goes to the
// part of MainWindowModel it concerns; the window then shows what the parts
// hold. The window and its controls keep their object names ("Form1",
// "FileList", "SetGame"...), by which tests and accessibility tools find them.

#include <QWidget>

#include "game/MainWindowModel.h"
#include "ui/common/WindowRefresh.h"
#include "ui/qt/QtControls.h"

namespace kelvaro::ui {

class QtProgramWindows;

class MainWindow : public QWidget {
    Q_OBJECT

public:
    MainWindow(MainWindowModel& model, QtProgramWindows& desktop);

    // Shows what changed in the model since the last call; compares revision
    // counters only when nothing did.
    void Refresh() { refresh_.Show(model_, controls_); }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    template <class Handler>
    void Handle(Handler&& handler);

    MainWindowModel& model_;
    QtProgramWindows& desktop_;
    QtControls controls_;
    MainWindowRefresh refresh_;
};

}  // namespace kelvaro::ui
