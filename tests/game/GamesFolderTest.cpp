/*
 * Checks how TakeGamesFolder enters a folder, claims it and clears stale temporary files.
 * ScriptedFolder gives chosen answers and logs the calls, so a case can compare the outcome, the
 * detail text and the exact sequence.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/GamesFolder.h"

namespace kelvaro {
namespace {

using Claim = ProgramFolder::Claim;
using Outcome = GamesFolderStart::Outcome;

// A folder whose answers the test chooses, and which records what was asked.
class ScriptedFolder final : public ProgramFolder {
public:
    // Empty means that entering succeeds; other text is the failure, expected back unchanged as
    // the detail.
    std::string enterFailure;
    Claim claim = Claim::Held;
    std::vector<std::string> calls;

    std::string Enter(const std::string& folder) override {
        calls.push_back("enter " + folder);
        return enterFailure;
    }
    Claim ClaimCurrent() override {
        calls.push_back("claim");
        return claim;
    }
    void RemoveStaleTemporaryFiles() override { calls.push_back("remove stale"); }
    std::string CurrentPath() override { return "/games"; }
};

// An empty folder name skips Enter and claims the current folder. When the claim is unavailable
// the start still counts as ready, but nothing is removed, since the folder is not known to be
// held.
TEST(GamesFolderTest, EntersClaimsAndOnlyTheHolderRemovesStaleFiles) {
    struct Case {
        std::string gamesFolder;
        std::string enterFailure;
        Claim claim;
        Outcome outcome;
        std::string detail;
        std::vector<std::string> calls;
    };
    const std::vector<Case> cases = {
        {"", "", Claim::Held, Outcome::Ready, "", {"claim", "remove stale"}},
        {"/g", "", Claim::Held, Outcome::Ready, "", {"enter /g", "claim", "remove stale"}},
        // Another instance's temporary files are live: they stay.
        {"", "", Claim::HeldElsewhere, Outcome::InUse, "/games", {"claim"}},
        {"", "", Claim::Unavailable, Outcome::Ready, "", {"claim"}},
        // A folder that cannot be entered is not claimed: it is not current.
        {"/f",
         "/f: Not a directory",
         Claim::Held,
         Outcome::Unusable,
         "/f: Not a directory",
         {"enter /f"}},
    };
    for (const Case& c : cases) {
        ScriptedFolder folder;
        folder.enterFailure = c.enterFailure;
        folder.claim = c.claim;
        const GamesFolderStart start = TakeGamesFolder(folder, c.gamesFolder);
        EXPECT_EQ(start.outcome, c.outcome) << c.gamesFolder << " " << static_cast<int>(c.claim);
        EXPECT_EQ(start.detail, c.detail);
        // Comparing the whole list checks the order and also that no further call was made, such
        // as a removal without a claim.
        EXPECT_EQ(folder.calls, c.calls);
    }
}

}  // namespace
}  // namespace kelvaro
