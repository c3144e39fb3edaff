#include "game/GameNames.h"

#include <string>

#include "text/Cp932.h"

namespace kelvaro {

namespace {

// Characters no game name may hold: they are path separators or not allowed in
// file names on one of the platforms the files travel between.
constexpr std::string_view kForbidden = "<>:\"/\\|?*";

constexpr std::string_view kReservedDevices[] = {"CON", "PRN", "AUX", "NUL"};
constexpr std::string_view kNumberedDevices[] = {"COM", "LPT"};

char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool EqualsIgnoringAsciiCase(std::string_view text, std::string_view upper) {
    if (text.size() != upper.size()) return false;
    for (size_t i = 0; i < text.size(); ++i)
        if (AsciiUpper(text[i]) != upper[i]) return false;
    return true;
}

// Windows takes a device name before the first "." and ignores spaces that
// end it ("con .txt" is CON). Every byte compared is ASCII, and CP932 trail
// bytes are never ".", so the CP932 bytes can be read as they are here.
bool IsReservedDeviceName(std::string_view name) {
    std::string_view stem = name.substr(0, name.find('.'));
    while (!stem.empty() && stem.back() == ' ') stem.remove_suffix(1);
    for (std::string_view device : kReservedDevices)
        if (EqualsIgnoringAsciiCase(stem, device)) return true;
    if (stem.size() != 4 || stem[3] < '1' || stem[3] > '9') return false;
    for (std::string_view device : kNumberedDevices)
        if (EqualsIgnoringAsciiCase(stem.substr(0, 3), device)) return true;
    return false;
}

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

bool IsPortableGameName(std::string_view cp932) {
    if (!IsValidGameName(cp932) || IsReservedDeviceName(cp932)) return false;
    return cp932.empty() || (cp932.back() != '.' && cp932.back() != ' ');
}

}  // namespace kelvaro
