#include "game/SwitchKeys.h"

namespace kelvaro {

namespace {

// One key for each type, as the mode names say ("F1～F9").
constexpr int kSwitchKeyCount = 9;

struct KeyRange {
    int first;  // the key of type 1; types 2..9 follow it
    int reset;
};

// Kind 0 = F-keys, 1 = digit keys, anything else (2, or no selection) =
// numpad. Each reset key sits next to its switch keys: F10 after F9, digit 0
// after 9, numpad 0 before numpad 1.
KeyRange SwitchKeysOf(int kind) {
    if (kind == 0) return {vk::kF1, vk::kF10};
    if (kind == 1) return {vk::kDigit1, vk::kDigit0};
    return {vk::kNumpad1, vk::kNumpad0};
}

struct PlayerModifier {
    int key;
    int player;  // counted from 0
};

// Tested in this order; the first held key picks the player. Right Ctrl names
// a sixth player, which the clamp turns into the last one.
constexpr PlayerModifier kPlayerModifiers[] = {
    {vk::kLeftShift, 1},   {vk::kRightShift, 2},   {vk::kLeftWindows, 3},
    {vk::kLeftControl, 4}, {vk::kRightControl, 5},
};

}  // namespace

void SwitchKeys::Check(bool force) {
    // Before a game is applied there is no player to give a type to.
    const int players = grid_.ActivePlayerCount();
    if (players < 1) return;
    // Asked before the keys, so that a key that changes meanwhile is read
    // again next time.
    const Inputs inputs{platform_.KeyStateVersion(), players, record_.switchKeyKind,
                        grid_.PlayerTypes()};
    if (!force && checked_ == inputs) return;
    checked_ = inputs;
    auto down = [this](int key) { return platform_.KeyDown(key); };
    if (down(vk::kMenu)) return;

    int player = 0;
    for (const PlayerModifier& modifier : kPlayerModifiers) {
        if (down(modifier.key)) {
            player = modifier.player;
            break;
        }
    }
    if (player >= players) player = players - 1;

    PlayerTypeList types = grid_.PlayerTypes();
    const KeyRange keys = SwitchKeysOf(record_.switchKeyKind);
    if (down(keys.reset)) {
        types.fill(0);
        force = true;
        checked_.reset();
    }
    for (int k = 0; k < kSwitchKeyCount; ++k) {
        if (!down(keys.first + k)) continue;
        if (types[player] != k + 1) {
            types[player] = k + 1;
            force = true;
        }
        break;
    }
    if (force) grid_.SetPlayerTypes(types);
    if (checked_) checked_->types = grid_.PlayerTypes();
}

}  // namespace kelvaro
