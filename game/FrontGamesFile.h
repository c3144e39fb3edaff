#pragma once

// Kelvaro's own file beside config.dat, in CP932 text: "follow=1" or
// "follow=0", then one "recent=<game name>" line per game, most recently
// used first. Lines it does not know are passed over, so a damaged file
// gives what it still holds and the defaults for the rest.

#include <string>
#include <string_view>
#include <vector>

namespace kelvaro {

inline constexpr std::string_view kFrontGamesFileName = "kelvaro.dat";
// A file of a thousand games is some tens of kilobytes; a larger one is read
// only this far.
inline constexpr size_t kMaxFrontGamesFileBytes = 1024 * 1024;

struct FrontGamesState {
    bool following = true;
    std::vector<std::string> recent;
};

FrontGamesState ParseFrontGamesFile(std::string_view bytes);
std::string SerializeFrontGamesFile(const FrontGamesState& state);

}  // namespace kelvaro
