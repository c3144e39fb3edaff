#include "ui/win32/KeyMessage.h"

namespace kelvaro::ui::win32 {

namespace {

constexpr LPARAM kExtendedBit = 1 << 24;
constexpr UINT kRightShiftScanCode = 0x36;

bool Down(int virtualKey) { return (GetKeyState(virtualKey) & 0x8000) != 0; }

// The keys whose scan codes come after E0. Written out because Wine's
// MapVirtualKey ignores the E0 prefix (right Ctrl comes back as the left one).
uint16_t ExtendedKeyOf(UINT scanCode) {
    switch (scanCode) {
        case 0x1C:
            return VK_RETURN;  // the numpad's Enter
        case 0x1D:
            return VK_RCONTROL;
        case 0x35:
            return VK_DIVIDE;
        case 0x37:
            return VK_SNAPSHOT;
        case 0x38:
            return VK_RMENU;
        case 0x47:
            return VK_HOME;
        case 0x48:
            return VK_UP;
        case 0x49:
            return VK_PRIOR;
        case 0x4B:
            return VK_LEFT;
        case 0x4D:
            return VK_RIGHT;
        case 0x4F:
            return VK_END;
        case 0x50:
            return VK_DOWN;
        case 0x51:
            return VK_NEXT;
        case 0x52:
            return VK_INSERT;
        case 0x53:
            return VK_DELETE;
        case 0x5B:
            return VK_LWIN;
        case 0x5C:
            return VK_RWIN;
        case 0x5D:
            return VK_APPS;
        default:
            return 0;
    }
}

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
        case VK_PROCESSKEY: {
            // The IME took the key; the message still carries its scan code,
            // which names the key that was pressed.
            const UINT scanCode = (static_cast<UINT>(flags) >> 16) & 0xFF;
            if (scanCode == 0) return 0;
            if (extended) return ExtendedKeyOf(scanCode);
            const UINT key = MapVirtualKeyW(scanCode, MAPVK_VSC_TO_VK);
            return key == 0 ? 0 : VirtualKeyOf(key, flags);
        }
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
