#pragma once

// The name of the temporary file a save writes before it replaces its target:
// hidden, short whatever the target's length, and never listed as a game.
// ".kelvaro-<process id>-<count>.tmp", on every system.

#include <algorithm>
#include <string>
#include <string_view>

namespace kelvaro {

inline constexpr std::string_view kTemporaryPrefix = ".kelvaro-";
inline constexpr std::string_view kTemporarySuffix = ".tmp";

inline std::string TemporaryFileName(unsigned long processId, unsigned count) {
    return std::string(kTemporaryPrefix) + std::to_string(processId) + "-" + std::to_string(count) +
           std::string(kTemporarySuffix);
}

// True for a name TemporaryFileName can make: another name is no save's.
inline bool IsTemporaryFileName(std::string_view name) {
    const auto allDigits = [](std::string_view text) {
        return !text.empty() &&
               std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (!name.starts_with(kTemporaryPrefix) || !name.ends_with(kTemporarySuffix)) return false;
    name.remove_prefix(kTemporaryPrefix.size());
    name.remove_suffix(kTemporarySuffix.size());
    const size_t dash = name.find('-');
    return dash != std::string_view::npos && allDigits(name.substr(0, dash)) &&
           allDigits(name.substr(dash + 1));
}

}  // namespace kelvaro
