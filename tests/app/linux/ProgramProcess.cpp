/*
 * Runs the built program as a child process and observes it from outside: its output through a
 * temporary log, its windows through a separate X connection, its file reads through inotify. Each
 * timed wait is a condition handed to PollUntil. In both process classes a pid_ above zero means a
 * child not yet reaped; WaitForExit and Kill set it back to -1 after reaping, so a later signal
 * can't reach an unrelated process that got the same id.
 */
#include "app/linux/ProgramProcess.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/Unprivileged.h"

namespace kelvaro::testing {

namespace {

constexpr auto kPollInterval = std::chrono::milliseconds(20);

// The condition is tried before the deadline is looked at, so even a timeout of 0 tests it once.
// The steady clock keeps the wait unaffected by changes to the system time.
template <class Done>
bool PollUntil(int timeoutMs, Done done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(kPollInterval);
    }
    return true;
}

// A property of 32-bit items; empty when the window has none.
std::optional<unsigned long> CardinalProperty(Display* display, Window window, Atom property) {
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    std::optional<unsigned long> value;
    // Length 1 asks for a single 32-bit item. Xlib returns format 32 data as an array of longs,
    // also where a long has 64 bits, hence the cast below.
    if (XGetWindowProperty(display, window, property, 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &after, &data) == Success &&
        data != nullptr && format == 32 && count == 1)
        value = *reinterpret_cast<unsigned long*>(data);
    if (data != nullptr) XFree(data);
    return value;
}

std::string Utf8Property(Display* display, Window window, Atom property, Atom type) {
    Atom actualType;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    std::string value;
    // The length counts 32-bit units, so 1024 of them read at most 4096 bytes of title.
    if (XGetWindowProperty(display, window, property, 0, 1024, False, type, &actualType, &format,
                           &count, &after, &data) == Success &&
        data != nullptr && format == 8)
        value.assign(reinterpret_cast<char*>(data), count);
    if (data != nullptr) XFree(data);
    return value;
}

}  // namespace

WindowFinder::WindowFinder(const std::string& display) : display_(XOpenDisplay(display.c_str())) {}

WindowFinder::~WindowFinder() {
    if (display_ != nullptr) XCloseDisplay(display_);
}

XWindowId WindowFinder::Find(pid_t pid, const std::string& title) {
    if (display_ == nullptr) return 0;
    const Atom pidAtom = XInternAtom(display_, "_NET_WM_PID", False);
    const Atom nameAtom = XInternAtom(display_, "_NET_WM_NAME", False);
    const Atom utf8Atom = XInternAtom(display_, "UTF8_STRING", False);
    Window root, parent, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count))
        return 0;
    XWindowId found = 0;
    // The tests run from cheap to costly and stop at the first that fails. A window without a
    // process id yields an empty optional, which equals no pid, so it is passed over.
    for (unsigned i = 0; i < count && found == 0; ++i) {
        XWindowAttributes attributes;
        if (XGetWindowAttributes(display_, children[i], &attributes) &&
            attributes.map_state == IsViewable &&
            CardinalProperty(display_, children[i], pidAtom) == static_cast<unsigned long>(pid) &&
            Utf8Property(display_, children[i], nameAtom, utf8Atom) == title)
            found = children[i];
    }
    if (children != nullptr) XFree(children);
    return found;
}

XWindowId WindowFinder::WaitFor(pid_t pid, const std::string& title, int timeoutMs) {
    XWindowId found = 0;
    PollUntil(timeoutMs, [&] { return (found = Find(pid, title)) != 0; });
    return found;
}

void WindowFinder::Close(XWindowId window) {
    XEvent event = {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display_, window, False, NoEventMask, &event);
    // Nothing here waits for a reply, so without the flush the event could stay in Xlib's output
    // buffer.
    XFlush(display_);
}

