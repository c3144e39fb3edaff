#pragma once

// What the start-up does with the games folder before anything is read: go
// to the folder named on the command line, if any; claim it, so that a second
// instance writes nothing; and, holding it, remove the temporary files a
// crashed run left.

#include <string>

#include "platform/ProgramFolder.h"

namespace kelvaro {

struct GamesFolderStart {
    enum class Outcome {
        Ready,     // go on; the claim lasts as long as the ProgramFolder
        Unusable,  // the folder could not be made or entered: `detail` says why
        InUse,     // another instance holds it: `detail` is the folder's path
    };
    Outcome outcome = Outcome::Ready;
    // UTF-8, for the box that tells the user.
    std::string detail;
};

// `gamesFolder` empty keeps the current folder. A folder that cannot be
// claimed at all (no lock file can be made there) is used all the same: it is
// one nobody can save in, and saving says so.
GamesFolderStart TakeGamesFolder(ProgramFolder& folder, const std::string& gamesFolder);

}  // namespace kelvaro
