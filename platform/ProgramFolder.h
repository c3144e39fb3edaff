#pragma once

// The folder the program keeps its games in, as the start-up takes it: go
// there (creating it), claim it for this instance so that two instances never
// overwrite each other's saves, and remove the temporary files a crashed run
// left. Folder names and reasons are the system's own text, UTF-8: they are
// shown, never stored in a game.

#include <string>

namespace kelvaro {

class ProgramFolder {
public:
    enum class Claim {
        Held,           // this instance holds the folder until it ends
        HeldElsewhere,  // another instance does
        Unavailable,    // no lock could be made: a folder nobody can save in
    };

    virtual ~ProgramFolder() = default;

    // Creates the folder (and its parents) when missing and makes it the
    // current folder. Returns the reason it failed, empty on success.
    virtual std::string Enter(const std::string& folder) = 0;
    // Claims the current folder at once, never waiting. The claim lasts as
    // long as this object, and ends with the process however it ends.
    virtual Claim ClaimCurrent() = 0;
    // Only for the instance that holds the folder: another one's would be live.
    virtual void RemoveStaleTemporaryFiles() = 0;
    virtual std::string CurrentPath() = 0;
};

}  // namespace kelvaro
