#pragma once

// "config.dat": the name of the game selected when the program closed.

#include <string>
#include <string_view>

#include "platform/Platform.h"

namespace kelvaro {

// At most 255 bytes of the first line, a line end that is read kept; the
// empty name when the file is missing or empty.
std::string ReadLastGameName(Platform& platform);
// The name alone, with no line end. False, with nothing written, when the
// file could not be written.
bool WriteLastGameName(Platform& platform, std::string_view name);

}  // namespace kelvaro
