// Runs kelvaro.exe's pad tests under Wine with an emulated pad: Wine's pad
// driver reads pads through the host's SDL, which finds umockdev's evdev
// pads. Makes a Wine prefix of its own inside the testbed, plugs a pad with
// a d-pad, and runs the Windows test program, which asks for pad moves on
// its standard output ("pad hat X Y", "pad button B 1", "pad unplug", "pad
// plug": the same pad back) and waits for "ok" on its input.
//   kelvaro_wine_pad_host TESTS.exe [gtest arguments]

#include <linux/input.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "umockdev/EmulatedPads.h"

namespace {

using kelvaro::testing::EmulatedPads;
using kelvaro::testing::PadModel;

// One Wine command, quiet; true when it succeeded.
bool Wine(const std::string& command) {
    return std::system((command + " </dev/null >/dev/null 2>&1").c_str()) == 0;
}

// A fresh prefix as scripts/wine.sh makes one, with the pad driver told to
// show evdev's buttons as they are, and the session restarted once: the
// first one's second pad driver never sees pads plugged later.
bool BootWine() {
    return Wine("wineserver -p") && Wine("wine wineboot -i") &&
           Wine(
               "wine reg add 'HKLM\\System\\CurrentControlSet\\Services\\winebus' /v "
               "'Map Controllers' /t REG_DWORD /d 0 /f") &&
           Wine("wine reg add 'HKCU\\Software\\Wine\\Explorer' /v Desktop /d Default /f") &&
           Wine(
               "wine reg add 'HKCU\\Software\\Wine\\Explorer\\Desktops' /v Default /d 1024x768 "
               "/f") &&
           Wine("wineserver -k") && Wine("wineserver -w") && Wine("wineserver -p") &&
           Wine("wine wineboot");
}

int PlugPad(EmulatedPads& pads) {
    PadModel model;
    model.name = "Kelvaro Wine Pad";
    model.vendor = 0x1209;
    model.product = 0x7100;
    model.version = 1;
    for (uint16_t key = BTN_SOUTH; key < BTN_SOUTH + 12; ++key) model.keys.push_back(key);
    model.axes = {ABS_X, ABS_Y, ABS_HAT0X, ABS_HAT0Y};
    return pads.Plug(model);
}

// Does what one line asks; false for a line that is not a pad command. A
// plugged pad is the one moved from then on.
bool Obey(const std::string& line, EmulatedPads& pads, int& pad) {
    int a = 0;
    int b = 0;
    if (std::sscanf(line.c_str(), "pad hat %d %d", &a, &b) == 2) {
        pads.SetAxis(pad, ABS_HAT0X, a);
        pads.SetAxis(pad, ABS_HAT0Y, b);
    } else if (std::sscanf(line.c_str(), "pad button %d %d", &a, &b) == 2) {
        pads.SetButton(pad, a, b != 0);
    } else if (line.rfind("pad unplug", 0) == 0) {
        pads.Unplug(pad);
    } else if (line.rfind("pad plug", 0) == 0) {
        pad = PlugPad(pads);
    } else {
        return false;
    }
    return true;
}

int RunTests(int argc, char** argv, EmulatedPads& pads, int pad) {
    int toChild[2];
    int fromChild[2];
    if (pipe(toChild) != 0 || pipe(fromChild) != 0) return 1;
    const pid_t child = fork();
    if (child == 0) {
        dup2(toChild[0], STDIN_FILENO);
        dup2(fromChild[1], STDOUT_FILENO);
        close(toChild[1]);
        close(fromChild[0]);
        setenv("KELVARO_PAD_HOST", "1", 1);
        std::vector<char*> command = {const_cast<char*>("wine")};
        for (int i = 1; i < argc; ++i) command.push_back(argv[i]);
        command.push_back(nullptr);
        execvp("wine", command.data());
        _exit(127);
    }
    close(toChild[0]);
    close(fromChild[1]);
    FILE* output = fdopen(fromChild[0], "r");
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, output) != nullptr) {
        const std::string line(buffer);
        if (Obey(line, pads, pad)) {
            if (write(toChild[1], "ok\n", 3) != 3) break;
        } else {
            std::fputs(buffer, stdout);
            std::fflush(stdout);
        }
    }
    fclose(output);
    close(toChild[1]);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: kelvaro_wine_pad_host TESTS.exe [arguments]\n");
        return 2;
    }
    kelvaro::testing::RunUnderUmockdev(argv);
    EmulatedPads pads;
    if (!pads.Ok()) {
        std::fprintf(stderr, "kelvaro_wine_pad_host: no umockdev testbed\n");
        return 1;
    }
    char prefix[] = "/tmp/kelvaro-wine-pad.XXXXXX";
    if (mkdtemp(prefix) == nullptr) return 1;
    setenv("WINEPREFIX", prefix, 1);
    int result = 1;
    if (BootWine()) {
        result = RunTests(argc, argv, pads, PlugPad(pads));
    } else {
        std::fprintf(stderr, "kelvaro_wine_pad_host: Wine did not start\n");
    }
    Wine("wineserver -k");
    Wine("wineserver -w");
    Wine(std::string("rm -rf ") + prefix);
    return result;
}
