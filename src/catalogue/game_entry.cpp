/*
 * Splits catalogue entries at the first '|' and reads the leading decimal number of a game line,
 * which is the number the emulator is given.
 */
#include "catalogue/game_entry.h"

#include "common/text.h"

#include <algorithm>
#include <charconv>

namespace kolv {

std::string gameLineOf(std::string_view entry)
{
    const auto bar = entry.find('|');
    if (bar == std::string_view::npos)
        return std::string(entry);
    return std::string(trimBlanks(entry.substr(0, bar)));
}

std::optional<std::string> romsetOf(std::string_view entry)
{
    const auto bar = entry.find('|');
    if (bar == std::string_view::npos)
        return std::nullopt;
    return std::string(trimBlanks(entry.substr(bar + 1)));
}

std::string_view gameNumberDigits(std::string_view gameLine)
{
    // Checking each character keeps a sign or a blank from starting a number.
    const auto digits = std::min(gameLine.find_first_not_of("0123456789"), gameLine.size());
    // Example: "007 Title" has 3 digits, and the first nonzero one is at index 2, giving "7"; "000
    // x" and "x" have no nonzero leading digit and give "0".
    const auto first = gameLine.substr(0, digits).find_first_not_of('0');
    if (first == std::string_view::npos)
        return "0";
    return gameLine.substr(first, digits - first);
}

int gameNumber(std::string_view gameLine)
{
    const auto digits = gameNumberDigits(gameLine);
    int number = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // from_chars reports out of range for more digits than an int holds, as with "99999999999",
    // and that case becomes 0.
    return result.ec == std::errc() ? number : 0;
}

}  // namespace kolv
