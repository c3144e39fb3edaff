#pragma once

// How a desktop shows what the common refresh asks a control to show: one
// setter for each kind of content, called with the control's id. Each
// desktop answers for its own controls and leaves alone what already shows.

#include <span>
#include <string>
#include <string_view>

#include "ui/common/ControlIds.h"

namespace kelvaro::ui {

class ControlView {
public:
    virtual ~ControlView() = default;

    // The window's caption (its own id), a label, an edit or a memo; CP932,
    // lines ending in CR LF.
    virtual void ShowText(ControlId id, std::string_view cp932) = 0;
    // The entries of a list.
    virtual void ShowItems(ControlId id, std::span<const std::string> cp932) = 0;
    // The selected entry of a list or a drop-down list; -1 for none.
    virtual void ShowSelection(ControlId id, int index) = 0;
    virtual void ShowChecked(ControlId id, bool checked) = 0;
    // A spinner's value.
    virtual void ShowValue(ControlId id, int value) = 0;
    // What changed in a grid's table.
    virtual void ShowCells(ControlId id) = 0;
};

}  // namespace kelvaro::ui
