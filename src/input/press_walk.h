#pragma once
// Assigning keys by pressing them: which controls the walk through a player's controls visits
// and in which order, how long it waits for each, and the line that tells the player what to
// press.

#include "common/shown_text.h"

#include <string>
#include <string_view>
#include <vector>

namespace kolv {

// Each control waits this long for a press before the walk moves on.
inline constexpr int kPressSeconds = 5;

// The selectors the walk visits for player 0 or 1: Coin 1, Start 1, the four directions, the
// buttons 1 to 13, then Test and Service, which only player 1 has.
std::vector<int> pressWalkOrder(int player);

// The control a selector stands for, as the player knows it: its caption ("Coin 1", "Up", "the
// combo key"), or "Button %1" with the button's number; "" for a number that is no selector.
struct ControlCaption {
    const char* pattern = "";
    int number = 0;
};
ControlCaption controlCaptionOf(int selector);

// The caption in English: "Coin 1", "Button 3".
std::string controlCaption(int selector);

// What the walk tells the player: %1 the control's caption, %2 the seconds left.
inline constexpr const char* kPressPrompt =
    KOLV_TEXT("Press the key or gamepad input for %1 (%2 s)");
// After a key that has no entry: the player picks one from the list (or presses another).
// %1 the seconds left.
inline constexpr const char* kNoEntryPrompt =
    KOLV_TEXT("That key has no entry: pick one from the list (%1 s)");

// The prompts in English.
std::string pressPrompt(int selector, int secondsLeft);
std::string noEntryPrompt(int secondsLeft);

}  // namespace kolv
