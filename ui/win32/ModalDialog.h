#pragma once

// A dialog window that the desktop runs modally: shown over the disabled
// main window until it ends with OK or Cancel.

#include "ui/win32/Win32Api.h"

namespace kelvaro::ui::win32 {

class ModalDialog {
public:
    virtual ~ModalDialog() = default;

    virtual HWND Handle() const = 0;
    // Shows what the model holds and the window, ready for the user.
    virtual void Open() = 0;
    bool Ended() const { return ended_; }
    bool Accepted() const { return accepted_; }
    // Ends the showing; the desktop's modal loop returns.
    void End(bool ok) {
        ended_ = true;
        accepted_ = ok;
    }

protected:
    void Begin() {
        ended_ = false;
        accepted_ = false;
    }

private:
    bool ended_ = true;
    bool accepted_ = false;
};

}  // namespace kelvaro::ui::win32
