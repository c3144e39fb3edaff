#include "ui/qt/QtKeyToVirtualKey.h"

namespace kelvaro::ui {

namespace {

// X keycodes (Linux evdev codes + 8) of the keys whose keysym does not tell
// which physical key it was.
constexpr quint32 kKeycodeRightShift = 62;
constexpr quint32 kKeycodeRightControl = 105;
constexpr quint32 kKeycodeRightAlt = 108;

int KeypadKey(int qtKey) {
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return 0x60 + (qtKey - Qt::Key_0);
    switch (qtKey) {
        case Qt::Key_Asterisk:
            return 0x6A;
        case Qt::Key_Plus:
            return 0x6B;
        case Qt::Key_Comma:
            return 0x6C;  // the separator key
        case Qt::Key_Minus:
            return 0x6D;
        case Qt::Key_Period:
            return 0x6E;
        case Qt::Key_Slash:
            return 0x6F;
        default:
            return -1;  // not a keypad-only key: named like the main key
    }
}

// Left and right modifiers are told apart by the X keycode; without one (0,
// as from QTest) a modifier counts as the left key.
int VirtualKeyOfQtKey(int qtKey, Qt::KeyboardModifiers modifiers, quint32 nativeScanCode) {
    if (modifiers & Qt::KeypadModifier) {
        int keypad = KeypadKey(qtKey);
        if (keypad >= 0) return keypad;
    }
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return 'A' + (qtKey - Qt::Key_A);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return '0' + (qtKey - Qt::Key_0);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return 0x70 + (qtKey - Qt::Key_F1);
    switch (qtKey) {
        case Qt::Key_Backspace:
            return 0x08;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return 0x09;
        case Qt::Key_Clear:
            return 0x0C;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return 0x0D;
        case Qt::Key_Pause:
            return 0x13;
        case Qt::Key_CapsLock:
            return 0x14;
        case Qt::Key_Escape:
            return 0x1B;
        case Qt::Key_Space:
            return 0x20;
        case Qt::Key_PageUp:
            return 0x21;
        case Qt::Key_PageDown:
            return 0x22;
        case Qt::Key_End:
            return 0x23;
        case Qt::Key_Home:
            return 0x24;
        case Qt::Key_Left:
            return 0x25;
        case Qt::Key_Up:
            return 0x26;
        case Qt::Key_Right:
            return 0x27;
        case Qt::Key_Down:
            return 0x28;
        case Qt::Key_Select:
            return 0x29;
        case Qt::Key_Printer:
            return 0x2A;
        case Qt::Key_Execute:
            return 0x2B;
        case Qt::Key_Print:
            return 0x2C;  // the PrintScreen key
        case Qt::Key_Insert:
            return 0x2D;
        case Qt::Key_Delete:
            return 0x2E;
        case Qt::Key_Help:
            return 0x2F;
        case Qt::Key_Meta:
        case Qt::Key_Super_L:
            return 0x5B;
        case Qt::Key_Super_R:
            return 0x5C;
        case Qt::Key_Menu:
            return 0x5D;
        case Qt::Key_NumLock:
            return 0x90;
        case Qt::Key_ScrollLock:
            return 0x91;
        case Qt::Key_Shift:
            return nativeScanCode == kKeycodeRightShift ? 0xA1 : 0xA0;
        case Qt::Key_Control:
            return nativeScanCode == kKeycodeRightControl ? 0xA3 : 0xA2;
        case Qt::Key_Alt:
            return nativeScanCode == kKeycodeRightAlt ? 0xA5 : 0xA4;
        case Qt::Key_AltGr:
            return 0xA5;
        case Qt::Key_Colon:
            return 0xBA;
        case Qt::Key_Semicolon:
            return 0xBB;
        case Qt::Key_Comma:
            return 0xBC;
        case Qt::Key_Minus:
            return 0xBD;
        case Qt::Key_Period:
            return 0xBE;
        case Qt::Key_Slash:
            return 0xBF;
        case Qt::Key_At:
            return 0xC0;
        case Qt::Key_BracketLeft:
            return 0xDB;
        case Qt::Key_Backslash:
        case Qt::Key_yen:
        case Qt::Key_Bar:
            return 0xDC;
        case Qt::Key_BracketRight:
            return 0xDD;
        case Qt::Key_AsciiCircum:
            return 0xDE;
        case Qt::Key_Underscore:
            return 0xDF;
        default:
            return 0;
    }
}

}  // namespace

int VirtualKeyOf(const QKeyEvent& event, const NativeKeyMap& nativeMap) {
    if (nativeMap && event.nativeScanCode() != 0) {
        int key = nativeMap(event.nativeScanCode());
        if (key != 0) return key;
    }
    return VirtualKeyOfQtKey(event.key(), event.modifiers(), event.nativeScanCode());
}

ShiftState ShiftStateOf(const QKeyEvent& event, int virtualKey) {
    const Qt::KeyboardModifiers held = event.modifiers();
    ShiftState state;
    state.shift = (held & Qt::ShiftModifier) || virtualKey == 0xA0 || virtualKey == 0xA1;
    state.ctrl = (held & Qt::ControlModifier) || virtualKey == 0xA2 || virtualKey == 0xA3;
    state.alt = (held & Qt::AltModifier) || virtualKey == 0xA4 || virtualKey == 0xA5;
    return state;
}

}  // namespace kelvaro::ui
