#pragma once
// What a settings dialog's number box takes as typed. The rule belongs to the file model whose
// value the box edits; the dialog only applies it to key presses.

#include <cstddef>

namespace kolv {

struct NumberBoxTyping {
    std::size_t limit;  // the most characters typing may give the box

    // Backspace always reaches the box; a digit only while fewer than limit characters stay
    // beside the selection it replaces; any other character never.
    constexpr bool takes(char32_t typed, std::size_t kept) const
    {
        return typed == U'\b' || (typed >= U'0' && typed <= U'9' && kept < limit);
    }
};

}  // namespace kolv
