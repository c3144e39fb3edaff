#pragma once

#include <cstdint>

namespace kelvaro::linux_backend {

// PC set-1 scan code of a virtual key on the US layout, without the E0
// prefix of extended keys; 0 for a key that has none (and for key 0).
uint16_t ScanCodeOfVirtualKey(uint16_t virtualKey);

}  // namespace kelvaro::linux_backend
