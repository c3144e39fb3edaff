/*
 * Checks that a comment's preview is its beginning, limited by both lines and bytes, with each
 * case comparing one whole result.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/CommentPreview.h"

namespace kelvaro {
namespace {

std::string Repeat(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

TEST(CommentPreview, ShowsTheFirstLinesCutBetweenCharacters) {
    // Two bytes in code page 932. After one "x", 2047 of them reach byte 4095; the next would end
    // at 4097, past the limit of 4096, so it is dropped whole.
    const std::string a = "\x82\xA0";  // あ
    struct Case {
        const char* what;
        std::string comment;
        std::string preview;
    } cases[] = {
        {"a short comment whole", "one\r\ntwo\r\n", "one\r\ntwo\r\n"},
        {"twenty lines at most", Repeat("line\r\n", 30), Repeat("line\r\n", 20)},
        {"4096 bytes at most", std::string(5000, 'x'), std::string(4096, 'x')},
        {"no character split at the cut", "x" + Repeat(a, 3000), "x" + Repeat(a, 2047)},
        {"megabytes without a line end", Repeat(a, 8 * 1024 * 1024), Repeat(a, 2048)},
        {"nothing", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CommentPreview(c.comment), c.preview) << c.what;
    }
}

}  // namespace
}  // namespace kelvaro
