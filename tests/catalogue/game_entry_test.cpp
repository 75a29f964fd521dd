/*
 * Checks the text helpers that split a catalogue entry at its first '|' into the shown game line
 * and the romset, and that read a game number from the digits at the start of a line. Without a
 * '|' the whole entry is the line and there is no romset. With a '|', blanks are trimmed from both
 * sides but tabs are kept.
 */
#include "catalogue/game_entry.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace kolv {
namespace {

using namespace std::string_literals;

TEST(GameEntry, LineAndRomsetOfAnEntry)
{
    // Each case pairs an entry with its expected line and romset. A nullopt romset stands for an
    // entry with no '|' at all.
    const struct {
        std::string entry;
        std::string line;
        std::optional<std::string> romset;
    } cases[] = {
        {"12 Kikaioh (JP)|KIKAIOH", "12 Kikaioh (JP)", "KIKAIOH"},
        {"  27 My Game  |  mygame  ", "27 My Game", "mygame"},
        {"27 My Game\t|mygame", "27 My Game\t", "mygame"},
        {"a|b|c", "a", "b|c"},
        {"|x", "", "x"},
        {"28 Nothing after|", "28 Nothing after", ""},
        // Without '|' the text is shown whole, blanks and all.
        {"Notes", "Notes", std::nullopt},
        {"  27 Spaced  ", "  27 Spaced  ", std::nullopt},
        {"", "", std::nullopt},
        {"a\0b|c"s, "a\0b"s, "c"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        EXPECT_EQ(gameLineOf(c.entry), c.line);
        EXPECT_EQ(romsetOf(c.entry), c.romset);
    }
}

TEST(GameEntry, GameNumberOfALine)
{
    // digits: what the emulator's command line receives; number: the same for the slideshow.
    const struct {
        std::string line;
        // Leading zeros are dropped, as "007" gives "7". Reading stops at the first non-digit, so
        // "12abc" gives "12". A line that does not begin with a digit, including one that begins
        // with a blank or a sign, gives "0".
        std::string digits;
        // This is 0 whenever the digits do not fit an int. So 2147483647 survives, while
        // 99999999999 gives 0 even though its digits still pass through whole.
        int number;
    } cases[] = {
        {"12 Kikaioh (JP)", "12", 12},
        {"1 Star Gladiator (JP)", "1", 1},
        {"24 Xevious 3D/G (JP) Ver. A", "24", 24},
        {"5", "5", 5},
        {"27", "27", 27},
        {"007 Bond", "7", 7},
        {"0 Zero", "0", 0},
        {"12abc Title", "12", 12},
        {"2147483647 Largest", "2147483647", 2147483647},
        {"99999999999 Too large", "99999999999", 0},
        {"Notes", "0", 0},
        {" 12 Leading blank", "0", 0},
        {"-5 Minus", "0", 0},
        {"+5 Plus", "0", 0},
        {"", "0", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(gameNumberDigits(c.line), c.digits);
        EXPECT_EQ(gameNumber(c.line), c.number);
    }
}

}  // namespace
}  // namespace kolv
