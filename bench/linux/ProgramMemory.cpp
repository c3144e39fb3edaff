// Peak memory of the whole program, started as a user starts it, with the
// largest game file it reads (16 MiB) loaded and shown in the main window.
// Plain main: the figure is the kernel's high-water mark of the process's
// resident memory. Needs the X server in $DISPLAY; --smoke is the same run.

#include <signal.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include "app/linux/ProgramProcess.h"
#include "fakes/FakePlatform.h"
#include "fakes/LargeGameFile.h"

namespace {

using kelvaro::testing::LargeComment;

// How long the program may go on drawing after it read the file.
constexpr auto kSettle = std::chrono::milliseconds(1500);
constexpr const char* kMainCaption = "Kelvaro　ver1.0";

// VmHWM of /proc/<pid>/status in KiB: the most resident memory so far.
long PeakKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string key;
    long value = 0;
    while (status >> key) {
        if (key == "VmHWM:") {
            status >> value;
            return value;
        }
        status.ignore(1 << 20, '\n');
    }
    return 0;
}

bool Measure(const char* what, LargeComment comment, const std::string& display) {
    kelvaro::testing::TempDir dir;
    kelvaro::testing::WriteWholeFile("large.gmp", kelvaro::testing::LargeGameFile(comment));
    kelvaro::testing::WriteWholeFile("config.dat", "large");
    kelvaro::testing::ReadWatch watch(dir.Path());
    kelvaro::testing::WindowFinder finder(display);
    const auto start = std::chrono::steady_clock::now();
    kelvaro::testing::ProgramProcess program(dir.Path(), display);
    if (finder.WaitFor(program.Pid(), kMainCaption) == 0 || !watch.WaitFor("large.gmp", 60000)) {
        std::fprintf(stderr, "%s: the program did not show the game\n%s", what,
                     program.Output().c_str());
        return false;
    }
    const auto read = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(kSettle);
    const long shown = PeakKiB(program.Pid());
    program.Signal(SIGTERM);
    const bool ended = program.WaitForExit(60000).has_value();
    std::printf(
        "%-26s start to file read %5.0f ms; peak resident memory: shown %6.1f MB, "
        "whole run with the save on closing %6.1f MB%s\n",
        what, std::chrono::duration<double, std::milli>(read - start).count(), shown / 1024.0,
        program.PeakKiB() / 1024.0, ended ? "" : " (did not end)");
    return shown > 0 && ended;
}

}  // namespace

int main() {
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0') {
        std::fprintf(stderr, "needs an X server in $DISPLAY\n");
        return 1;
    }
    std::printf("The program with a 16 MiB game file shown:\n");
    const bool ok = Measure("one long comment line", LargeComment::OneLine, display) &&
                    Measure("many short comment lines", LargeComment::ShortLines, display);
    return ok ? 0 : 1;
}
