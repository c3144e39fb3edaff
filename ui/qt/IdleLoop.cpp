#include "ui/qt/IdleLoop.h"

#include <QCoreApplication>
#include <QEvent>
#include <QSocketNotifier>
#include <QTimerEvent>

#include "game/Program.h"
#include "platform/WakeUps.h"
#include "ui/qt/QtProgramWindows.h"
#include "ui/qt/SeldomDescriptors.h"
#include "ui/qt/WakeUpNotifier.h"

namespace kelvaro::ui {
namespace {

constexpr int kPollMs = 1;

// Events that come often and change nothing a turn reads: painting, and the
// pointer moving over the windows without a button.
bool ChangesNothingATurnReads(QEvent::Type type) {
    switch (type) {
        case QEvent::Paint:
        case QEvent::UpdateRequest:
        case QEvent::UpdateLater:
        case QEvent::MouseMove:
        case QEvent::HoverMove:
        case QEvent::HoverEnter:
        case QEvent::HoverLeave:
        case QEvent::Enter:
        case QEvent::Leave:
        case QEvent::Expose:
        case QEvent::PolishRequest:
        case QEvent::Polish:
        case QEvent::ChildAdded:
        case QEvent::ChildPolished:
        case QEvent::ChildRemoved:
        case QEvent::DeferredDelete:
        case QEvent::SockAct:
            return true;
        default:
            return false;
    }
}

}  // namespace

IdleLoop::IdleLoop(Program& program, QtProgramWindows& windows, WakeUps* wakeUps,
                   SeldomDescriptors& seldom, std::function<void()> afterTurn)
    : program_(program),
      windows_(windows),
      wakeUps_(wakeUps),
      seldom_(seldom),
      afterTurn_(std::move(afterTurn)) {
    soon_.setSingleShot(true);
    soon_.setInterval(0);
    poll_.setInterval(kPollMs);
    poll_.setTimerType(Qt::PreciseTimer);
    connect(&soon_, &QTimer::timeout, this, &IdleLoop::Turn);
    connect(&poll_, &QTimer::timeout, this, &IdleLoop::Turn);
    connect(&windows_, &QtProgramWindows::MessageBoxOpened, this, &IdleLoop::Pause);
    connect(&windows_, &QtProgramWindows::MessageBoxClosed, this, &IdleLoop::Resume);
}

IdleLoop::~IdleLoop() {
    if (started_) QCoreApplication::instance()->removeEventFilter(this);
    for (int fd : seldomFds_) seldom_.Forget(fd);
}

void IdleLoop::Start() {
    if (started_) return;
    started_ = true;
    QCoreApplication::instance()->installEventFilter(this);
    FollowDescriptors();
    RequestTurn();
    UpdatePolling();
}

void IdleLoop::Pause() {
    ++pauses_;
    soon_.stop();
    // No turn drains it while paused: heard again, it wakes the loop.
    WatchMutedAgain();
    UpdatePolling();
}

void IdleLoop::Resume() {
    if (pauses_ > 0) --pauses_;
    // Pads, keys and windows went unread while the box was open.
    RequestTurn();
    UpdatePolling();
}

void IdleLoop::RequestTurn() {
    if (Running() && !soon_.isActive()) soon_.start();
}

void IdleLoop::UpdatePolling() {
    const bool poll = Running() && (wakeUps_ == nullptr || wakeUps_->NeedsPolling());
    if (poll && !poll_.isActive()) poll_.start();
    if (!poll && poll_.isActive()) poll_.stop();
}

void IdleLoop::Turn() { RunTurn(-1); }

void IdleLoop::RunTurn(int drained) {
    if (!Running()) return;
    // The done flag only ever asked to wait for the next event or not; what
    // runs a turn now is the wake-ups.
    bool done = false;
    windows_.Run([&] { program_.Turn(done); });
    windows_.Run(afterTurn_);
    if (wakeUps_ != nullptr) {
        // What arrived there, unwatched or not yet dispatched, is taken in
        // after the turn, whose keys go out first; a change in it runs the
        // next turn at once.
        bool changes = wakeUps_->AfterTurn();
        const int muted = wakeUps_->MutedDescriptor();
        if (muted >= 0 && muted != drained && MutedDue(muted))
            changes = wakeUps_->Drain(muted) || changes;
        if (changes) RequestTurn();
        FollowDescriptors();
        FollowMuted();
    }
    UpdatePolling();
}

bool IdleLoop::MutedDue(int fd) const {
    // Watched, after every turn but the one whose keys just muted it, after
    // which nothing comes there. Unwatched, while keys keep going out, the
    // backend catches up on its own and tells after a turn.
    return fd != unwatchedMuted_ && !wakeUps_->Muted();
}

void IdleLoop::FollowMuted() {
    const int fd = wakeUps_->MutedDescriptor();
    if (fd < 0 || !wakeUps_->Muted()) {
        if (WatchMutedAgain()) RequestTurn();
        return;
    }
    const auto now = std::chrono::steady_clock::now();
    if (fd != unwatchedMuted_) {
        if (WatchMutedAgain()) RequestTurn();
        QSocketNotifier* notifier = NotifierOf(fd);
        if (notifier == nullptr) return;
        notifier->setEnabled(false);
        unwatchedMuted_ = fd;
    } else if (now - mutedWaitStarted_ < wakeUps_->MutedWait() / 2) {
        // Restarting the timer costs more than the rest of a press: it
        // ends half to one whole wait after the last keys sent.
        return;
    }
    // Counted from the last keys sent: while pads keep sending, the wait
    // never ends, and the backend catches up.
    mutedWaitStarted_ = now;
    mutedWait_.start(static_cast<int>(wakeUps_->MutedWait().count()), Qt::PreciseTimer, this);
}

void IdleLoop::timerEvent(QTimerEvent* event) {
    if (event->timerId() != mutedWait_.timerId()) return QObject::timerEvent(event);
    mutedWait_.stop();
    MutedWaitEnded();
}

void IdleLoop::MutedWaitEnded() {
    if (unwatchedMuted_ < 0) return;
    // No keys sent for a whole wait: what went unheard meanwhile is taken in
    // by this wake-up, and the descriptor is heard again.
    const int fd = unwatchedMuted_;
    const bool changes = WatchMutedAgain();
    FollowDescriptors();
    if (changes && Running()) RunTurn(fd);
}

bool IdleLoop::WatchMutedAgain() {
    if (unwatchedMuted_ < 0) return false;
    mutedWait_.stop();
    const int fd = unwatchedMuted_;
    unwatchedMuted_ = -1;
    if (QSocketNotifier* notifier = NotifierOf(fd)) notifier->setEnabled(true);
    // Muted until drained: the drain takes in what went unheard, and what
    // comes after it wakes the loop.
    return wakeUps_->Drain(fd);
}

QSocketNotifier* IdleLoop::NotifierOf(int fd) {
    for (const std::unique_ptr<QSocketNotifier>& notifier : notifiers_)
        if (notifier->socket() == fd) return notifier.get();
    return nullptr;
}

void IdleLoop::Woken(int fd) {
    // Drained whether or not a turn may run, so a report wakes the loop once.
    const bool changes = wakeUps_->Drain(fd);
    FollowDescriptors();
    if (!changes || !Running()) return;
    // At once rather than on the next pass of Qt's loop: a press reaches
    // the game sooner, and the pass it saves is most of a wake-up's cost.
    soon_.stop();
    RunTurn(fd);
}

void IdleLoop::FollowDescriptors() {
    if (wakeUps_ == nullptr || (descriptorsFollowed_ && wakeUps_->Version() == descriptorsVersion_))
        return;
    descriptorsFollowed_ = true;
    descriptorsVersion_ = wakeUps_->Version();
    // A notifier may be the one whose signal runs this: it goes once that
    // returns.
    for (std::unique_ptr<QSocketNotifier>& old : notifiers_) {
        old->setEnabled(false);
        old.release()->deleteLater();
    }
    notifiers_.clear();
    for (int fd : seldomFds_) seldom_.Forget(fd);
    seldomFds_.clear();
    for (int fd : wakeUps_->Descriptors()) {
        // Refused there, it gets a notifier of its own like the others.
        if (fd != wakeUps_->MutedDescriptor() && wakeUps_->Seldom(fd) &&
            seldom_.Watch(fd, [this, fd] { Woken(fd); })) {
            seldomFds_.push_back(fd);
            continue;
        }
        auto notifier = std::make_unique<WakeUpNotifier>(
            fd, [this](int woken) { Woken(woken); }, this);
        notifier->setEnabled(fd != unwatchedMuted_);
        notifiers_.push_back(std::move(notifier));
    }
    // Gone with its source: nothing left to drain.
    if (unwatchedMuted_ >= 0 && NotifierOf(unwatchedMuted_) == nullptr) {
        mutedWait_.stop();
        unwatchedMuted_ = -1;
    }
}

bool IdleLoop::eventFilter(QObject* watched, QEvent* event) {
    const bool own =
        watched == this || watched == &soon_ || watched == &poll_ || watched->parent() == this;
    if (!own && !ChangesNothingATurnReads(event->type())) RequestTurn();
    return QObject::eventFilter(watched, event);
}

}  // namespace kelvaro::ui
