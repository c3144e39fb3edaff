#include "platform/win32/ForegroundRights.h"

namespace kelvaro::win32_backend {

namespace {

ProcessRights RightsOfToken(HANDLE process) {
    HANDLE token = nullptr;
    if (!OpenProcessToken(process, TOKEN_QUERY, &token)) {
        return GetLastError() == ERROR_ACCESS_DENIED ? ProcessRights::Unreadable
                                                     : ProcessRights::Unknown;
    }
    TOKEN_ELEVATION elevation = {};
    DWORD size = 0;
    const bool read =
        GetTokenInformation(token, TokenElevation, &elevation, sizeof elevation, &size) != FALSE;
    CloseHandle(token);
    if (!read) return ProcessRights::Unknown;
    return elevation.TokenIsElevated != 0 ? ProcessRights::Elevated : ProcessRights::Plain;
}

}  // namespace

ProcessRights RightsOfProcess(DWORD processId) {
    const HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
    if (process == nullptr) {
        return GetLastError() == ERROR_ACCESS_DENIED ? ProcessRights::Unreadable
                                                     : ProcessRights::Unknown;
    }
    const ProcessRights rights = RightsOfToken(process);
    CloseHandle(process);
    return rights;
}

ForegroundRights::ForegroundRights()
    : selfElevated_(RightsOfProcess(GetCurrentProcessId()) == ProcessRights::Elevated) {}

bool ForegroundRights::RefusesKeys() {
    const HWND window = GetForegroundWindow();
    if (window == window_) return refuses_;
    window_ = window;
    DWORD processId = 0;
    if (window == nullptr || GetWindowThreadProcessId(window, &processId) == 0) {
        refuses_ = false;
        return refuses_;
    }
    refuses_ = win32_backend::RefusesKeys(selfElevated_, RightsOfProcess(processId));
    return refuses_;
}

}  // namespace kelvaro::win32_backend
