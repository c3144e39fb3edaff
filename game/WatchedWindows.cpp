/*
 * Forwards each modal call to the wrapped windows with a local Open alive until it returns, so
 * nested calls add up in openCount_ and ModalOpen() stays true throughout.
 */
#include "game/WatchedWindows.h"

namespace kelvaro {

MessageAnswer WatchedWindows::ShowMessage(WindowId owner, const std::string& text,
                                          const std::string& caption, MessageButtons buttons) {
    Open open(openCount_);
    return windows_.ShowMessage(owner, text, caption, buttons);
}

bool WatchedWindows::ShowSettingsDialog() {
    Open open(openCount_);
    return windows_.ShowSettingsDialog();
}

bool WatchedWindows::ShowNameDialog() {
    Open open(openCount_);
    return windows_.ShowNameDialog();
}

}  // namespace kelvaro
