#pragma once

// Conversion between UTF-8 and code page 932 (what Windows calls Shift-JIS),
// through iconv's "CP932" tables: glibc's SHIFT_JIS is a different table.

#include <string>
#include <string_view>

namespace kelvaro {

// False when the text cannot be converted; `out` then holds nothing useful.
bool Utf8ToCp932(std::string_view utf8, std::string& out);
bool Cp932ToUtf8(std::string_view cp932, std::string& out);

// For the program's own fixed texts, which always convert; throws otherwise.
std::string Cp932(std::string_view utf8);

// The first byte of a double-byte character in code page 932. A second byte
// can look like one, so a text is read from its start.
constexpr bool IsCp932LeadByte(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

}  // namespace kelvaro
