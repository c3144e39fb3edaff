#pragma once

// A window described as data: its controls, where each stands, what fixed
// text it shows, the order of the Tab key and the buttons Enter and Esc
// press. The Qt and the Win32 windows are built from the same description,
// so they cannot drift apart.

#include <span>
#include <string>

#include "ui/common/ControlIds.h"

namespace kelvaro::ui {

enum class ControlKind {
    Panel,       // holds other controls and shows nothing of its own
    Label,       // as large as its text
    CountLabel,  // a number, right-aligned in a fixed size
    Button,
    CheckBox,
    List,
    LineEdit,
    Memo,
    DropDown,
    Spinner,
    Grid,  // made by its window, which knows its table and its events
};

struct ControlRect {
    int left = 0;
    int top = 0;
    int width = 0;  // a Label's size follows its text
    int height = 0;
};

struct ValueRange {
    int minimum = 0;
    int maximum = 0;
};

using FixedText = const std::string& (*)();
using FixedItems = std::span<const std::string> (*)();

// A memo always keeps Enter for its lines; another control keeps it only
// when its row says so.
enum class EnterKey {
    Confirms,  // Enter in the control presses the default button
    Kept,      // the control takes Enter for itself
};

struct ControlSpec {
    ControlId id;
    const char* name;  // also the Qt object name
    ControlKind kind;
    ControlRect bounds;  // in the parent's client area
    FixedText text = nullptr;
    ControlId parent = kNoControl;  // a Panel, or the window itself
    ValueRange range = {};          // a Spinner's
    FixedItems items = nullptr;     // a DropDown's
    EnterKey enter = EnterKey::Confirms;
};

struct WindowSpec {
    ControlId id;
    const char* name;
    int clientWidth;
    int clientHeight;
    FixedText caption;  // null when the window's refresh shows it
    // In the order of the Tab key; panels and labels take no focus.
    std::span<const ControlSpec> controls;
    ControlId defaultButton = kNoControl;  // pressed by Enter
    ControlId cancelButton = kNoControl;   // pressed by Esc
};

// The row of the control, null when the window has none of that id.
const ControlSpec* FindControl(const WindowSpec& window, ControlId id);

// True for the kinds the Tab key stops at.
bool TakesFocus(ControlKind kind);

}  // namespace kelvaro::ui
