#pragma once

// The switch keys: a held modifier picks the player, a switch key the type
// column the player plays. The kind of keys (F-keys, digits, numpad) is read
// live from the game record, as the settings dialog edits it.

#include <optional>

#include "game/AssignmentGrid.h"
#include "game/GameRecord.h"
#include "platform/Platform.h"

namespace kelvaro {

class SwitchKeys {
public:
    SwitchKeys(Platform& platform, const GameRecord& record, AssignmentGrid& grid)
        : platform_(platform), record_(record), grid_(grid) {}

    // Gives the held player the held type, or every player none with the
    // reset key; the grid's status row and mapping follow when a type
    // changed, or always with `force`.
    void Check(bool force);

private:
    // What a check read: while all of it stays, a check changes nothing.
    struct Inputs {
        uint64_t keys;
        int players;
        int kind;
        PlayerTypeList types;

        friend bool operator==(const Inputs&, const Inputs&) = default;
    };

    Platform& platform_;
    const GameRecord& record_;
    AssignmentGrid& grid_;
    // What the last check read, with the types it left; none after a held
    // reset key, which rewrites at every check.
    std::optional<Inputs> checked_;
};

}  // namespace kelvaro
