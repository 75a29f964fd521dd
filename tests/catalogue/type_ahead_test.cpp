#include "catalogue/catalogue_tables.h"
#include "catalogue/game_entry.h"
#include "catalogue/type_ahead.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kolv {
namespace {

using Lines = std::vector<std::string>;

Lines gameLines(const char* version)
{
    Lines lines;
    for (const std::string& entry : catalogueEntries(version))
        lines.push_back(gameLineOf(entry));
    return lines;
}

TEST(TypeAhead, RepeatedKeyWalksThroughTheTitlesAndWraps)
{
    const Lines lines = gameLines("1.01");
    // Game numbers of the titles beginning with S, in list order; from the last one the key
    // wraps to the first.
    const int expected[] = {2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 13,
                            17, 18, 24, 40, 48, 49, 50, 57, 64, 1,  2};
    int selected = 0;  // "1 Star Gladiator (JP)"
    for (const int number : expected) {
        selected = typeAheadPosition(lines, selected, 'S');
        ASSERT_EQ(selected, number - 1)
            << "expected " << lines[static_cast<std::size_t>(number - 1)];
    }
    EXPECT_EQ(lines[63], "64 Shanghai Matekibuyuu (JP)");
}

TEST(TypeAhead, KeysAndSelections)
{
    const Lines lines = {"1 Alpha",    "2 beta", "3 Bravo", "Notes",
                         "27 3D Game", "x ",     "",        "4 Alpha Two"};
    const struct {
        int selected;
        char key;
        int result;
    } cases[] = {
        {0, 'Q', 0},                // no title begins with Q: the selection stays
        {3, 'Q', 3},  {0, 'B', 1},  // letter case aside
        {1, 'b', 2},  {2, 'B', 1},  // wraps to the first match
        {-1, 'A', 0},               // nothing selected: the search starts at the top
        {0, 'A', 7},  {7, 'A', 0},
        {2, 'N', 3},   // a line without a blank is matched by its first character
        {0, '3', 4},   // digits
        {0, 'X', 0},   // a line ending in its first blank has no title character
        {99, 'B', 1},  // a position beyond the list searches from the top
        {0, ' ', 0},   // keys other than letters and digits change nothing
        {0, '\0', 0}, {0, '[', 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "selected " << c.selected << " key '" << c.key << "'");
        EXPECT_EQ(typeAheadPosition(lines, c.selected, c.key), c.result);
    }
}

TEST(TypeAhead, EmptyListKeepsNoSelection)
{
    EXPECT_EQ(typeAheadPosition({}, -1, 'A'), -1);
}

}  // namespace
}  // namespace kolv
