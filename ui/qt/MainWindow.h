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

class QtDesktop;

class MainWindow : public QWidget {
    Q_OBJECT

public:
    MainWindow(MainWindowModel& model, QtDesktop& desktop);

    // Shows what changed in the model since the last call; compares revision
    // counters only when nothing did.
    void Refresh() { refresh_.Show(model_, controls_); }
    // Saves the game and writes "config.dat", once however the program ends.
    void RunCloseOnce();
    bool CloseRan() const { return formClosed_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    template <class Handler>
    void Handle(Handler&& handler);

    MainWindowModel& model_;
    QtDesktop& desktop_;
    QtControls controls_;
    MainWindowRefresh refresh_;
    bool formClosed_ = false;
};

}  // namespace kelvaro::ui
