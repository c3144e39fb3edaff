#include "platform/linux/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace kelvaro::linux_backend {

namespace {
// Hidden, and no game file: never listed.
constexpr const char* kLockFileName = ".kelvaro.lock";
}  // namespace

FolderLock::FolderLock() {
    fd_ = open(kLockFileName, O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
    // A lock file another user made may be readable only; a read lock is
    // still a lock for flock.
    if (fd_ < 0) fd_ = open(kLockFileName, O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd_ < 0) return;
    int result;
    do {
        result = flock(fd_, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result == 0) {
        state_ = State::Held;
    } else if (errno == EWOULDBLOCK) {
        state_ = State::HeldElsewhere;
    }
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) close(fd_);
}

}  // namespace kelvaro::linux_backend