ProgramProcess::ProgramProcess(const std::string& folder, const std::string& display,
                               bool unprivileged) {
    char logName[] = "/tmp/kelvaro-program-XXXXXX";
    const int logFd = mkstemp(logName);
    if (logFd < 0) return;
    log_ = logName;
    pid_ = fork();
    // A failed fork also comes this way: pid_ is then -1, and Signal and the destructor leave it
    // alone.
    if (pid_ != 0) {
        close(logFd);
        return;
    }
    // The child: its output to the log, then the program.
    dup2(logFd, STDOUT_FILENO);
    dup2(logFd, STDERR_FILENO);
    // The log is already open and the folder entered before the rights are dropped, so neither
    // depends on what the ordinary user may access. _exit ends the child without running the test
    // process's exit handlers or flushing its copied stdio buffers; 126 and 127 tell a failed
    // setup from a failed exec.
    if (chdir(folder.c_str()) != 0) _exit(126);
    if (unprivileged && !DropToUnprivileged()) _exit(126);
    setenv("DISPLAY", display.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    execl(KELVARO_PROGRAM, KELVARO_PROGRAM, static_cast<char*>(nullptr));
    _exit(127);
}

ProgramProcess::~ProgramProcess() {
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    if (!log_.empty()) unlink(log_.c_str());
}

void ProgramProcess::Signal(int signal) {
    if (pid_ > 0) kill(pid_, signal);
}

std::optional<int> ProgramProcess::WaitForExit(int timeoutMs) {
    std::optional<int> status;
    PollUntil(timeoutMs, [&] {
        int raw = 0;
        struct rusage usage = {};
        // wait4 rather than waitpid, because it also reports the child's resource usage, the
        // source of the peak memory. WNOHANG makes it return 0 while the program runs, which keeps
        // the polling going.
        if (pid_ <= 0 || wait4(pid_, &raw, WNOHANG, &usage) != pid_) return false;
        peakKiB_ = usage.ru_maxrss;
        pid_ = -1;
        // An end by signal is reported the way a shell does: SIGKILL, number 9, gives 137.
        status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
        return true;
    });
    return status;
}

std::string ProgramProcess::Output() const {
    std::ifstream in(log_);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Non-blocking, so that an empty queue returns control to PollUntil and its deadline;
// close-on-exec, so that a program started later doesn't inherit the descriptor.
ReadWatch::ReadWatch(const std::string& folder) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (fd_ >= 0) inotify_add_watch(fd_, folder.c_str(), IN_CLOSE_NOWRITE);
}

ReadWatch::~ReadWatch() {
    if (fd_ >= 0) close(fd_);
}

// Events queue up from construction on, so a read that happened before this call still counts.
// Events taken from the queue are gone, including those behind the match in the same buffer.
bool ReadWatch::WaitFor(const std::string& name, int timeoutMs) {
    return PollUntil(timeoutMs, [&] {
        alignas(inotify_event) char buffer[4096];
        for (;;) {
            const ssize_t size = read(fd_, buffer, sizeof buffer);
            if (size <= 0) return false;
            for (ssize_t at = 0; at < size;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->len > 0 && name == event->name) return true;
                // Records vary in length: len covers the name with its zero padding, so a 16-byte
                // header with len 16 moves on by 32.
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
    });
}

PrivateXServer::PrivateXServer() {
    // Tries displays 140 to 199, skipping numbers with a lock file or socket. A server whose
    // socket doesn't appear within 5 seconds is killed, which resets pid_ to -1 and lets the loop
    // try the next number.
    for (int n = 140; n < 200 && pid_ < 0; ++n) {
        const std::string lock = "/tmp/.X" + std::to_string(n) + "-lock";
        const std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
        struct stat st;
        if (stat(lock.c_str(), &st) == 0 || stat(socket.c_str(), &st) == 0) continue;
        display_ = ":" + std::to_string(n);
        pid_ = fork();
        if (pid_ == 0) {
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
            execlp("Xvfb", "Xvfb", display_.c_str(), "-screen", "0", "640x480x24", "-noreset",
                   "-nolisten", "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        if (!PollUntil(5000, [&] { return stat(socket.c_str(), &st) == 0; })) Kill();
    }
}

PrivateXServer::~PrivateXServer() { Kill(); }

// May be called again, as the destructor does after a test's own call: once pid_ is -1 it returns
// at once. The server is reaped before its files are removed, and display ":140" gives the number
// "140" for their names.
void PrivateXServer::Kill() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
    // A killed server leaves its lock and socket behind.
    const std::string number = display_.substr(1);
    unlink(("/tmp/.X" + number + "-lock").c_str());
    unlink(("/tmp/.X11-unix/X" + number).c_str());
}

}  // namespace kelvaro::testing
