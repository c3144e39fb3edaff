#pragma once

// XInput 2 raw key events on the root window: every press and release of any
// key, whichever window has the focus and whoever holds a grab, with no grab
// of our own. They keep the backend's key state without asking the server,
// and wake the idle loop when it changed.

struct _XDisplay;
union _XEvent;

namespace kelvaro::linux_backend {

// The XInput extension's major opcode once raw key events are selected on the
// connection; -1 when the server lacks XInput 2 (or there is no connection).
int SelectRawKeyEvents(_XDisplay* display);

// Whether the event is one of those selected above.
bool IsRawKeyEvent(const _XEvent& event, int opcode);

// The keycode of such an event whose data has been fetched, and whether the
// key went down; 0 for any other event.
int RawKeyChange(const _XEvent& event, int opcode, bool& down);

}  // namespace kelvaro::linux_backend
