#pragma once

// Whether the window in front drops this program's key events: Windows lets
// no program without administrator rights send input to one that has them
// (User Interface Privilege Isolation), and reading key state there gives 0.

#include "platform/win32/WinApi.h"

namespace kelvaro::win32_backend {

enum class ProcessRights {
    Plain,       // its token is not elevated
    Elevated,    // its token is elevated
    Unreadable,  // opening it or its token was refused: a higher rights level
    Unknown,     // gone, or no window in front
};

// The decision: a program that is itself elevated reaches every window;
// otherwise an elevated or unreadable one refuses it.
constexpr bool RefusesKeys(bool selfElevated, ProcessRights foreground) {
    if (selfElevated) return false;
    return foreground == ProcessRights::Elevated || foreground == ProcessRights::Unreadable;
}

// The rights of a process by its id, read from its token.
ProcessRights RightsOfProcess(DWORD processId);

class ForegroundRights {
public:
    ForegroundRights();
    // Asked on every output turn: the window's process is read again only
    // when another window is in front.
    bool RefusesKeys();

private:
    bool selfElevated_;
    HWND window_ = nullptr;
    bool refuses_ = false;
};

}  // namespace kelvaro::win32_backend
