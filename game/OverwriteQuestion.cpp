/*
 * Looks for the game's file first, so a free name is accepted without a box.
 */
#include "game/OverwriteQuestion.h"

#include <string>

#include "game/GameFileFormat.h"
#include "game/Texts.h"

namespace kelvaro {

bool ConfirmOverwrite(Platform& platform, ProgramWindows& windows, std::string_view name,
                      WindowId owner) {
    if (!platform.FileExists(GameFileName(name))) return true;
    std::string question(name);
    question += kTextOverwriteQuestion();
    // Only Ok permits overwriting; every other answer counts as a refusal.
    return windows.ShowMessage(owner, question, kTextOverwriteCaption(),
                               MessageButtons::OkCancel) == MessageAnswer::Ok;
}

}  // namespace kelvaro
