#pragma once

// Following the game in front: whether the main window switches to the game
// whose window comes to the front, the order in which games were last used,
// and each listed game's window title, kept sorted so that an idle turn finds
// the game of a title without allocating. Titles are read when the list is
// filled and when a game is saved, never on an idle turn. The switch and the
// order live in Kelvaro's own file beside config.dat.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Platform.h"

namespace kelvaro {

class FrontGames {
public:
    bool Following() const { return following_; }
    void SetFollowing(bool following) { following_ = following; }

    // Reads Kelvaro's own file: a missing or damaged file gives the defaults
    // (following on, no order of use).
    void Load(Platform& platform);
    // Writes the file when its contents changed since it was read or
    // written; false when it could not be written.
    bool Save(Platform& platform);

    // One row per entry of the game list, in its order: reads the window
    // title from each game's file. Games no longer listed leave the order of
    // use.
    void Fill(Platform& platform, const std::vector<std::string>& names);
    // The game's file now holds this window title.
    void TitleSaved(std::string_view name, std::string_view title);
    // The game became the current one: it is now the most recently used.
    void Used(std::string_view name);

    // The row of the game whose window has this title; of several, the most
    // recently used, then the first listed. -1 for the empty title or none.
    int RowFor(std::string_view title) const;
    // True when some game names a window.
    bool AnyTitle() const { return !byTitle_.empty(); }
    // Most recently used first.
    const std::vector<std::string>& Recent() const { return recent_; }

private:
    struct Row {
        std::string name;
        std::string title;
        uint64_t lastUse = 0;  // 0: not in the order of use
    };
    // The rows that name a window, sorted by title.
    void SortTitles();

    bool following_ = true;
    std::vector<std::string> recent_;
    std::vector<Row> rows_;
    std::vector<int> byTitle_;
    uint64_t useClock_ = 0;
    // The file as last read or written: an unchanged state is not written.
    std::string fileImage_;
};

}  // namespace kelvaro
