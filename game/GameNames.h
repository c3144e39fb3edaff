#pragma once

// Game names are file names in the current folder: the game file is the name
// followed by ".gmp". A name is checked on its decoded characters, since a
// CP932 trail byte can be 5C ("ソ" is 83 5C).

#include <string_view>

namespace kelvaro {

// False when the CP932 name does not decode, is "." or "..", or contains a
// path separator, a control character or any of < > : " / \ | ? *. The empty
// name is valid: its file ".gmp" is the add command's temporary file.
bool IsValidGameName(std::string_view cp932);

}  // namespace kelvaro
