#pragma once

// Windows only: code page 932 to and from the UTF-16 text of the W functions,
// converted by the system's own tables, whatever the process code page is.
// Text that does not convert exactly fails: no '?' and no look-alike
// character stands in for one that CP932 cannot hold.

#include <string>
#include <string_view>

namespace kelvaro {

// False when the text cannot be converted; `out` then holds nothing useful.
// `out` keeps its capacity, so a reused string stops allocating.
bool Cp932ToWide(std::string_view cp932, std::wstring& out);
bool WideToCp932(std::wstring_view wide, std::string& out);

}  // namespace kelvaro
