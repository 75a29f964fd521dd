#pragma once
// The five layout presets of the controller dialog: each sets every key selector of the shown
// player at once.

#include "common/shown_text.h"
#include "input/key_list.h"

#include <array>
#include <string_view>

namespace kolv {

inline constexpr int kLayoutCount = 5;

// Captions of btnDefault(0) to btnDefault(4).
// "Keyboard" and "Pad" are words a person reads; the others are the names of controllers.
inline constexpr std::array<std::string_view, kLayoutCount> kLayoutCaptions = {
    KOLV_TEXT("Keyboard"), "Gravis", "Hot Rod", "SW", KOLV_TEXT("Pad")};

// The layout buttons from left to right.
inline constexpr std::array<int, kLayoutCount> kLayoutVisualOrder = {0, 1, 3, 4, 2};

// The selections of layout 0 to 4 for player 0 or 1: the player's Keyboard layout with the
// layout's own entries over it; the combo key selector goes back to the trailing null. A
// layout outside 0 to 4 gives the Keyboard layout.
KeySelections layoutSelections(int layout, int player);

}  // namespace kolv
