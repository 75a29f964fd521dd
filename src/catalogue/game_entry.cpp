#include "catalogue/game_entry.h"

#include "common/text.h"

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

int gameNumber(std::string_view gameLine)
{
    // Checking the first character keeps a sign or a blank from starting a number.
    if (gameLine.empty() || gameLine.front() < '0' || gameLine.front() > '9')
        return 0;
    int number = 0;
    const auto result = std::from_chars(gameLine.data(), gameLine.data() + gameLine.size(), number);
    return result.ec == std::errc() ? number : 0;
}

}  // namespace kolv
