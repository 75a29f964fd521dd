/*
 * Finds, for each control of one player, the first other control that has the same key and that a
 * game reads at the same time. keyConflicts walks the player's own controls, and firstConflict
 * scans that player's controls and then the other player's, keeping only those that pass
 * usedAtOnce and sameKey. The tool tip functions turn a found control into the text shown on the
 * marked control.
 */
#include "input/key_conflicts.h"

#include "input/key_list.h"
#include "input/press_walk.h"

namespace kolv {
namespace {

// Selectors 0 to 7 (coin, test, service, start and the directions) are shared, 8 to 15 are buttons
// 1 to 8, and 16 and up are buttons 9 to 13.
constexpr int kFirstSetFirst = buttonSelector(1);
constexpr int kSecondSetFirst = buttonSelector(9);

enum class Group { Shared, FirstSet, SecondSet };

Group groupOf(int selector)
{
    if (selector >= kSecondSetFirst)
        return Group::SecondSet;
    return selector >= kFirstSetFirst ? Group::FirstSet : Group::Shared;
}

bool sharedByBothPlayers(int selector)
{
    return selector == kTestSelector || selector == kServiceSelector;
}

// Whether the control exists for that player: player 2's test and service are player 1's.
bool ownControl(int player, int selector)
{
    return player == 0 || !sharedByBothPlayers(selector);
}

// Whether a game uses both controls at once.
bool usedAtOnce(const PlayerControl& a, const PlayerControl& b)
{
    // For one player, a button of the first set and a button of the second set never count as used
    // together. For example, player 1's btn1 (8) and btn9 (16) both default to "A", yet they are
    // no conflict.
    if (a.player != b.player)
        return true;
    const Group first = groupOf(a.selector);
    const Group second = groupOf(b.selector);
    return first == Group::Shared || second == Group::Shared || first == second;
}

int keyOf(const PlayersKeys& keys, const PlayerControl& control)
{
    return keys[static_cast<std::size_t>(control.player)]
               [static_cast<std::size_t>(control.selector)];
}

bool sameKey(const PlayersKeys& keys, const PlayerControl& a, const PlayerControl& b)
{
    // Keys are compared by their key text, so both "null" entries, and any position outside the
    // list, give "k00" and never make a conflict.
    const std::string key = KeyCode(keyOf(keys, a));
    return key != KeyCode(kTrailingNull) && key == KeyCode(keyOf(keys, b));
}

std::optional<PlayerControl> firstConflict(const PlayersKeys& keys, const PlayerControl& control)
{
    // The player's own controls first, then the other player's.
    for (const int player : {control.player, 1 - control.player}) {
        for (int selector = 0; selector < kControlCount; ++selector) {
            const PlayerControl other{player, selector};
            // Skips the control itself and player 2's test and service, which belong to player 1.
            if ((player == control.player && selector == control.selector)
                || !ownControl(player, selector))
                continue;
            if (usedAtOnce(control, other) && sameKey(keys, control, other))
                return other;
        }
    }
    return std::nullopt;
}

}  // namespace

std::array<std::optional<PlayerControl>, kControlCount> keyConflicts(const PlayersKeys& keys,
                                                                     int player)
{
    std::array<std::optional<PlayerControl>, kControlCount> conflicts;
    if (player != 0 && player != 1)
        return conflicts;
    for (int selector = 0; selector < kControlCount; ++selector) {
        const PlayerControl control{player, selector};
        if (ownControl(player, selector))
            conflicts[static_cast<std::size_t>(selector)] = firstConflict(keys, control);
    }
    return conflicts;
}

bool conflictNamesPlayer(const PlayerControl& other, int player)
{
    return other.player != player && !sharedByBothPlayers(other.selector);
}

std::string conflictToolTip(const PlayerControl& other, int player)
{
    const std::string caption = controlCaption(other.selector);
    return conflictNamesPlayer(other, player)
               ? fillText(kAlsoUsedByPlayer, {caption, std::to_string(other.player + 1)})
               : fillText(kAlsoUsedBy, {caption});
}

}  // namespace kolv
