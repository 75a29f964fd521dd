#include "common/numbers.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace kolv {
namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::size_t skipDigits(std::string_view text, std::size_t at)
{
    while (at < text.size() && isDigit(text[at]))
        ++at;
    return at;
}

// Length of the exponent part starting at text[at] ("E+12", "d3"), or 0 when there is none.
std::size_t exponentLength(std::string_view text, std::size_t at)
{
    if (at >= text.size()
        || (text[at] != 'e' && text[at] != 'E' && text[at] != 'd' && text[at] != 'D'))
        return 0;
    std::size_t end = at + 1;
    if (end < text.size() && (text[end] == '+' || text[end] == '-'))
        ++end;
    const std::size_t digitsEnd = skipDigits(text, end);
    return digitsEnd == end ? 0 : digitsEnd - at;
}

}  // namespace

std::size_t leadingNumberLength(std::string_view text)
{
    std::size_t at = text.find_first_not_of(" \t");
    if (at == std::string_view::npos)
        return 0;
    if (text[at] == '+' || text[at] == '-')
        ++at;
    const std::size_t intEnd = skipDigits(text, at);
    std::size_t end = intEnd;
    bool anyDigit = intEnd > at;
    if (end < text.size() && text[end] == '.') {
        const std::size_t fracEnd = skipDigits(text, end + 1);
        anyDigit = anyDigit || fracEnd > end + 1;
        end = fracEnd;
    }
    return anyDigit ? end + exponentLength(text, end) : 0;
}

std::optional<double> leadingNumber(std::string_view text)
{
    const std::size_t length = leadingNumberLength(text);
    if (length == 0)
        return std::nullopt;
    std::string number(text.substr(0, length));
    for (char& c : number) {
        if (c == 'd' || c == 'D')
            c = 'e';  // the "D" exponent of double-precision literals
    }
    return std::strtod(number.c_str(), nullptr);
}

double leadingNumberOrZero(std::string_view text)
{
    return leadingNumber(text).value_or(0.0);
}

double leadingNumberBlanksSkipped(std::string_view text)
{
    // Only the part that can still be a number is gathered, so a long line of text costs one
    // pass and a copy of that part at most.
    const std::string_view part = text.substr(0, text.find_first_not_of(" \t0123456789+-.eEdD"));
    if (part.find_first_of(" \t") == std::string_view::npos)
        return leadingNumberOrZero(part);
    std::string packed(part);
    std::erase_if(packed, [](char c) { return c == ' ' || c == '\t'; });
    return leadingNumberOrZero(packed);
}

std::optional<std::int16_t> toInt16HalfEven(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const double rounded = std::nearbyint(value);  // default rounding mode: half to even
    if (rounded < -32768.0 || rounded > 32767.0)
        return std::nullopt;
    return static_cast<std::int16_t>(rounded);
}

int hexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::optional<std::int16_t> leadingInt16(std::string_view text)
{
    return toInt16HalfEven(leadingNumberOrZero(text));
}

std::optional<std::string> plainDecimalText(double value)
{
    // Below 10^15 every whole number is exact in a double and prints digit for digit.
    if (!std::isfinite(value) || std::fabs(value) >= 1e15)
        return std::nullopt;
    if (value == 0.0)
        value = 0.0;   // no "-0"
    char digits[400];  // the smallest fraction needs about 330 characters in fixed notation
    const auto result =
        std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed);
    if (result.ec != std::errc())
        return std::nullopt;
    return std::string(digits, result.ptr);
}

}  // namespace kolv
