#pragma once

// SIGTERM, SIGINT, SIGHUP and SIGQUIT as one Qt signal. The POSIX handler
// only writes a byte to a pipe; the event loop reads it and emits Received, so
// the program closes the normal way, from the event loop. One instance at a
// time.

#include <QObject>

namespace kelvaro::ui {

class SeldomDescriptors;

class TerminationSignals : public QObject {
    Q_OBJECT

public:
    // The pipe is watched through `watch`, which outlives this.
    explicit TerminationSignals(SeldomDescriptors& watch);
    ~TerminationSignals() override;
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

signals:
    void Received();

private:
    void Drain();

    SeldomDescriptors& watch_;
    int pipe_[2] = {-1, -1};
};

}  // namespace kelvaro::ui
