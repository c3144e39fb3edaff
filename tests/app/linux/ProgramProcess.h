#pragma once

// The built program run as its own process, the way a user starts it: in a
// given folder, on a given X server, optionally as an ordinary user. For what
// only shows from outside: signals, a second instance, the X server dying,
// permissions that root would pass.

#include <sys/types.h>

#include <optional>
#include <string>

struct _XDisplay;

namespace kelvaro::testing {

using XWindowId = unsigned long;

// Another X client that finds the program's windows by process id and title.
class WindowFinder {
public:
    explicit WindowFinder(const std::string& display);
    ~WindowFinder();
    WindowFinder(const WindowFinder&) = delete;
    WindowFinder& operator=(const WindowFinder&) = delete;

    bool Ok() const { return display_ != nullptr; }
    // A mapped top-level window of the process whose title (UTF-8) is
    // `title`; 0 when there is none.
    XWindowId Find(pid_t pid, const std::string& title);
    // The same, waiting up to timeoutMs for it to appear.
    XWindowId WaitFor(pid_t pid, const std::string& title, int timeoutMs = 10000);
    // What a window manager sends when the user clicks the close box.
    void Close(XWindowId window);

private:
    _XDisplay* display_ = nullptr;
};

class ProgramProcess {
public:
    // Starts the program in `folder` on the X server `display`; as the
    // ordinary user of Unprivileged.h when `unprivileged`.
    ProgramProcess(const std::string& folder, const std::string& display,
                   bool unprivileged = false);
    // Kills the program if it still runs.
    ~ProgramProcess();
    ProgramProcess(const ProgramProcess&) = delete;
    ProgramProcess& operator=(const ProgramProcess&) = delete;

    pid_t Pid() const { return pid_; }
    void Signal(int signal);
    // The exit status once the program has ended, or nothing after timeoutMs.
    std::optional<int> WaitForExit(int timeoutMs = 10000);
    // The most resident memory the program held in its life, in KiB; known
    // once WaitForExit has seen it end.
    long PeakKiB() const { return peakKiB_; }
    // What the program wrote to stdout and stderr.
    std::string Output() const;

private:
    pid_t pid_ = -1;
    long peakKiB_ = 0;
    std::string log_;
};

// Tells when the program has read a file: once it has read its game, the
// first idle turn is done.
class ReadWatch {
public:
    // Watches the files in `folder`; set up before the program starts.
    explicit ReadWatch(const std::string& folder);
    ~ReadWatch();
    ReadWatch(const ReadWatch&) = delete;
    ReadWatch& operator=(const ReadWatch&) = delete;

    // True once a file of that name (UTF-8) was opened for reading and
    // closed; false when that did not happen within timeoutMs.
    bool WaitFor(const std::string& name, int timeoutMs = 10000);

private:
    int fd_ = -1;
};

// A private X server that a test may kill.
class PrivateXServer {
public:
    PrivateXServer();
    ~PrivateXServer();
    PrivateXServer(const PrivateXServer&) = delete;
    PrivateXServer& operator=(const PrivateXServer&) = delete;

    bool Ok() const { return pid_ > 0; }
    const std::string& Display() const { return display_; }
    void Kill();

private:
    pid_t pid_ = -1;
    std::string display_;
};

}  // namespace kelvaro::testing
