#pragma once

// The title of the window in front, as CP932 bytes.

#include <cstddef>
#include <string>

namespace kelvaro::win32_backend {

class ForegroundTitle {
public:
    // Zero-terminated, cut at a character boundary to at most size - 1 bytes;
    // returns its length. Empty when no window is in front (a window of
    // another desktop or a native X window under Wine) or when CP932 cannot
    // hold the title, which then matches no filter.
    size_t Read(char* buffer, size_t size);

private:
    // Kept between turns so that reading a title allocates nothing.
    wchar_t wide_[1024] = {};
    std::string cp932_;
};

}  // namespace kelvaro::win32_backend
