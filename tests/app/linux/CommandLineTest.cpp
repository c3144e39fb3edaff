/*
 * Checks how command-line arguments become an action, a games folder or an error text, and which
 * arguments are left for Qt. The first two tests run tables of argument lists through Parse, which
 * supplies the program name and a home folder. The last calls RemoveOwnOptions on an argv of its
 * own, because that function edits the array in place.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/linux/CommandLine.h"

namespace kelvaro::app {
namespace {

using Action = CommandLine::Action;

// Takes the list by value, so inserting the program name at index 0 leaves the caller's table row
// as it was for the failure text.
CommandLine Parse(std::vector<const char*> args, const char* home = "/home/ann") {
    args.insert(args.begin(), "kelvaro");
    return ParseCommandLine(static_cast<int>(args.size()), args.data(), home);
}

TEST(CommandLine, ChoosesTheGamesFolder) {
    struct Case {
        std::vector<const char*> args;
        const char* home;
        Action action;
        std::string folder;
    };
    // Only the bare option needs a home folder, so a null or empty home is an error there, while a
    // relative path passes with none. Help and version win over a folder option on either side of
    // them, even an empty one, and leave the folder empty.
    const Case cases[] = {
        {{}, "/home/ann", Action::Run, ""},  // from a shell: the current folder
        {{"--games-folder"}, "/home/ann", Action::Run, "/home/ann/.local/share/kelvaro"},
        {{"--games-folder=/srv/pads"}, "/home/ann", Action::Run, "/srv/pads"},
        {{"--games-folder=relative/dir"}, nullptr, Action::Run, "relative/dir"},
        {{"-platform", "offscreen", "--games-folder=x"}, "/home/ann", Action::Run, "x"},
        {{"--games-folder"}, nullptr, Action::Error, ""},
        {{"--games-folder"}, "", Action::Error, ""},
        {{"--games-folder="}, "/home/ann", Action::Error, ""},
        {{"--games-folderx"}, "/home/ann", Action::Error, ""},
        {{"--games-folder=x", "--help"}, "/home/ann", Action::Help, ""},
        {{"-h"}, "/home/ann", Action::Help, ""},
        {{"--version", "--games-folder="}, "/home/ann", Action::Version, ""},
    };
    for (const Case& c : cases) {
        const CommandLine line = Parse(c.args, c.home);
        std::string shown;
        for (const char* arg : c.args) shown += std::string(arg) + " ";
        EXPECT_EQ(line.action, c.action) << shown;
        EXPECT_EQ(line.gamesFolder, c.folder) << shown;
        // An error text must be there exactly when the action is Error.
        EXPECT_EQ(line.error.empty(), c.action != Action::Error) << shown;
    }
}

TEST(CommandLine, RefusesWhatNeitherKelvaroNorQtTakes) {
    struct Case {
        std::vector<const char*> args;
        Action action;
    };
    const Case cases[] = {
        {{"--bogus"}, Action::Error},
        {{"-x"}, Action::Error},
        {{"game"}, Action::Error},
        {{"-"}, Action::Error},
        {{"-platform"}, Action::Error},  // its value is missing
        {{"-platform", "xcb", "extra"}, Action::Error},
        {{"-platform", "offscreen"}, Action::Run},
        {{"--platform", "offscreen"}, Action::Run},
        {{"-style=fusion", "-reverse"}, Action::Run},
        {{"-display", ":1", "--games-folder=g"}, Action::Run},
        {{"-qwindowtitle", "--bogus"}, Action::Run},  // a value, not an option
        {{"-reverse=1"}, Action::Error},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const char* arg : c.args) shown += std::string(arg) + " ";
        const CommandLine line = Parse(c.args);
        EXPECT_EQ(line.action, c.action) << shown;
        if (c.action == Action::Error) {
            // The message has to contain the last argument, so a refused row must end with the
            // culprit: "-platform xcb extra" is refused for "extra".
            EXPECT_NE(line.error.find(c.args.back()), std::string::npos) << shown << line.error;
        }
    }
}

TEST(CommandLine, QtSeesOnlyItsOwnArguments) {
    char a0[] = "kelvaro", a1[] = "--games-folder", a2[] = "-platform", a3[] = "offscreen",
         a4[] = "--games-folder=/tmp";
    char* argv[] = {a0, a1, a2, a3, a4, nullptr};
    // The closing nullptr isn't counted. Two of the five arguments are removed, so three stay, the
    // kept ones move down to 1 and 2, and the terminator to 3.
    int argc = 5;
    RemoveOwnOptions(argc, argv);
    ASSERT_EQ(argc, 3);
    EXPECT_STREQ(argv[1], "-platform");
    EXPECT_STREQ(argv[2], "offscreen");
    EXPECT_EQ(argv[3], nullptr);
}

}  // namespace
}  // namespace kelvaro::app
