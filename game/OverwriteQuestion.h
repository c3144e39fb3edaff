#pragma once

// The question both dialogs ask before a game would take the name of a game
// file that is already there.

#include <string_view>

#include "game/ProgramWindows.h"
#include "platform/Platform.h"

namespace kelvaro {

// True when no game file of that name exists, or the user agrees to overwrite
// it in a box owned by `owner`.
bool ConfirmOverwrite(Platform& platform, ProgramWindows& windows, std::string_view name,
                      WindowId owner);

}  // namespace kelvaro
