#include "platform/linux/XTestKeyRequest.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <sys/uio.h>
#include <xcb/xcbext.h>
#include <xcb/xtest.h>

namespace kelvaro::linux_backend {

uint8_t XTestOpcode(_XDisplay* display) {
    int eventBase, errorBase, major, minor, opcode;
    if (display == nullptr ||
        !XTestQueryExtension(display, &eventBase, &errorBase, &major, &minor) ||
        !XQueryExtension(display, XTestExtensionName, &opcode, &eventBase, &errorBase))
        return 0;
    return static_cast<uint8_t>(opcode);
}

void SendXTestKey(xcb_connection_t* connection, uint8_t opcode, uint8_t keycode, bool down) {
    xcb_test_fake_input_request_t request{};
    request.major_opcode = opcode;
    request.minor_opcode = XCB_TEST_FAKE_INPUT;
    request.length = sizeof request / 4;
    request.type = down ? XCB_KEY_PRESS : XCB_KEY_RELEASE;
    request.detail = keycode;
    request.time = XCB_CURRENT_TIME;
    request.root = XCB_NONE;
    // Raw: the opcodes and the length are set above. XCB keeps the two
    // parts in front of the request for its own use.
    static const xcb_protocol_request_t kFakeInput = {1, nullptr, XCB_TEST_FAKE_INPUT, 1};
    iovec parts[3];
    parts[2] = {&request, sizeof request};
    xcb_send_request(connection, XCB_REQUEST_RAW, parts + 2, &kFakeInput);
}

}  // namespace kelvaro::linux_backend
