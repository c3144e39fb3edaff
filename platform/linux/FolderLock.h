#pragma once

// One Kelvaro per game folder: a lock on a file in the current folder, which
// the kernel releases when the process ends however it ends, so a crash never
// leaves the folder locked.

namespace kelvaro::linux_backend {

class FolderLock {
public:
    enum class State {
        Held,           // this instance holds the folder
        HeldElsewhere,  // another instance does
        Unavailable,    // no lock file could be opened: a folder nobody can save in
    };

    // Tries the lock at once; never waits.
    FolderLock();
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    State Get() const { return state_; }

private:
    int fd_ = -1;
    State state_ = State::Unavailable;
};

}  // namespace kelvaro::linux_backend
