#include "platform/win32/PowerThrottling.h"

#include "platform/win32/WinApi.h"

namespace kelvaro::win32_backend {

bool KeepFullSpeedWhenCovered() {
    // Looked up at run time: Windows 7 has no SetProcessInformation, and a
    // program that imports it would not start there.
    using SetProcessInformationFunction =
        BOOL(WINAPI*)(HANDLE, PROCESS_INFORMATION_CLASS, LPVOID, DWORD);
    const HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
    const auto set = kernel == nullptr
                         ? nullptr
                         : reinterpret_cast<SetProcessInformationFunction>(reinterpret_cast<void*>(
                               GetProcAddress(kernel, "SetProcessInformation")));
    if (set == nullptr) return false;
    PROCESS_POWER_THROTTLING_STATE state{};
    state.Version = PROCESS_POWER_THROTTLING_CURRENT_VERSION;
    // Controlled and off: neither slowed down nor given a coarser timer.
    state.ControlMask =
        PROCESS_POWER_THROTTLING_EXECUTION_SPEED | PROCESS_POWER_THROTTLING_IGNORE_TIMER_RESOLUTION;
    state.StateMask = 0;
    return set(GetCurrentProcess(), ProcessPowerThrottling, &state, sizeof state) != 0;
}

}  // namespace kelvaro::win32_backend
