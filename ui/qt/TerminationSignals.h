#pragma once

// SIGTERM, SIGINT, SIGHUP and SIGQUIT as one Qt signal. The POSIX handler
// only writes a byte to a pipe; the event loop reads it and emits Received, so
// the program closes the normal way, from the event loop. One instance at a
// time.

#include <QObject>

class QSocketNotifier;

namespace kelvaro::ui {

class TerminationSignals : public QObject {
    Q_OBJECT

public:
    TerminationSignals();
    ~TerminationSignals() override;
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

signals:
    void Received();

private:
    void Drain();

    int pipe_[2] = {-1, -1};
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace kelvaro::ui
