/*
 * Turns stored setting texts into whole numbers, switch states, timer intervals and booleans.
 * wholeTextNumber is the common gate: it accepts a text only when its leading number spans all of
 * it once blanks and tabs are trimmed, and the other readers narrow that result further.
 */
#include "settings/settings_values.h"

#include "common/numbers.h"
#include "common/text.h"

#include <cmath>

namespace kolv {
std::optional<double> wholeTextNumber(std::string_view text)
{
    const std::string_view trimmed = trimBlanksAndTabs(text);
    const auto number = leadingNumber(trimmed);
    // Trailing text is rejected: when the leading number is shorter than the trimmed text, nothing
    // comes back.
    if (!number || leadingNumberLength(trimmed) != trimmed.size())
        return std::nullopt;
    return number;
}

std::optional<std::int16_t> readCheckState(std::string_view text)
{
    const auto number = wholeTextNumber(text);
    return number ? toInt16HalfEven(*number) : std::nullopt;
}

std::optional<int> readSwitchState(std::string_view text)
{
    const auto state = readCheckState(text);
    if (!state || *state < 0 || *state > 2)
        return std::nullopt;
    return *state;
}

std::optional<std::int16_t> readListPosition(std::string_view text)
{
    // Unlike the other readers, this one allows text after the number; only the leading number
    // counts.
    return leadingInt16(text);
}

std::optional<int> readTimerInterval(std::string_view text)
{
    const auto number = wholeTextNumber(text);
    // The bounds at -0.5 and 65535.5 keep exactly the values whose rounding lands in 0 to 65535.
    // For example, 65535.4 passes and rounds to 65535, and -0.4 rounds to 0.
    if (!number || *number < -0.5 || *number >= 65535.5)
        return std::nullopt;
    return static_cast<int>(std::nearbyint(*number));
}

std::optional<bool> readBoolean(std::string_view text)
{
    const std::string_view trimmed = trimBlanksAndTabs(text);
    if (equalsIgnoreCase(trimmed, "True"))
        return true;
    if (equalsIgnoreCase(trimmed, "False"))
        return false;
    // Numbers are tried after the two words: "0" is false, while " 3 " or "0.5" is true.
    const auto number = wholeTextNumber(trimmed);
    if (!number)
        return std::nullopt;
    return *number != 0.0;
}

bool readIsOne(std::string_view text)
{
    const auto number = wholeTextNumber(text);
    // "1" and " 1.0 " count, but 1.5 does not.
    return number && *number == 1.0;
}

std::string_view booleanText(bool value)
{
    return value ? "True" : "False";
}

}  // namespace kolv
