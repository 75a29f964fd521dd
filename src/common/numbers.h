#pragma once
// Number reading as the emulator's files need it: the leading decimal number of a text and
// its conversion to a 16-bit whole number with an exact half going to the even neighbour.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kolv {

// The decimal number at the start of text: leading blanks and tabs skipped, an optional sign,
// digits with an optional fraction and an optional exponent ("E" or "D"). Reading stops at the
// first character that cannot continue the number. Nothing when the text does not begin with
// a number. Very large exponents give an infinite value, never undefined behaviour.
std::optional<double> leadingNumber(std::string_view text);

// How many characters of text the leading number takes, leading blanks included; 0 when the
// text does not begin with a number.
std::size_t leadingNumberLength(std::string_view text);

// The leading number, or 0 when there is none.
double leadingNumberOrZero(std::string_view text);

// The leading number with blanks and tabs inside it skipped ("6 40" reads as 640, "- 2" as -2),
// or 0 when there is none: how the configuration readers take a number line's value.
double leadingNumberBlanksSkipped(std::string_view text);

// value brought to the nearest whole number (a half to the even neighbour), when the result
// lies in the range of a 16-bit signed integer; nothing for NaN, infinities and larger values.
std::optional<std::int16_t> toInt16HalfEven(double value);

// The value of a hexadecimal digit (either letter case), or -1.
int hexDigitValue(char c);

// The leading number of text as a 16-bit whole number (0 when there is no number); nothing
// when it does not fit.
std::optional<std::int16_t> leadingInt16(std::string_view text);

// A value as a number box shows it: plain decimal digits, without an exponent ("1e3" gives
// "1000", "-0" gives "0"). Nothing for values that plain digits cannot hold exactly (not
// finite, or 10^15 and beyond): the box then keeps its text.
std::optional<std::string> plainDecimalText(double value);

}  // namespace kolv
