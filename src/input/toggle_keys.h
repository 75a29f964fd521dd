#pragma once
// The keys with which the Glide renderer plug-in switches a feature on and off while a game
// runs. Each is stored in glide_renderer.cfg as its Windows virtual-key code; the dialog offers
// them in the order of this table, which is also the order of its lists.

#include <array>
#include <cstddef>
#include <string_view>

namespace kolv {

struct ToggleKey {
    std::string_view name;  // shown in the dialog's lists
    int code;               // Windows virtual-key code; 0 is "none"
};

inline constexpr std::size_t kToggleKeyCount = 97;

// Every key that can be chosen, in list order; position 0 is "none". No two share a code.
const std::array<ToggleKey, kToggleKeyCount>& toggleKeys();

// The list position of the first entry with this code, or 0 ("none") when the table lacks it.
int FindToggleKey(int code);

// The code of the entry at a list position; 0 for a position outside the table.
int toggleKeyCode(int position);

}  // namespace kolv
