#include "ui/IdleLoop.h"

#include <QCoreApplication>

#include "game/MainWindowModel.h"
#include "ui/QtDesktop.h"

namespace kelvaro::ui {

IdleLoop::IdleLoop(MainWindowModel& model, QtDesktop& desktop, std::function<void()> afterTurn)
    : model_(model), desktop_(desktop), afterTurn_(std::move(afterTurn)) {
    timer_.setInterval(0);
    connect(&timer_, &QTimer::timeout, this, &IdleLoop::Turn);
    connect(&desktop_, &QtDesktop::MessageBoxOpened, this, &IdleLoop::Pause);
    connect(&desktop_, &QtDesktop::MessageBoxClosed, this, &IdleLoop::Resume);
}

void IdleLoop::Start() {
    started_ = true;
    UpdateTimer();
}

void IdleLoop::Pause() {
    ++pauses_;
    UpdateTimer();
}

void IdleLoop::Resume() {
    if (pauses_ > 0) --pauses_;
    UpdateTimer();
}

void IdleLoop::UpdateTimer() {
    const bool run = started_ && !waitingForEvent_ && pauses_ == 0;
    if (run && !timer_.isActive()) timer_.start();
    if (!run && timer_.isActive()) timer_.stop();
}

void IdleLoop::Turn() {
    bool done = false;
    desktop_.Run([&] {
        if (startupDone_) {
            model_.PollIdle(done);
        } else {
            // Counted as run even if it throws: loading the game list again on
            // every turn would only repeat the same error box.
            startupDone_ = true;
            model_.StartupIdle(done);
        }
    });
    desktop_.Run(afterTurn_);
    if (done && !waitingForEvent_) {
        waitingForEvent_ = true;
        QCoreApplication::instance()->installEventFilter(this);
        UpdateTimer();
    }
}

bool IdleLoop::eventFilter(QObject* watched, QEvent* event) {
    if (waitingForEvent_) {
        waitingForEvent_ = false;
        QCoreApplication::instance()->removeEventFilter(this);
        UpdateTimer();
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace kelvaro::ui
