/*
 * Enters the named folder before claiming, so the lock and the cleanup concern the folder the
 * games are in.
 */
#include "game/GamesFolder.h"

namespace kelvaro {

GamesFolderStart TakeGamesFolder(ProgramFolder& folder, const std::string& gamesFolder) {
    using Outcome = GamesFolderStart::Outcome;
    if (!gamesFolder.empty()) {
        std::string failure = folder.Enter(gamesFolder);
        if (!failure.empty()) return {Outcome::Unusable, std::move(failure)};
    }
    switch (folder.ClaimCurrent()) {
        case ProgramFolder::Claim::HeldElsewhere:
            return {Outcome::InUse, folder.CurrentPath()};
        case ProgramFolder::Claim::Held:
            // Only the holder may delete: these files could belong to another instance's running
            // save.
            folder.RemoveStaleTemporaryFiles();
            break;
        case ProgramFolder::Claim::Unavailable:
            break;
    }
    return {};
}

}  // namespace kelvaro
