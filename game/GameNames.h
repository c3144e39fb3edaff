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

// A name the user may give a game: valid, and one that Windows can hold too,
// since game files travel between Linux and Windows users. Refuses the device
// names Windows reserves (CON, PRN, AUX, NUL, COM1..COM9, LPT1..LPT9, in any
// letter case, alone or before a ".") and names ending in "." or " ". Games
// already on disk under such names stay listed and usable.
bool IsPortableGameName(std::string_view cp932);

}  // namespace kelvaro
