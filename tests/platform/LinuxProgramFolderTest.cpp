/*
 * Checks how a LinuxProgramFolder claims the current folder and how it moves the process into
 * another one. A claim shuts out other holders until its owner is destroyed or its process dies.
 * Enter answers with an error text that is empty on success, and it changes the working directory
 * of the whole process.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "fakes/FakePlatform.h"
#include "platform/linux/LinuxProgramFolder.h"

namespace kelvaro::linux_backend {
namespace {

using Claim = ProgramFolder::Claim;

// The temporary folder object is gone when this returns, and its claim with it, so a test can ask
// repeatedly without blocking itself.
Claim ClaimOnce() { return LinuxProgramFolder().ClaimCurrent(); }

TEST(LinuxProgramFolderTest, OneHolderPerFolderUntilItGoes) {
    kelvaro::testing::TempDir dir;
    {
        LinuxProgramFolder first;
        EXPECT_EQ(first.ClaimCurrent(), Claim::Held);
        LinuxProgramFolder second;
        EXPECT_EQ(second.ClaimCurrent(), Claim::HeldElsewhere);
    }
    EXPECT_EQ(ClaimOnce(), Claim::Held);
}

TEST(LinuxProgramFolderTest, AKilledHolderLeavesNoStaleClaim) {
    kelvaro::testing::TempDir dir;
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t holder = fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        LinuxProgramFolder folder;
        const char held = folder.ClaimCurrent() == Claim::Held ? 'y' : 'n';
        // Tells the parent that the claim attempt is over; until this byte comes, the parent's
        // read blocks.
        if (write(ready[1], &held, 1) != 1) _exit(1);
        pause();
        _exit(0);
    }
    char held = 0;
    ASSERT_EQ(read(ready[0], &held, 1), 1);
    EXPECT_EQ(held, 'y');
    EXPECT_EQ(ClaimOnce(), Claim::HeldElsewhere);
    kill(holder, SIGKILL);
    // The claim is sure to be free only once the killed child has been reaped.
    waitpid(holder, nullptr, 0);
    EXPECT_EQ(ClaimOnce(), Claim::Held);
    close(ready[0]);
    close(ready[1]);
}

TEST(LinuxProgramFolderTest, EntersTheGamesFolderCreatingItWhenMissing) {
    kelvaro::testing::TempDir dir;
    const std::filesystem::path scratch = std::filesystem::current_path();
    // Several levels may be missing in the scratch folder, so Enter has to create the parents as
    // well.
    const std::filesystem::path games = scratch / ".local/share/kelvaro";
    LinuxProgramFolder folder;

    EXPECT_EQ(folder.Enter(games.string()), "");
    EXPECT_EQ(std::filesystem::current_path(), games);
    EXPECT_EQ(folder.CurrentPath(), games.string());
    EXPECT_EQ(folder.Enter(games.string()), "");  // already there: fine

    // A file where the folder should be is reported, and the folder stays.
    const std::filesystem::path blocked = scratch / "blocked";
    { std::ofstream(blocked).put('x'); }
    // Only the presence of an error text is checked, not its wording.
    EXPECT_NE(folder.Enter(blocked.string()), "");
    EXPECT_EQ(std::filesystem::current_path(), games);
}

}  // namespace
}  // namespace kelvaro::linux_backend
