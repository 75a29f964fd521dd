/*
 * Checks the number readers. leadingNumber skips leading blanks and tabs, then reads a signed
 * decimal with an optional fraction and an exponent written with e or D; it gives nothing when no
 * digit comes first. leadingNumberBlanksSkipped also skips blanks and tabs inside the number and
 * gives 0 instead of nothing. toInt16HalfEven rounds halves to the even neighbour and refuses
 * results outside int16.
 */
#include "common/numbers.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace kolv {
namespace {

struct LeadingCase {
    std::string text;
    std::optional<double> number;
};

TEST(LeadingNumber, ReadsTheNumberAtTheStart)
{
    // An exponent without digits is left unread, so "4e" gives 4. Reading stops where the number
    // cannot go on, so "0x10" gives 0 and "1,5" gives 1.
    const LeadingCase cases[] = {
        {"12 Kikaioh (JP)", 12.0},
        {"  -3", -3.0},
        {"\t7x", 7.0},
        {"2.5", 2.5},
        {".5", 0.5},
        {"1e3", 1000.0},
        {"1D2", 100.0},
        {"4e", 4.0},
        {"5e+", 5.0},
        {"abc", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {".", std::nullopt},
        {"+.", std::nullopt},
        {"0x10", 0.0},
        {"1,5", 1.0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(leadingNumber(c.text), c.number) << '"' << c.text << '"';
}

TEST(LeadingNumber, BlanksAndTabsInsideTheNumberAreSkipped)
{
    // After the 7 come a mebibyte of blanks and an "x". The reader must walk the whole run and
    // still return 7.
    const std::string longTail = "7" + std::string(1 << 20, ' ') + "x";
    const LeadingCase cases[] = {
        {"6 40", 640.0},   {" 44 1 00 ", 44100.0}, {"6\t40", 640.0}, {"- 2", -2.0},
        {"1 e 3", 1000.0}, {"12 Kikaioh", 12.0},   {"1 2x3", 12.0},  {"none", 0.0},
        {"", 0.0},         {longTail, 7.0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(leadingNumberBlanksSkipped(c.text), c.number)
            << '"' << c.text.substr(0, 20) << '"';
}

TEST(LeadingNumber, HugeExponentIsInfiniteNotUndefined)
{
    // 1e400 overflows a double, yet the reader returns a value, and toInt16HalfEven must refuse
    // that value.
    const auto number = leadingNumber("1e400");
    ASSERT_TRUE(number);
    EXPECT_FALSE(toInt16HalfEven(*number));
}

TEST(ToInt16HalfEven, RoundsHalvesToTheEvenNeighbourWithinRange)
{
    // Range is judged after rounding. 32767.5 rounds to the even 32768 and is refused, while
    // -32768.5 rounds to -32768 and is kept.
    const std::pair<double, std::optional<std::int16_t>> cases[] = {
        {0.5, 0},
        {1.5, 2},
        {2.5, 2},
        {-0.5, 0},
        {-1.5, -2},
        {2.4999, 2},
        {32767.0, 32767},
        {32767.5, std::nullopt},
        {32767.4, 32767},
        {-32768.0, -32768},
        {-32768.5, -32768},
        {-32769.0, std::nullopt},
        {99999999999.0, std::nullopt},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(toInt16HalfEven(value), expected) << value;
}

}  // namespace
}  // namespace kolv
