#include "game/FrontGamesFile.h"

#include <unordered_set>

#include "game/GameNames.h"
#include "game/TextFile.h"

namespace kelvaro {

namespace {

constexpr std::string_view kFollowKey = "follow=";
constexpr std::string_view kRecentKey = "recent=";
constexpr size_t kLineLimit = 1023;

}  // namespace

FrontGamesState ParseFrontGamesFile(std::string_view bytes) {
    FrontGamesState state;
    TextReader reader(bytes);
    std::string line;
    std::unordered_set<std::string> seen;
    while (reader.ReadLine(kLineLimit, line)) {
        const std::string_view text = line;
        if (text.starts_with(kFollowKey)) {
            state.following = text.substr(kFollowKey.size()) != "0";
        } else if (text.starts_with(kRecentKey)) {
            const std::string_view name = text.substr(kRecentKey.size());
            // A name that no game can have, or one listed twice, is damage.
            if (!name.empty() && IsValidGameName(name) && seen.emplace(name).second)
                state.recent.emplace_back(name);
        }
    }
    return state;
}

std::string SerializeFrontGamesFile(const FrontGamesState& state) {
    TextWriter writer;
    std::string line(kFollowKey);
    line += state.following ? '1' : '0';
    writer.WriteLine(line);
    for (const std::string& name : state.recent) {
        line = kRecentKey;
        line += name;
        writer.WriteLine(line);
    }
    return writer.Release();
}

}  // namespace kelvaro
