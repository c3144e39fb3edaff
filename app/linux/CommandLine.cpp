/*
 * Sorts the program's arguments into Kelvaro's own options and Qt's before any Qt object exists,
 * and holds the texts printed when no window opens. ParseCommandLine only reads argv and answers
 * with an action, a folder or an error. When the action is Run, RemoveOwnOptions then shortens
 * argv in place, so it has to come second, or the folder option would be gone before it was read.
 * The Qt options are listed here so that a misspelt option is refused instead of ignored.
 */
#include "app/linux/CommandLine.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace kelvaro::app {
namespace {

constexpr std::string_view kGamesFolderOption = "--games-folder";
constexpr std::string_view kDefaultGamesFolder = "/.local/share/kelvaro";

// True for the bare option and for the form with '='. The index is in range because an argument
// that starts with the option but differs from it is longer. "--games-folders" has an 's' at that
// place and is no match.
bool IsGamesFolderOption(std::string_view arg) {
    return arg == kGamesFolderOption ||
           (arg.starts_with(kGamesFolderOption) && arg[kGamesFolderOption.size()] == '=');
}

bool IsOwnOption(std::string_view arg) {
    return arg == "-h" || arg == "--help" || arg == "--version" || IsGamesFolderOption(arg);
}

// The options Qt's application objects and its X11 and Wayland platforms
// take, with one dash or two; those in the first list take a value, after
// '=' or as the next argument.
constexpr std::string_view kQtOptionsWithValue[] = {"platform",
                                                    "platformpluginpath",
                                                    "platformtheme",
                                                    "plugin",
                                                    "qwindowgeometry",
                                                    "geometry",
                                                    "qwindowicon",
                                                    "icon",
                                                    "qwindowtitle",
                                                    "title",
                                                    "session",
                                                    "display",
                                                    "name",
                                                    "style",
                                                    "stylesheet",
                                                    "qmljsdebugger",
                                                    "dialogs",
                                                    "fontengine"};
constexpr std::string_view kQtFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// How many arguments a Qt option spans: 0 when it is none of Qt's, -1 when
// its value is missing.
int QtOptionLength(std::string_view arg, bool hasNext) {
    if (!arg.starts_with('-')) return 0;
    arg.remove_prefix(arg.starts_with("--") ? 2 : 1);
    const size_t equals = arg.find('=');
    // Without '=' the position is npos, and substr then yields the whole argument.
    const std::string_view name = arg.substr(0, equals);
    for (std::string_view option : kQtOptionsWithValue) {
        if (name != option) continue;
        if (equals != std::string_view::npos) return 1;
        // The next argument is taken as the value whatever it looks like: "-title -x" spans 2.
        // "-title=x" spans 1, and "-title" at the end gives -1.
        return hasNext ? 2 : -1;
    }
    // Flags are compared with the whole argument, not the name before '=', so "-sync" matches and
    // "-sync=1" is refused as unknown.
    for (std::string_view flag : kQtFlags)
        if (arg == flag) return 1;
    return 0;
}

}  // namespace

// Goes from left to right and stops at the first help, version or error, so "--help --bogus" shows
// the help while "--bogus --help" reports the unknown option. If the folder option is repeated,
// the last one counts.
CommandLine ParseCommandLine(int argc, const char* const* argv, const char* home) {
    CommandLine line;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "-h" || arg == "--help") return {CommandLine::Action::Help, {}, {}};
        if (arg == "--version") return {CommandLine::Action::Version, {}, {}};
        if (!IsGamesFolderOption(arg)) {
            // i + 1 < argc tells whether a next argument exists to serve as the value.
            const int qtLength = QtOptionLength(arg, i + 1 < argc);
            if (qtLength < 0) {
                return {CommandLine::Action::Error, {}, std::string(arg) + " needs a value"};
            }
            if (qtLength == 0) {
                return {CommandLine::Action::Error,
                        {},
                        (arg.starts_with('-') ? "unknown option " : "unexpected argument ") +
                            std::string(arg)};
            }
            // The loop's own ++i covers one argument, so only the value is skipped here: "-style
            // fusion" has length 2 and moves i by one extra. Otherwise "fusion" would be refused
            // as an unexpected argument.
            i += qtLength - 1;
            continue;
        }
        // Longer than the option means '=' follows. The option has 14 characters, so the folder
        // starts at index 15: "--games-folder=/g" gives "/g".
        if (arg.size() > kGamesFolderOption.size()) {
            line.gamesFolder = arg.substr(kGamesFolderOption.size() + 1);
            // An empty folder must not get through, because to the caller it means the current
            // folder.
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

// Compacts argv in place and keeps the order; argv[0] stays unexamined. kept never passes i, so no
// argument is overwritten before it is read. {kelvaro, --games-folder=/g, -style, fusion} becomes
// {kelvaro, -style, fusion}, and argc goes from 4 to 3.
void RemoveOwnOptions(int& argc, char** argv) {
    int kept = 1;
    for (int i = 1; i < argc; ++i)
        if (!IsOwnOption(argv[i])) argv[kept++] = argv[i];
    argc = kept;
    // An argv ends with a null pointer by convention, so the end mark moves along with the new
    // count.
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
           "Qt's own options (-platform, -display, -style, ...) are passed on to Qt;\n"
           "any other option is refused.\n";
}

std::string NoDisplayText(bool fromSourceTree) {
    std::string text =
        "kelvaro: Kelvaro needs a graphical desktop to show its windows on, and found none\n"
        "(DISPLAY and WAYLAND_DISPLAY are unset, or the display cannot be reached).\n"
        "Start it from a desktop session, or over ssh with X forwarding (ssh -X).\n";
    if (fromSourceTree) {
        text += "From the source tree, bash scripts/run.sh starts a private X server for it.\n";
    }
    return text;
}

// Compares the running program's real path with the build folder compiled in. If the link cannot
// be read, the answer is false and the hint is left out.
bool RunFromSourceTree() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return false;
    const std::filesystem::path build = KELVARO_BUILD_DIR;
    // Compares whole path components, not characters: /src/build is a prefix of
    // /src/build/app/kelvaro but not of /src/build2/kelvaro. A build folder ending in '/' would
    // add an empty last component and never match.
    const auto [end, unused] =
        std::mismatch(build.begin(), build.end(), program.begin(), program.end());
    // The script must still exist, as the source tree may have been moved or deleted since the
    // build. With the error argument, a failed check yields false instead of throwing.
    return end == build.end() &&
           std::filesystem::exists(std::filesystem::path(KELVARO_SOURCE_DIR) / "scripts/run.sh",
                                   error);
}

// Joined by the preprocessor's literal concatenation, so KELVARO_VERSION has to be a string
// literal.
std::string VersionText() { return "kelvaro " KELVARO_VERSION "\n"; }

}  // namespace kelvaro::app
