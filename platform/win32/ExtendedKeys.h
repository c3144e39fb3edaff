#pragma once

// Which keys a keyboard sends with the E0 prefix before their scan code, so
// that a game reading scan codes (raw input, DirectInput) tells right Ctrl
// from left Ctrl or an arrow from the numpad's 4. Decided by the key alone:
// the key-name table's extended column is not what keyboards send.

#include <cstdint>

namespace kelvaro::win32_backend {

bool SendsExtendedScanCode(uint16_t virtualKey);

}  // namespace kelvaro::win32_backend
