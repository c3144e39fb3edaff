#pragma once

// This program's windows on the desktop: which of them is active, and the
// message boxes they own. Idle turns stop while a box is open, so the desktop
// says when the first box opens and the last one closes.

#include <QObject>
#include <QString>
#include <exception>
#include <string>

#include "game/ProgramWindows.h"

class QWidget;

namespace kelvaro::ui {

class QtDesktop : public QObject {
    Q_OBJECT

public:
    void SetWindows(QWidget* main, QWidget* settings, QWidget* name);

    WindowId ActiveWindow() const;
    // The window of that id; the main window for None.
    QWidget* Window(WindowId id) const;

    // A modal box without an icon. Its owner is made active again once it
    // closes (Qt leaves no window active then).
    MessageAnswer ShowMessage(QWidget* owner, const QString& text, const QString& caption,
                              MessageButtons buttons);
    // The same for the logic's boxes: CP932 texts, the owner by its id.
    MessageAnswer ShowMessage(WindowId owner, const std::string& text, const std::string& caption,
                              MessageButtons buttons);
    // The "Kelvaro" box for an exception that a handler or an idle turn let
    // through; `what` is UTF-8, or else CP932.
    void ShowException(const char* what);
    int BoxesOpen() const { return openBoxes_; }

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
    QWidget* main_ = nullptr;
    QWidget* settings_ = nullptr;
    QWidget* name_ = nullptr;
    int openBoxes_ = 0;
};

}  // namespace kelvaro::ui
