// What the built program answers from its command line before it opens any
// window: a refused option, and no desktop to show the windows on.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace kelvaro::testing {
namespace {

struct Outcome {
    int status = -1;
    std::string output;  // stdout and stderr
};

Outcome RunProgram(const std::string& arguments) {
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '" +
                                std::string(KELVARO_PROGRAM) + "' " + arguments + " 2>&1";
    Outcome outcome;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return outcome;
    char buffer[512];
    size_t got;
    while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0) outcome.output.append(buffer, got);
    const int status = pclose(pipe);
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

TEST(ProgramCommandLine, AnUnknownOptionIsRefusedWithTheUsage) {
    const Outcome outcome = RunProgram("--bogus");
    EXPECT_EQ(outcome.status, 2);
    EXPECT_NE(outcome.output.find("unknown option --bogus"), std::string::npos) << outcome.output;
    EXPECT_NE(outcome.output.find("Usage: kelvaro"), std::string::npos) << outcome.output;
}

TEST(ProgramCommandLine, WithoutADesktopItSaysWhatItNeedsAndFromTheBuildTreeHowToRunIt) {
    const Outcome outcome = RunProgram("");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_NE(outcome.output.find("needs a graphical desktop"), std::string::npos)
        << outcome.output;
    // This program lives in the build tree; the installed one never names the script
    // (the package test checks that).
    EXPECT_NE(outcome.output.find("scripts/run.sh"), std::string::npos) << outcome.output;
}

}  // namespace
}  // namespace kelvaro::testing
