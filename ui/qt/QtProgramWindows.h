#pragma once

// The program's windows as the logic sees them on Qt: which one is active,
// the message boxes they own (no icon) and the two dialogs, each run in its
// own modal loop, inside which idle turns go on. Idle turns stop while a box
// is open, so this says when the first box opens and the last one closes.

#include <QObject>
#include <QString>
#include <exception>
#include <functional>
#include <string>

#include "game/ProgramWindows.h"

class QWidget;

namespace kelvaro::ui {

class QtProgramWindows : public QObject, public ProgramWindows {
    Q_OBJECT

public:
    // Runs a dialog until it ends; true when it ended with OK.
    using DialogRun = std::function<bool()>;

    void SetWindows(QWidget* main, QWidget* settings, QWidget* name);
    void SetDialogs(DialogRun settings, DialogRun name);

    WindowId ActiveWindow() override;
    bool ShowSettingsDialog() override;
    bool ShowNameDialog() override;
    // The window of that id; the main window for None.
    QWidget* Window(WindowId id) const;

    // A modal box without an icon. Its owner is made active again once it
    // closes (Qt leaves no window active then).
    MessageAnswer ShowMessage(QWidget* owner, const QString& text, const QString& caption,
                              MessageButtons buttons);
    // The same for the logic's boxes: CP932 texts, the owner by its id.
    MessageAnswer ShowMessage(WindowId owner, const std::string& text, const std::string& caption,
                              MessageButtons buttons) override;
    // The "Kelvaro" box for an exception that a handler or an idle turn let
    // through; `what` is UTF-8, or else CP932.
    void ShowException(const char* what);
    int BoxesOpen() const { return openBoxes_; }
    int DialogsOpen() const { return openDialogs_; }

    // Runs an event handler; an exception it throws is shown and the program
    // goes on with the next event.
    template <class Handler>
    void Run(Handler&& handler) {
        try {
            handler();
        } catch (const std::exception& e) {
            ShowException(e.what());
        } catch (...) {
            ShowException(nullptr);
        }
    }

signals:
    void MessageBoxOpened();
    void MessageBoxClosed();

private:
    bool RunDialog(const DialogRun& run);

    QWidget* main_ = nullptr;
    QWidget* settings_ = nullptr;
    QWidget* name_ = nullptr;
    DialogRun runSettings_;
    DialogRun runName_;
    int openBoxes_ = 0;
    int openDialogs_ = 0;
};

}  // namespace kelvaro::ui
