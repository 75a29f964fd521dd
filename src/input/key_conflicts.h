#pragma once
// Keys given to two controls that a game uses at the same time: the controller file takes
// them as chosen, and the dialog marks them so the player sees that one press drives both.

#include "common/shown_text.h"
#include "input/key_list.h"

#include <array>
#include <optional>
#include <string>

namespace kolv {

// A control of a player: the selector 0 to 20 that stands for it.
struct PlayerControl {
    int player = 0;
    int selector = 0;
};

using PlayersKeys = std::array<std::array<int, kControlCount>, 2>;  // positions per player

// For each control of the player, the first other control used at the same time that has the
// same key; nothing when there is none. Controls used at once: the shared ones (coin, start,
// test, service, the directions) with each other and with either button set; the buttons of
// one set (1 to 8, or 9 to 13, which games use instead of the first set); every control of the
// other player. Test and service are one for both players: only player 1's count. "null" is
// no key.
std::array<std::optional<PlayerControl>, kControlCount> keyConflicts(const PlayersKeys& keys,
                                                                     int player);

// What a marked control's tool tip says of the other control: %1 its caption, %2 its player's
// number. The player is named only for a control of the other player's own ("Also Start 1 of
// player 2"), not for the same player's ("Also Button 2") nor for the test and service keys
// that both players share ("Also Test").
inline constexpr const char* kAlsoUsedBy = KOLV_TEXT("Also %1");
inline constexpr const char* kAlsoUsedByPlayer = KOLV_TEXT("Also %1 of player %2");
bool conflictNamesPlayer(const PlayerControl& other, int player);

// The tool tip's line in English.
std::string conflictToolTip(const PlayerControl& other, int player);

}  // namespace kolv
