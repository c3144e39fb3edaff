#pragma once

// Idle turns on Qt, each the program's same whole turn as ever; only when they
// run is chosen here. A turn
// runs as soon as anything it reads may have changed, and the loop sleeps
// otherwise: when a wake-up descriptor reports (a pad, a key, the window in
// front), after an event of the program's own windows, and every millisecond
// while some source has no wake-up (without wake-ups at all, always). The
// descriptor that the program's keys mute is drained after a turn. After a
// turn that sends keys it is neither watched nor drained until a wait passes
// without keys sent (half to one whole wait after the last), or a turn sends
// none, and is drained then: meanwhile the backend catches up on its own, and
// a press pays for no catching up. Turns go on inside the
// dialogs' modal loops and stop while one of the program's message boxes is
// open; one runs when the last box closes.

#include <QBasicTimer>
#include <QObject>
#include <QTimer>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QSocketNotifier;

namespace kelvaro {
class Program;
class WakeUps;
}  // namespace kelvaro

namespace kelvaro::ui {

class QtProgramWindows;
class SeldomDescriptors;

class IdleLoop : public QObject {
    Q_OBJECT

public:
    // `afterTurn` shows what the turn changed. `wakeUps` nullptr: every
    // source is polled. The descriptors that seldom report are watched
    // through `seldom`.
    IdleLoop(Program& program, QtProgramWindows& windows, WakeUps* wakeUps,
             SeldomDescriptors& seldom, std::function<void()> afterTurn);
    ~IdleLoop() override;

    void Start();

    void Pause();
    void Resume();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    bool Running() const { return started_ && pauses_ == 0; }
    void RequestTurn();
    void Turn();
    // `drained`: the descriptor just drained by the wake-up that runs it, or -1.
    void RunTurn(int drained);
    void Woken(int fd);
    void FollowDescriptors();
    void UpdatePolling();
    bool MutedDue(int fd) const;
    void FollowMuted();
    void MutedWaitEnded();
    // Drains it as it is watched again; true when that changed something.
    bool WatchMutedAgain();
    QSocketNotifier* NotifierOf(int fd);

    Program& program_;
    QtProgramWindows& windows_;
    WakeUps* wakeUps_;
    SeldomDescriptors& seldom_;
    std::function<void()> afterTurn_;
    // One turn for everything that arrived since the last one.
    QTimer soon_;
    QTimer poll_;
    // Restarted while keys keep going out: a QTimer's restart costs a quarter
    // more, in QObject's own count of its timers.
    QBasicTimer mutedWait_;
    // The muted descriptor while it is left unwatched.
    int unwatchedMuted_ = -1;
    std::chrono::steady_clock::time_point mutedWaitStarted_;
    std::vector<std::unique_ptr<QSocketNotifier>> notifiers_;
    std::vector<int> seldomFds_;
    uint32_t descriptorsVersion_ = 0;
    bool descriptorsFollowed_ = false;
    bool started_ = false;
    int pauses_ = 0;
};

}  // namespace kelvaro::ui
