#pragma once

// Idle turns on Qt. The first turn runs StartupIdle, every later one PollIdle.
// A zero-interval timer runs a turn on every pass of the event loop, after
// the events that were waiting, so turns go on back to back, inside the
// dialogs' modal loops as well. A turn that sets done waits for the next
// event. Turns stop while one of the program's message boxes is open.

#include <QObject>
#include <QTimer>
#include <functional>

namespace kelvaro {
class MainWindowModel;
}

namespace kelvaro::ui {

class QtDesktop;

class IdleLoop : public QObject {
    Q_OBJECT

public:
    // `afterTurn` shows what the turn changed.
    IdleLoop(MainWindowModel& model, QtDesktop& desktop, std::function<void()> afterTurn);

    void Start();
    bool StartupDone() const { return startupDone_; }

    void Pause();
    void Resume();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Turn();
    void UpdateTimer();

    MainWindowModel& model_;
    QtDesktop& desktop_;
    std::function<void()> afterTurn_;
    QTimer timer_;
    bool started_ = false;
    bool startupDone_ = false;
    bool waitingForEvent_ = false;
    int pauses_ = 0;
};

}  // namespace kelvaro::ui
