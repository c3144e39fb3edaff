#pragma once

// Kelvaro's own command-line options, read before Qt so that --help and
// --version answer without a display. Every other argument is left for Qt
// (-platform, -display, ...).

#include <string>

namespace kelvaro::app {

struct CommandLine {
    enum class Action { Run, Help, Version, Error };
    Action action = Action::Run;
    // Empty: keep the current folder, as when started from a shell.
    std::string gamesFolder;
    // For Action::Error, what was wrong.
    std::string error;
};

// `home` is $HOME, for the default games folder; argv[0] is the program.
CommandLine ParseCommandLine(int argc, const char* const* argv, const char* home);

// Removes Kelvaro's options from argv, so Qt sees only the rest.
void RemoveOwnOptions(int& argc, char** argv);

std::string HelpText();
std::string VersionText();
// What the program says when no desktop can show its windows; only a program
// started from its build tree points to the source tree's run command.
std::string NoDisplayText(bool fromSourceTree);
bool RunFromSourceTree();

}  // namespace kelvaro::app
