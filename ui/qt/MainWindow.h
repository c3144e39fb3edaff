#pragma once

// The main window: the game list, the game commands, the assignment grid and
// the comment. Every event goes to the part of MainWindowModel it concerns;
// the window then shows what the parts hold. The window and its controls keep
// their object names ("Form1", "FileList", "SetGame"...), by which tests and
// accessibility tools find them.

#include <QWidget>
#include <cstdint>

#include "game/MainWindowModel.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace kelvaro::ui {

class QtProgramWindows;
class TextGridView;

class MainWindow : public QWidget {
    Q_OBJECT

public:
    MainWindow(MainWindowModel& model, QtProgramWindows& desktop);

    // Shows what changed in the model since the last call; compares revision
    // counters only when nothing did.
    void Refresh();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    template <class Handler>
    void Handle(Handler&& handler);
    void ShowFileList();
    void ShowLabels();

    MainWindowModel& model_;
    QtProgramWindows& desktop_;

    TextGridView* grid_;
    QWidget* listPanel_;
    QListWidget* gameList_;
    QWidget* commandPanel_;
    QPushButton* editButton_;
    QPushButton* addButton_;
    QPushButton* deleteButton_;
    QPushButton* copyButton_;
    QCheckBox* shiftPadBox_;
    QLabel* commentCaption_;
    QLabel* commentLabel_;
    QLabel* switchKeyLabel_;

    bool shown_ = false;  // the revisions below have been shown once
    uint64_t labelsRevision_ = 0;
    uint64_t fileListRevision_ = 0;
};

}  // namespace kelvaro::ui
