#pragma once
// Assigning keys by pressing them: which controls the walk through a player's controls visits
// and in which order, how long it waits for each, and the line that tells the player what to
// press.

#include <string>
#include <string_view>
#include <vector>

namespace kolv {

// Each control waits this long for a press before the walk moves on.
inline constexpr int kPressSeconds = 5;

// The selectors the walk visits for player 0 or 1: Coin 1, Start 1, the four directions, the
// buttons 1 to 13, then Test and Service, which only player 1 has.
std::vector<int> pressWalkOrder(int player);

// The control a selector stands for, as the player knows it: "Coin 1", "Up", "Button 3",
// "the combo key"; "" for a number that is no selector.
std::string controlCaption(int selector);

// "Press the key or gamepad input for Up (5 s)".
std::string pressPrompt(int selector, int secondsLeft);

// After a key that has no entry: the player picks one from the list (or presses another).
std::string noEntryPrompt(int secondsLeft);

}  // namespace kolv
