/*
 * Moves the process into a games folder and claims that folder with a lock file. The lock file's
 * name is relative, so Enter has to come before ClaimCurrent for the claim to fall on the intended
 * folder. The lock lasts as long as lockFd_ stays open.
 */
#include "platform/linux/LinuxProgramFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/linux/PosixFiles.h"

namespace kelvaro::linux_backend {

namespace {
// Hidden, and no game file: never listed.
constexpr const char* kLockFileName = ".kelvaro.lock";
}  // namespace

LinuxProgramFolder::~LinuxProgramFolder() {
    if (lockFd_ >= 0) close(lockFd_);
}

std::string LinuxProgramFolder::Enter(const std::string& folder) {
    std::error_code error;
    // A folder that already exists is no error here.
    std::filesystem::create_directories(folder, error);
    if (error) return folder + ": " + error.message();
    if (chdir(folder.c_str()) != 0) return folder + ": " + std::strerror(errno);
    return {};
}

ProgramFolder::Claim LinuxProgramFolder::ClaimCurrent() {
    // Gives up an earlier claim first. A second open of the same file would conflict with this
    // process's own flock and report HeldElsewhere.
    if (lockFd_ >= 0) close(lockFd_);
    lockFd_ = open(kLockFileName, O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
    // A lock file another user made may be readable only; a read lock is
    // still a lock for flock.
    if (lockFd_ < 0) lockFd_ = open(kLockFileName, O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (lockFd_ < 0) return Claim::Unavailable;
    int result;
    do {
        result = flock(lockFd_, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result == 0) return Claim::Held;
    return errno == EWOULDBLOCK ? Claim::HeldElsewhere : Claim::Unavailable;
}

void LinuxProgramFolder::RemoveStaleTemporaryFiles() { PosixFiles().RemoveStaleTemporaryFiles(); }

std::string LinuxProgramFolder::CurrentPath() {
    std::error_code error;
    // On failure the path is empty; nothing is thrown.
    return std::filesystem::current_path(error).string();
}

}  // namespace kelvaro::linux_backend
