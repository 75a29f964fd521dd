#pragma once
// The parts of a catalogue entry ("N title|romset") and of the game line shown in the list.

#include <optional>
#include <string>
#include <string_view>

namespace kolv {

// What the game list shows for an entry: the text before the first '|', trimmed of blanks at
// both ends; an entry without '|' whole and unchanged.
std::string gameLineOf(std::string_view entry);

// The text after the first '|', trimmed of blanks at both ends; nothing when the entry holds
// no '|'.
std::optional<std::string> romsetOf(std::string_view entry);

// The number the emulator receives for a game line, as decimal text: the digits at its very
// start, up to the first blank (or the first other character that is not a digit), leading
// zeros dropped; "0" when the line does not begin with a digit or no game is selected.
std::string_view gameNumberDigits(std::string_view gameLine);

// The same number as an int: 0 also when it does not fit in an int, since no game has such a
// number.
int gameNumber(std::string_view gameLine);

}  // namespace kolv
