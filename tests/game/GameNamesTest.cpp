/*
 * Checks the stricter rule for names newly given to games, which must also work as Windows file
 * names, against the looser rule for names already in use.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/GameNames.h"
#include "text/Cp932.h"

namespace kelvaro {
namespace {

// Device names match in either case and up to the first dot, with spaces before it ignored: "con
// .x" fails, while ".con" and "COM10" pass.
TEST(GameNames, NamesGivenToGamesMustSuitWindowsToo) {
    struct Case {
        std::string utf8;
        bool portable;
    } cases[] = {
        {"CON", false},      {"con", false},    {"Prn", false},       {"aux.txt", false},
        {"NUL.a.b", false},  {"con .x", false}, {"COM1", false},      {"com9", false},
        {"LPT5.gmp", false}, {"lpt1", false},   {"abc.", false},      {"abc ", false},
        {"a b", true},       {"CONSOLE", true}, {"xcon", true},       {"COM0", true},
        {"COM10", true},     {"LPT", true},     {"コン", true},       {".con", true},
        {"a.b", true},       {"ソ", true},      {"新規ゲーム", true}, {"a<b", false},
        {"..", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsPortableGameName(Cp932(c.utf8)), c.portable) << c.utf8;
    }
    // Still names of files here: a game already under one stays usable.
    EXPECT_TRUE(IsValidGameName("CON"));
    EXPECT_TRUE(IsValidGameName("abc."));
}

}  // namespace
}  // namespace kelvaro
