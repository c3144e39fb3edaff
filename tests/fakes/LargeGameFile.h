#pragma once

// The largest game file the program reads whole: 16 MiB, most of it comment.

#include <string>

namespace kelvaro::testing {

enum class LargeComment {
    OneLine,     // one line of CP932 text with no line end
    ShortLines,  // lines of a few bytes, ended CR CR LF as this program writes them
};

// Two players, two buttons; exactly 16 MiB.
std::string LargeGameFile(LargeComment comment);

}  // namespace kelvaro::testing
