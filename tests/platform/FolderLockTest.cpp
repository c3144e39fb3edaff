/*
 * Checks that one FolderLock at a time holds a folder, first with two locks in one process, then
 * with a child process that is killed while it holds the lock.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "fakes/FakePlatform.h"
#include "platform/linux/FolderLock.h"

namespace kelvaro::linux_backend {
namespace {

using State = FolderLock::State;

TEST(FolderLockTest, OneHolderPerFolderUntilItGoes) {
    kelvaro::testing::TempDir dir;
    {
        FolderLock first;
        EXPECT_EQ(first.Get(), State::Held);
        FolderLock second;
        EXPECT_EQ(second.Get(), State::HeldElsewhere);
    }
    FolderLock afterwards;
    EXPECT_EQ(afterwards.Get(), State::Held);
}

TEST(FolderLockTest, AKilledHolderLeavesNoStaleLock) {
    kelvaro::testing::TempDir dir;
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t holder = fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        FolderLock lock;
        const char held = lock.Get() == State::Held ? 'y' : 'n';
        // Written after the lock is taken, so the parent's blocking read returns only once the
        // child has its answer.
        if (write(ready[1], &held, 1) != 1) _exit(1);
        pause();
        _exit(0);
    }
    char held = 0;
    ASSERT_EQ(read(ready[0], &held, 1), 1);
    EXPECT_EQ(held, 'y');
    EXPECT_EQ(FolderLock().Get(), State::HeldElsewhere);
    kill(holder, SIGKILL);
    // kill returns before the child is gone; waiting for it makes sure its lock has ended before
    // the next attempt.
    waitpid(holder, nullptr, 0);
    EXPECT_EQ(FolderLock().Get(), State::Held);
    close(ready[0]);
    close(ready[1]);
}

}  // namespace
}  // namespace kelvaro::linux_backend
