#pragma once

// One XTest key event, sent as XCB's xcb_test_fake_input sends it but with
// the extension's opcode already known: XCB would otherwise look it up, under
// its lock, for every key.

#include <xcb/xcb.h>

#include <cstdint>

struct _XDisplay;

namespace kelvaro::linux_backend {

// The XTEST extension's major opcode on the display's server, 0 without it.
uint8_t XTestOpcode(_XDisplay* display);

// Queues the key event on the connection; the caller flushes.
void SendXTestKey(xcb_connection_t* connection, uint8_t opcode, uint8_t keycode, bool down);

}  // namespace kelvaro::linux_backend
