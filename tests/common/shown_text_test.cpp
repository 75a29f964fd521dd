#include "common/shown_text.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

namespace kolv {
namespace {

TEST(FillText, PutsEachArgumentInItsPlaceOnce)
{
    struct Case {
        std::string_view pattern;
        std::array<std::string_view, 2> arguments;
        std::string_view filled;
    };
    const Case cases[] = {
        {"%1 does not exist.", {"/emu/Kolv.exe", ""}, "/emu/Kolv.exe does not exist."},
        {"Also %1 of player %2", {"Start 1", "2"}, "Also Start 1 of player 2"},
        {"%2 before %1", {"a", "b"}, "b before a"},
        // An argument is never read again for places of its own.
        {"%1 and %2", {"%2", "x"}, "%2 and x"},
        // A place without an argument, a lone % and a % at the end stay as they are.
        {"%3 of %1", {"a", "b"}, "%3 of a"},
        {"100 % sure", {"a", "b"}, "100 % sure"},
        {"100%", {"a", "b"}, "100%"},
        {"no places", {"a", "b"}, "no places"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fillText(c.pattern, {c.arguments[0], c.arguments[1]}), c.filled) << c.pattern;
}

}  // namespace
}  // namespace kolv
