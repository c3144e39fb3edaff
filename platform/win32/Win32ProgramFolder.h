#pragma once

// The games folder on Windows. One Kelvaro per folder: a hidden lock file in
// it held open without sharing for the whole run; the system closes it when
// the process ends however it ends, so a crash never leaves the folder
// claimed.

#include "platform/ProgramFolder.h"
#include "platform/win32/WinApi.h"

namespace kelvaro::win32_backend {

class Win32ProgramFolder final : public ProgramFolder {
public:
    Win32ProgramFolder() = default;
    ~Win32ProgramFolder() override;
    Win32ProgramFolder(const Win32ProgramFolder&) = delete;
    Win32ProgramFolder& operator=(const Win32ProgramFolder&) = delete;

    std::string Enter(const std::string& folder) override;
    Claim ClaimCurrent() override;
    void RemoveStaleTemporaryFiles() override;
    std::string CurrentPath() override;

private:
    HANDLE lock_ = INVALID_HANDLE_VALUE;
};

}  // namespace kelvaro::win32_backend
