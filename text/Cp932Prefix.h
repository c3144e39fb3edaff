#pragma once

#include <cstddef>
#include <string_view>

namespace kelvaro {

// The length of the longest prefix of a CP932 text that holds at most
// maxBytes bytes and does not end inside a double-byte character.
size_t Cp932PrefixLength(std::string_view cp932, size_t maxBytes);

// Copies that prefix into buffer and ends it with a zero byte; returns its
// length. Nothing is written when size is 0.
size_t CopyCp932Prefix(std::string_view cp932, char* buffer, size_t size);

}  // namespace kelvaro
