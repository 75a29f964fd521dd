#pragma once
// Conversions of stored setting texts into what their readers need. Each returns nothing when
// the text cannot be converted; the reader then leaves its target as it was.

#include <cstdint>
#include <optional>
#include <string_view>

namespace kolv {

// A text that is one number as a whole (blanks allowed around it), e.g. " 2 " or "1.5".
std::optional<double> wholeTextNumber(std::string_view text);

// A switch state: the text as a 16-bit whole number (a half to the even neighbour). The
// caller's check box then takes it only when it is 0, 1 or 2.
std::optional<std::int16_t> readCheckState(std::string_view text);

// "LastUsedGame": the leading number of the text (0 when there is none) as a 16-bit number.
std::optional<std::int16_t> readListPosition(std::string_view text);

// "ShotInterval", "[Pad] StopHold": a whole number the timer can take, 0 to 65535 milliseconds.
std::optional<int> readTimerInterval(std::string_view text);

// "Bezel", "ListAvailableGames", "[Pad] Enabled": "True" or "False" in any letter case, or a
// number (any number other than 0 is true).
std::optional<bool> readBoolean(std::string_view text);

// "Close", "GameSetting", "Log": a switch state, 0 (off), 1 (on) or 2 (grey), as readCheckState
// reads it; any other number is a state the switch cannot take.
std::optional<int> readSwitchState(std::string_view text);

// "StartTrainer": true only when the text is the number 1.
bool readIsOne(std::string_view text);

// The stored forms.
std::string_view booleanText(bool value);  // "True" / "False"

}  // namespace kolv
