#include "fakes/LargeGameFile.h"

namespace kelvaro::testing {

namespace {
constexpr size_t kFileBytes = 16 * 1024 * 1024;
constexpr const char* kDoubleByte = "\x82\xA0";  // あ
// Ended as this program ends a comment line: CR CR LF.
constexpr const char* kShortLine = "pad 1\r\r\n";
}  // namespace

std::string LargeGameFile(LargeComment comment) {
    std::string file;
    file.reserve(kFileBytes);
    file += "\r\n1\r\n9\r\n20\r\n2\r\n2\r\n0\r\n";
    for (int line = 0; line < 10 * 21; ++line) file += "\r\n";
    file += "6\r\n";
    for (int line = 0; line < 6 * 20; ++line) file += "\r\n";
    // Double-byte characters, so every piece of a long line is cut between them.
    const std::string unit =
        comment == LargeComment::OneLine ? "x" + std::string(kDoubleByte) : kShortLine;
    while (file.size() + unit.size() <= kFileBytes) file += unit;
    file.append(kFileBytes - file.size(), 'x');
    return file;
}

}  // namespace kelvaro::testing
