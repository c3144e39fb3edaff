/*
 * Wraps Utf8ToCp932 so that a failed conversion becomes an exception quoting the text.
 */
#include "text/Cp932.h"

#include <stdexcept>

namespace kelvaro {

std::string Cp932(std::string_view utf8) {
    std::string out;
    if (!Utf8ToCp932(utf8, out))
        throw std::runtime_error("text not in CP932: " + std::string(utf8));
    return out;
}

}  // namespace kelvaro
