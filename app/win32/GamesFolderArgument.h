#pragma once

// kelvaro.exe's one option, as the Linux program spells it:
// --games-folder=FOLDER keeps the game files in FOLDER (created if missing).
// Any other argument is ignored.

#include <string>

namespace kelvaro::app {

struct GamesFolderArgument {
    // UTF-8; empty keeps the current folder.
    std::string folder;
    // What was wrong with the option, empty when nothing was.
    std::string error;
};

// Reads the process's own command line.
GamesFolderArgument ReadGamesFolderArgument();

}  // namespace kelvaro::app
