#pragma once

// UTF-8 to and from the UTF-16 of the W functions, for the system's own texts
// (folder paths, error sentences, the command line), never for game data,
// which is CP932 (text/Cp932Wide.h). A malformed sequence becomes U+FFFD.

#include <string>
#include <string_view>

namespace kelvaro::win32_backend {

std::wstring WideOfUtf8(std::string_view utf8);
std::string Utf8OfWide(std::wstring_view wide);

}  // namespace kelvaro::win32_backend
