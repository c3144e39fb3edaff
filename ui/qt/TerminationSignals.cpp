#include "ui/qt/TerminationSignals.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <system_error>

#include "ui/qt/SeldomDescriptors.h"

namespace kelvaro::ui {

namespace {

volatile sig_atomic_t writeEnd = -1;

void OnSignal(int) {
    const int savedErrno = errno;
    const char byte = 1;
    // A full pipe already holds a wake-up; nothing is lost by dropping this one.
    [[maybe_unused]] ssize_t written = write(writeEnd, &byte, 1);
    errno = savedErrno;
}

// The ways a user or the system asks the program to end: kill, Ctrl+C in the
// terminal, the terminal closing, and Ctrl+\ in the terminal.
constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP, SIGQUIT};

void SetHandler(int signal, void (*handler)(int)) {
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, nullptr);
}

}  // namespace

TerminationSignals::TerminationSignals(SeldomDescriptors& watch) : watch_(watch) {
    if (pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0) {
        throw std::system_error(errno, std::generic_category(), "signal pipe");
    }
    if (!watch_.Watch(pipe_[0], [this] { Drain(); })) {
        const int error = errno;
        close(pipe_[0]);
        close(pipe_[1]);
        throw std::system_error(error, std::generic_category(), "signal pipe");
    }
    writeEnd = pipe_[1];
    for (int signal : kSignals) SetHandler(signal, OnSignal);
}

TerminationSignals::~TerminationSignals() {
    for (int signal : kSignals) SetHandler(signal, SIG_DFL);
    writeEnd = -1;
    watch_.Forget(pipe_[0]);
    close(pipe_[0]);
    close(pipe_[1]);
}

void TerminationSignals::Drain() {
    char bytes[64];
    while (read(pipe_[0], bytes, sizeof bytes) > 0) {
    }
    emit Received();
}

}  // namespace kelvaro::ui
