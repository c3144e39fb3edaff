#include "game/CommentPreview.h"

#include "text/Cp932Prefix.h"

namespace kelvaro {

namespace {
constexpr size_t kPreviewLines = 20;
constexpr size_t kPreviewBytes = 4096;
}  // namespace

std::string CommentPreview(std::string_view comment) {
    // A line feed is never the second byte of a character.
    size_t end = 0;
    for (size_t lines = 0; lines < kPreviewLines && end < comment.size(); ++lines) {
        const size_t lineFeed = comment.find('\n', end);
        end = lineFeed == std::string_view::npos ? comment.size() : lineFeed + 1;
        if (end > kPreviewBytes) break;
    }
    const std::string_view lines = comment.substr(0, end);
    return std::string(lines.substr(0, Cp932PrefixLength(lines, kPreviewBytes)));
}

}  // namespace kelvaro
