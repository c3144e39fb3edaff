#pragma once

// XInput 2 raw key events on the root window: every press and release of any
// key, whichever window has the focus, with no grab. They tell the backend
// that the key state changed, so the idle loop can sleep until then.

struct _XDisplay;
union _XEvent;

namespace kelvaro::linux_backend {

// The XInput extension's major opcode once raw key events are selected on the
// connection; -1 when the server lacks XInput 2 (or there is no connection).
int SelectRawKeyEvents(_XDisplay* display);

// Whether the event is one of those selected above.
bool IsRawKeyEvent(const _XEvent& event, int opcode);

}  // namespace kelvaro::linux_backend
