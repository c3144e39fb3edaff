#include "ui/win32/KeyMessage.h"

namespace kelvaro::ui::win32 {

namespace {

constexpr LPARAM kExtendedBit = 1 << 24;
constexpr UINT kRightShiftScanCode = 0x36;

bool Down(int virtualKey) { return (GetKeyState(virtualKey) & 0x8000) != 0; }

}  // namespace

uint16_t VirtualKeyOf(WPARAM virtualKey, LPARAM flags) {
    const bool extended = (flags & kExtendedBit) != 0;
    switch (virtualKey) {
        case VK_SHIFT: {
            const UINT scanCode = (static_cast<UINT>(flags) >> 16) & 0xFF;
            return scanCode == kRightShiftScanCode ? VK_RSHIFT : VK_LSHIFT;
        }
        case VK_CONTROL:
            return extended ? VK_RCONTROL : VK_LCONTROL;
        case VK_MENU:
            return extended ? VK_RMENU : VK_LMENU;
        default:
            return static_cast<uint16_t>(virtualKey & 0xFFFF);
    }
}

ShiftState ShiftStateOf(uint16_t virtualKey) {
    ShiftState state;
    state.shift = Down(VK_SHIFT) || virtualKey == VK_LSHIFT || virtualKey == VK_RSHIFT;
    state.ctrl = Down(VK_CONTROL) || virtualKey == VK_LCONTROL || virtualKey == VK_RCONTROL;
    state.alt = Down(VK_MENU) || virtualKey == VK_LMENU || virtualKey == VK_RMENU;
    return state;
}

}  // namespace kelvaro::ui::win32
