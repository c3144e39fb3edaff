#include "text/Cp932Prefix.h"

#include <cstring>

#include "text/Cp932.h"

namespace kelvaro {

size_t Cp932PrefixLength(std::string_view cp932, size_t maxBytes) {
    size_t end = 0;
    while (end < cp932.size()) {
        size_t next = end + (IsCp932LeadByte(cp932[end]) ? 2 : 1);
        if (next > maxBytes || next > cp932.size()) break;
        end = next;
    }
    return end;
}

size_t CopyCp932Prefix(std::string_view cp932, char* buffer, size_t size) {
    if (size == 0) return 0;
    size_t length = Cp932PrefixLength(cp932, size - 1);
    std::memcpy(buffer, cp932.data(), length);
    buffer[length] = 0;
    return length;
}

}  // namespace kelvaro
