#include "game/FrontGames.h"

#include <algorithm>
#include <unordered_map>

#include "game/FrontGamesFile.h"
#include "game/GameFileFormat.h"
#include "game/TextFile.h"

namespace kelvaro {

namespace {

// The window title is the game file's first line, cut as the file's reader
// cuts it. Read with room for the CR bytes the reader drops, so a title
// reads as a load of the game reads it.
constexpr size_t kTitleLimit = 1023;
constexpr size_t kTitleBytesRead = 4096;

}  // namespace

void FrontGames::Load(Platform& platform) {
    std::string bytes;
    if (!platform.ReadFile(std::string(kFrontGamesFileName), kMaxFrontGamesFileBytes, bytes))
        bytes.clear();
    FrontGamesState state = ParseFrontGamesFile(bytes);
    following_ = state.following;
    recent_ = std::move(state.recent);
    // A damaged file is written again whole at the next save.
    fileImage_ = bytes;
}

bool FrontGames::Save(Platform& platform) {
    std::string bytes = SerializeFrontGamesFile({following_, recent_});
    if (bytes == fileImage_) return true;
    if (!platform.WriteFile(std::string(kFrontGamesFileName), bytes)) return false;
    fileImage_ = std::move(bytes);
    return true;
}

void FrontGames::Fill(Platform& platform, const std::vector<std::string>& names) {
    std::unordered_map<std::string_view, size_t> recentPlace;
    recentPlace.reserve(recent_.size());
    for (size_t i = 0; i < recent_.size(); ++i) recentPlace.emplace(recent_[i], i);

    // Each row's place in the order of use, recent_.size() for none.
    std::vector<size_t> place(names.size(), recent_.size());
    std::vector<bool> listed(recent_.size(), false);
    rows_.resize(names.size());
    std::string bytes;
    for (size_t i = 0; i < names.size(); ++i) {
        Row& row = rows_[i];
        row.name = names[i];
        row.title.clear();
        if (platform.ReadFile(GameFileName(row.name), kTitleBytesRead, bytes)) {
            TextReader reader(bytes);
            reader.ReadLine(kTitleLimit, row.title);
        }
        const auto found = recentPlace.find(row.name);
        if (found == recentPlace.end()) continue;
        place[i] = found->second;
        listed[found->second] = true;
    }
    // The order keeps only listed games; each keeps its rank among them.
    std::vector<size_t> keptPlace(recent_.size());
    size_t kept = 0;
    for (size_t i = 0; i < recent_.size(); ++i) {
        keptPlace[i] = kept;
        if (!listed[i]) continue;
        if (kept != i) recent_[kept] = std::move(recent_[i]);
        ++kept;
    }
    recent_.resize(kept);
    for (size_t i = 0; i < rows_.size(); ++i) {
        // The most recently used has the highest rank; 0 for none.
        rows_[i].lastUse = place[i] < keptPlace.size() ? kept - keptPlace[place[i]] : 0;
    }
    useClock_ = kept;
    SortTitles();
}

void FrontGames::TitleSaved(std::string_view name, std::string_view title) {
    bool changed = false;
    for (Row& row : rows_) {
        if (row.name != name || row.title == title) continue;
        row.title = title;
        changed = true;
    }
    if (changed) SortTitles();
}

void FrontGames::Used(std::string_view name) {
    if (name.empty()) return;
    const auto place = std::find(recent_.begin(), recent_.end(), name);
    if (place == recent_.end()) {
        recent_.emplace(recent_.begin(), name);
    } else {
        std::rotate(recent_.begin(), place, place + 1);
    }
    ++useClock_;
    for (Row& row : rows_) {
        if (row.name == name) row.lastUse = useClock_;
    }
}

int FrontGames::RowFor(std::string_view title) const {
    if (title.empty()) return -1;
    auto it = std::lower_bound(
        byTitle_.begin(), byTitle_.end(), title,
        [this](int row, std::string_view wanted) { return rows_[row].title < wanted; });
    int best = -1;
    for (; it != byTitle_.end() && rows_[*it].title == title; ++it) {
        if (best < 0 || rows_[*it].lastUse > rows_[best].lastUse) best = *it;
    }
    return best;
}

void FrontGames::SortTitles() {
    byTitle_.clear();
    for (size_t i = 0; i < rows_.size(); ++i) {
        if (!rows_[i].title.empty()) byTitle_.push_back(static_cast<int>(i));
    }
    // Stable: among equal titles the first listed comes first, and wins a tie.
    std::stable_sort(byTitle_.begin(), byTitle_.end(),
                     [this](int a, int b) { return rows_[a].title < rows_[b].title; });
}

}  // namespace kelvaro
