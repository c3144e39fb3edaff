#include "app/linux/CommandLine.h"

#include <string_view>

namespace kelvaro::app {
namespace {

constexpr std::string_view kGamesFolderOption = "--games-folder";
constexpr std::string_view kDefaultGamesFolder = "/.local/share/kelvaro";

bool IsGamesFolderOption(std::string_view arg) {
    return arg == kGamesFolderOption ||
           (arg.starts_with(kGamesFolderOption) && arg[kGamesFolderOption.size()] == '=');
}

bool IsOwnOption(std::string_view arg) {
    return arg == "-h" || arg == "--help" || arg == "--version" || IsGamesFolderOption(arg);
}

}  // namespace

CommandLine ParseCommandLine(int argc, const char* const* argv, const char* home) {
    CommandLine line;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "-h" || arg == "--help") return {CommandLine::Action::Help, {}, {}};
        if (arg == "--version") return {CommandLine::Action::Version, {}, {}};
        if (!IsGamesFolderOption(arg)) continue;
        if (arg.size() > kGamesFolderOption.size()) {
            line.gamesFolder = arg.substr(kGamesFolderOption.size() + 1);
            if (line.gamesFolder.empty()) {
                return {CommandLine::Action::Error, {}, "--games-folder= names no folder"};
            }
        } else if (home != nullptr && home[0] == '/') {
            line.gamesFolder = std::string(home) + std::string(kDefaultGamesFolder);
        } else {
            return {CommandLine::Action::Error,
                    {},
                    "--games-folder without a folder needs HOME, which is not set"};
        }
    }
    return line;
}

void RemoveOwnOptions(int& argc, char** argv) {
    int kept = 1;
    for (int i = 1; i < argc; ++i)
        if (!IsOwnOption(argv[i])) argv[kept++] = argv[i];
    argc = kept;
    argv[argc] = nullptr;
}

std::string HelpText() {
    return "Usage: kelvaro [--games-folder[=FOLDER]]\n"
           "Turns game-pad presses into key events for a keyboard-only game.\n"
           "\n"
           "Kelvaro keeps its game files (*.gmp) and config.dat in the current folder.\n"
           "\n"
           "  --games-folder=FOLDER  keep the game files in FOLDER (created if missing)\n"
           "  --games-folder         keep them in ~/.local/share/kelvaro, as the menu entry does\n"
           "  -h, --help             show this help and exit\n"
           "  --version              show the version and exit\n"
           "\n"
           "Qt's own options (-platform, -display, ...) are passed on to Qt.\n";
}

std::string VersionText() { return "kelvaro " KELVARO_VERSION "\n"; }

}  // namespace kelvaro::app
