#include "game/Program.h"

namespace kelvaro {

Program::Program(Platform& platform, ProgramWindows& windows)
    : windows_(windows),
      keyNames_(platform),
      pads_(platform),
      settings_(platform, windows_, keyNames_, record_),
      name_(platform, windows_),
      main_(platform, windows_, keyNames_, pads_, record_, settings_, name_) {
    // In the order the windows open: the main window, then the settings dialog.
    main_.OnCreate();
    settings_.OnCreate();
}

void Program::Close() {
    if (closed_) return;
    closed_ = true;
    main_.OnClose();
}

bool Program::CloseOnLostDisplay(bool dialogOpen) {
    if (closed_) return true;
    closed_ = true;
    return main_.SaveOnLostDisplay(!dialogOpen);
}

}  // namespace kelvaro
