// Key events to virtual-key codes: the backend's table of keycodes first, the
// Qt key when the event has no keycode or the table does not know it, and
// the modifiers only the keycode tells apart.

#include <gtest/gtest.h>

#include <QKeyEvent>

#include "ui/qt/QtKeyToVirtualKey.h"

namespace kelvaro::ui {
namespace {

// Stands in for the backend's keycode table: knows one keycode only.
int KnowsOnlyF1(quint32 keycode) { return keycode == 67 ? 0x70 : 0; }

struct KeyEventCase {
    const char* label;
    int qtKey;
    Qt::KeyboardModifiers modifiers;
    quint32 scanCode;
    quint32 nativeKey;
    int virtualKey;
};

TEST(KeyEventTest, VirtualKeyCodes) {
    const KeyEventCase cases[] = {
        {"letter", Qt::Key_Q, Qt::NoModifier, 0, 0, 'Q'},
        {"shifted letter", Qt::Key_Q, Qt::ShiftModifier, 0, 0, 'Q'},
        {"digit", Qt::Key_4, Qt::NoModifier, 0, 0, '4'},
        {"keypad digit", Qt::Key_4, Qt::KeypadModifier, 0, 0, 0x64},
        {"keypad separator", Qt::Key_Comma, Qt::KeypadModifier, 0, 0, 0x6C},
        {"comma", Qt::Key_Comma, Qt::NoModifier, 0, 0, 0xBC},
        {"keypad Home without NumLock", Qt::Key_Home, Qt::KeypadModifier, 0, 0, 0x24},
        {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, 0, 0, 0x0D},
        {"F24", Qt::Key_F24, Qt::NoModifier, 0, 0, 0x87},
        {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier, 0, 0, 0x09},
        {"PrintScreen", Qt::Key_Print, Qt::NoModifier, 0, 0, 0x2C},
        {"left Shift, no keycode", Qt::Key_Shift, Qt::NoModifier, 0, 0, 0xA0},
        {"right Shift", Qt::Key_Shift, Qt::NoModifier, 62, 0, 0xA1},
        {"right Ctrl", Qt::Key_Control, Qt::NoModifier, 105, 0, 0xA3},
        {"left Alt", Qt::Key_Alt, Qt::NoModifier, 64, 0, 0xA4},
        {"AltGr", Qt::Key_AltGr, Qt::NoModifier, 108, 0, 0xA5},
        {"yen key", Qt::Key_Backslash, Qt::NoModifier, 132, 0, 0xDC},
        {"keycode known", Qt::Key_unknown, Qt::NoModifier, 67, 0xFFBE, 0x70},
        {"keycode unknown: Qt key", Qt::Key_F2, Qt::NoModifier, 200, 0xFFBF, 0x71},
        {"no code", Qt::Key_Adiaeresis, Qt::NoModifier, 0, 0, 0},
    };
    for (const KeyEventCase& c : cases) {
        QKeyEvent event(QEvent::KeyPress, c.qtKey, c.modifiers, c.scanCode, c.nativeKey, 0);
        EXPECT_EQ(VirtualKeyOf(event, KnowsOnlyF1), c.virtualKey) << c.label;
    }
}

TEST(KeyEventTest, AModifierKeyHoldsItselfDown) {
    QKeyEvent shift(QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier);
    EXPECT_TRUE(ShiftStateOf(shift, 0xA0).shift);
    QKeyEvent ctrlA(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
    const ShiftState held = ShiftStateOf(ctrlA, 'A');
    EXPECT_TRUE(held.ctrl);
    EXPECT_FALSE(held.shift);
    EXPECT_FALSE(held.alt);
}

}  // namespace
}  // namespace kelvaro::ui
