#include "platform/win32/ExtendedKeys.h"

namespace kelvaro::win32_backend {

bool SendsExtendedScanCode(uint16_t virtualKey) {
    switch (virtualKey) {
        // The keys Windows documents as extended: right Alt and Ctrl, the
        // editing and arrow clusters, Num Lock, Break, Print Screen and the
        // numpad's divide. The numpad's Enter shares VK_RETURN with the main
        // Enter, so a key named Enter is the main one.
        case 0xA5:  // VK_RMENU
        case 0xA3:  // VK_RCONTROL
        case 0x2D:  // VK_INSERT
        case 0x2E:  // VK_DELETE
        case 0x24:  // VK_HOME
        case 0x23:  // VK_END
        case 0x21:  // VK_PRIOR
        case 0x22:  // VK_NEXT
        case 0x25:  // VK_LEFT
        case 0x26:  // VK_UP
        case 0x27:  // VK_RIGHT
        case 0x28:  // VK_DOWN
        case 0x90:  // VK_NUMLOCK
        case 0x03:  // VK_CANCEL, Ctrl+Break
        case 0x2C:  // VK_SNAPSHOT
        case 0x6F:  // VK_DIVIDE
        // The Windows and Application keys, and the browser and media keys,
        // have E0 scan codes on every keyboard that has them.
        case 0x5B:  // VK_LWIN
        case 0x5C:  // VK_RWIN
        case 0x5D:  // VK_APPS
            return true;
        default:
            // VK_BROWSER_BACK .. VK_LAUNCH_APP2
            return virtualKey >= 0xA6 && virtualKey <= 0xB7;
    }
}

}  // namespace kelvaro::win32_backend
