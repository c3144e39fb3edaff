#include "game/GameNames.h"

#include <string>

#include "text/Cp932.h"

namespace kelvaro {

namespace {

// Characters no game name may hold: they are path separators or not allowed in
// file names on one of the platforms the files travel between.
constexpr std::string_view kForbidden = "<>:\"/\\|?*";

bool IsControl(unsigned char c) { return c < 0x20 || c == 0x7F; }

// U+0080..U+009F, the C1 controls, are C2 80..C2 9F in UTF-8.
bool IsC1Control(std::string_view utf8, size_t i) {
    return static_cast<unsigned char>(utf8[i]) == 0xC2 && i + 1 < utf8.size() &&
           static_cast<unsigned char>(utf8[i + 1]) <= 0x9F;
}

}  // namespace

bool IsValidGameName(std::string_view cp932) {
    if (cp932 == "." || cp932 == "..") return false;
    std::string utf8;
    if (!Cp932ToUtf8(cp932, utf8)) return false;
    for (size_t i = 0; i < utf8.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(utf8[i]);
        if (IsControl(c) || IsC1Control(utf8, i)) return false;
        if (kForbidden.find(static_cast<char>(c)) != std::string_view::npos) return false;
    }
    return true;
}

}  // namespace kelvaro
