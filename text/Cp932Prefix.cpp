#include "text/Cp932Prefix.h"

#include <algorithm>
#include <cstring>

#include "text/Cp932.h"

namespace kelvaro {

size_t Cp932PrefixLength(std::string_view cp932, size_t maxBytes) {
    // Walked back from the cut rather than forward from the start, so a cut
    // costs the same at any length: a byte that is no lead byte ends a
    // character, and the lead bytes after it pair up as lead and trail. The
    // cut falls inside a character when their count is odd.
    const size_t cut = std::min(maxBytes, cp932.size());
    size_t leadBytes = 0;
    while (leadBytes < cut && IsCp932LeadByte(cp932[cut - leadBytes - 1])) ++leadBytes;
    return leadBytes % 2 == 0 ? cut : cut - 1;
}

size_t CopyCp932Prefix(std::string_view cp932, char* buffer, size_t size) {
    if (size == 0) return 0;
    size_t length = Cp932PrefixLength(cp932, size - 1);
    std::memcpy(buffer, cp932.data(), length);
    buffer[length] = 0;
    return length;
}

}  // namespace kelvaro
