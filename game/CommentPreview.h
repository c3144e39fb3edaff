#pragma once

// What the main window shows of a comment: its first lines, enough for the
// label's place under the grid. A comment may be megabytes, which a label
// would take seconds and hundreds of megabytes to lay out.

#include <string>
#include <string_view>

namespace kelvaro {

// At most the first 20 lines and 4096 bytes of the CP932 comment, cut between
// characters.
std::string CommentPreview(std::string_view comment);

}  // namespace kelvaro
