// The switch keys: a held modifier picks the player, a switch key the type.

#include <algorithm>
#include <string>

#include "game/MainWindowModel.h"

namespace kelvaro {

namespace {

// One key for each type, as the mode names say ("F1～F9").
constexpr int kSwitchKeyCount = 9;
constexpr int kLeftWindowsKey = 0x5B;
constexpr int kDigit0 = 0x30;
constexpr int kDigit1 = 0x31;
constexpr int kNumpad1 = 0x61;

struct SwitchKeys {
    int first;  // the key of type 1; types 2..9 follow it
    int reset;
};

// SetType 0 = F-keys, 1 = digit keys, anything else (2, or no selection) =
// numpad. Each reset key sits next to its switch keys: F10 after F9, digit 0
// after 9, numpad 0 before numpad 1.
SwitchKeys SwitchKeysOf(int setType) {
    if (setType == 0) return {vk::kF1, vk::kF10};
    if (setType == 1) return {kDigit1, kDigit0};
    return {kNumpad1, vk::kNumpad0};
}

struct PlayerModifier {
    int key;
    int player;  // counted from 0
};

// Tested in this order; the first held key picks the player. Right Ctrl names
// a sixth player, which the clamp turns into the last one.
constexpr PlayerModifier kPlayerModifiers[] = {
    {vk::kLeftShift, 1},   {vk::kRightShift, 2},   {kLeftWindowsKey, 3},
    {vk::kLeftControl, 4}, {vk::kRightControl, 5},
};

}  // namespace

void MainWindowModel::CheckSwitchKeys(bool force) {
    // Before a game is applied there is no player to give a type to.
    const int players = ActivePlayerCount();
    if (players < 1) return;
    auto down = [this](int key) { return (platform_.KeyState(key) & kKeyDownBit) != 0; };
    if (down(vk::kMenu)) return;

    int player = 0;
    for (const PlayerModifier& modifier : kPlayerModifiers) {
        if (down(modifier.key)) {
            player = modifier.player;
            break;
        }
    }
    if (player >= players) player = players - 1;

    const SwitchKeys keys = SwitchKeysOf(settings_.GameSettings_.SetType);
    if (down(keys.reset)) {
        std::fill(PlayerTypes, PlayerTypes + kMaxPlayerCount, 0);
        force = true;
    }
    for (int k = 0; k < kSwitchKeyCount; ++k) {
        if (!down(keys.first + k)) continue;
        if (PlayerTypes[player] != k + 1) {
            PlayerTypes[player] = k + 1;
            force = true;
        }
        break;
    }
    if (!force) return;

    Grid.ClearRow(kStatusRow);
    for (int p = 0; p < players; ++p) {
        int type = PlayerTypes[p];
        if (type <= 0) continue;
        std::string status = Grid.Cell(type, kStatusRow);
        if (!status.empty()) status += '&';
        status += std::to_string(p + 1);
        status += 'P';
        Grid.SetCell(type, kStatusRow, status);
    }
    RebuildMapping();
}

}  // namespace kelvaro
