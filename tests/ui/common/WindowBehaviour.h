#pragma once

// The windows' behaviour as data, run by the same runner against the Qt and
// the Win32 windows: what each control shows after each main-window command,
// Enter and Esc in both dialogs, and the order of the Tab key. A desktop
// answers through a WindowDriver of its own.
//
// What a control shows, as the cases write it (UTF-8, lines ending in LF):
// a window, label, button, edit or memo its text; a check box "[x] " or
// "[ ] " and its text; a list its entries joined by "|", the selected one in
// brackets; a drop-down list its selected entry; a spinner its value.

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "ui/common/ControlIds.h"

namespace kelvaro::testing {

enum class Act {
    None,       // no command: the window as it starts
    Click,      // a button; in the main window, one that opens a dialog or box
    Choose,     // the list entry `text`
    Type,       // replaces an edit's text with `text`
    Press,      // `key` with the focus on the control
    Answer,     // the box that is open: OK, or Cancel when `text` is "Cancel"
    StillOpen,  // the dialog has not ended
    Expect,     // the control shows `text`
};

enum class Key { Enter, Esc };

struct Step {
    Act act = Act::None;
    ui::ControlId control = ui::kNoControl;
    const char* text = "";
    Key key = Key::Enter;
};

struct BehaviourCase {
    const char* name;
    // Game files of tests/fuzz/corpus (without ".gmp") in the folder at start;
    // none: the program makes its default game.
    std::vector<const char*> games;
    Step command;              // in the main window
    std::vector<Step> inside;  // in the dialog or box the command opens
    std::vector<Step> after;   // once the command has returned
};

struct TabOrderCase {
    const char* name;
    Step open;   // the main-window command that opens the window; None for the main window
    Step close;  // in the window opened, what ends it
    std::vector<ui::ControlId> order;  // from the first control round to it again
};

const std::vector<BehaviourCase>& BehaviourCases();
const std::vector<TabOrderCase>& TabOrderCases();
// A case prints as its name in the tests' output.
void PrintTo(const BehaviourCase& behaviour, std::ostream* out);
void PrintTo(const TabOrderCase& tabs, std::ostream* out);

// How a test drives one desktop's windows.
class WindowDriver {
public:
    virtual ~WindowDriver() = default;

    // Runs a main-window command; `inside` runs in the dialog or box it opens.
    // False when the dialog or box did not end after `inside` (the driver then
    // ends it).
    virtual bool Run(const Step& command, const std::function<void()>& inside) = 0;
    virtual std::string Shows(ui::ControlId id) = 0;
    virtual void Type(ui::ControlId id, const std::string& text) = 0;
    virtual void Press(ui::ControlId id, Key key) = 0;
    virtual void Answer(bool ok) = 0;
    virtual bool DialogOpen() = 0;
    // The controls the Tab key goes to from `first`, `count` of them.
    virtual std::vector<ui::ControlId> TabOrder(ui::ControlId first, size_t count) = 0;
};

// Copies a case's games from tests/fuzz/corpus into the current folder.
void PutGames(const std::vector<const char*>& games);

// Runs a case; what did not go as the case says, one line each.
std::vector<std::string> RunCase(const BehaviourCase& behaviour, WindowDriver& driver);
std::vector<std::string> RunCase(const TabOrderCase& tabs, WindowDriver& driver);

}  // namespace kelvaro::testing
