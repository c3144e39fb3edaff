#include "ui/common/ControlTable.h"

namespace kelvaro::ui {

const ControlSpec* FindControl(const WindowSpec& window, ControlId id) {
    for (const ControlSpec& control : window.controls) {
        if (control.id == id) return &control;
    }
    return nullptr;
}

bool TakesFocus(ControlKind kind) {
    return kind != ControlKind::Panel && kind != ControlKind::Label &&
           kind != ControlKind::CountLabel;
}

}  // namespace kelvaro::ui
