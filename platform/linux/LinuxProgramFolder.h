#pragma once

// The games folder on Linux. One Kelvaro per folder: an flock on a hidden
// file in it, which the kernel releases when the process ends however it
// ends, so a crash never leaves the folder claimed.

#include "platform/ProgramFolder.h"

namespace kelvaro::linux_backend {

class LinuxProgramFolder final : public ProgramFolder {
public:
    LinuxProgramFolder() = default;
    ~LinuxProgramFolder() override;
    LinuxProgramFolder(const LinuxProgramFolder&) = delete;
    LinuxProgramFolder& operator=(const LinuxProgramFolder&) = delete;

    std::string Enter(const std::string& folder) override;
    Claim ClaimCurrent() override;
    void RemoveStaleTemporaryFiles() override;
    std::string CurrentPath() override;

private:
    int lockFd_ = -1;
};

}  // namespace kelvaro::linux_backend
