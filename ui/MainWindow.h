#pragma once

// The main window: the game list, the game commands, the assignment grid and
// the comment. Every event goes to MainWindowModel; the window then shows what
// the model's tables hold.

#include <QWidget>
#include <cstdint>

#include "game/MainWindowModel.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace kelvaro::ui {

class QtDesktop;
class TextGridView;

class TForm1 : public QWidget {
    Q_OBJECT

public:
    TForm1(MainWindowModel& model, QtDesktop& desktop);

    // Shows what changed in the model since the last call; compares revision
    // counters only when nothing did.
    void Refresh();
    // Saves the game and writes "config.dat", once however the program ends.
    void RunFormCloseOnce();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    template <class Handler>
    void Handle(Handler&& handler);
    void ShowFileList();
    void ShowLabels();

    MainWindowModel& model_;
    QtDesktop& desktop_;

    TextGridView* Grid;
    QWidget* Panel1;
    QListWidget* FileList;
    QWidget* Panel2;
    QPushButton* SetGame;
    QPushButton* AddGame;
    QPushButton* DelGame;
    QPushButton* CopyGame;
    QCheckBox* ShiftPad;
    QLabel* Label1;
    QLabel* CommentLabel;
    QLabel* SelectLabel;

    bool shown_ = false;  // the revisions below have been shown once
    uint64_t labelsRevision_ = 0;
    uint64_t fileListRevision_ = 0;
    bool formClosed_ = false;
};

}  // namespace kelvaro::ui
