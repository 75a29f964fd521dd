/*
 * Checks the fixed table of toggle keys: its two ends, that its codes rise strictly, the names
 * that follow from their codes, and the two lookups between a code and a table position.
 */
#include "input/toggle_keys.h"

#include <gtest/gtest.h>

#include <string>

namespace kolv {
namespace {

TEST(ToggleKeys, CodesRiseThroughTheWholeTableSoNoneRepeats)
{
    const auto& keys = toggleKeys();
    EXPECT_EQ(keys.front().name, "none");
    EXPECT_EQ(keys.front().code, 0);
    EXPECT_EQ(keys.back().name, "ScrollLock");
    EXPECT_EQ(keys.back().code, 145);
    // A strict rise from position 1 onward means no code appears twice, so each code maps to at
    // most one position.
    for (std::size_t i = 1; i < keys.size(); ++i) {
        EXPECT_LT(keys[i - 1].code, keys[i].code) << "at position " << i;
        EXPECT_FALSE(keys[i].name.empty()) << "at position " << i;
    }
}

// Runs of the table whose names follow from their codes.
TEST(ToggleKeys, NamedRunsFollowTheirCodes)
{
    // Codes 48 to 57 are named by the single character char(code); 65 to 90 follow the same rule
    // except 89, whose expected name is lower case.
    for (int code = 48; code <= 57; ++code)
        EXPECT_EQ(toggleKeys()[FindToggleKey(code)].name, std::string(1, char(code)));
    for (int code = 65; code <= 90; ++code) {
        const std::string expected = code == 89 ? "y" : std::string(1, char(code));
        EXPECT_EQ(toggleKeys()[FindToggleKey(code)].name, expected) << code;
    }
    // These runs are offset: code 96 is NUMPAD0 (96 - 96 = 0) and code 112 is F1 (112 - 111 = 1).
    for (int code = 96; code <= 105; ++code)
        EXPECT_EQ(toggleKeys()[FindToggleKey(code)].name, "NUMPAD" + std::to_string(code - 96));
    for (int code = 112; code <= 123; ++code)
        EXPECT_EQ(toggleKeys()[FindToggleKey(code)].name, "F" + std::to_string(code - 111));
}

TEST(FindToggleKey, FindsListedCodesAndGivesNoneForOthers)
{
    const struct {
        int code;
        std::string_view name;
    } cases[] = {
        {0, "none"},
        {8, "BackSpace "},
        {9, "Tab"},
        {12, "Clear"},
        {13, "Return"},
        {16, "Shift"},
        {20, "Capital"},
        {27, "Escape"},
        {32, "SpaceBar"},
        {37, "LeftArrow"},
        {44, "PrintScreen"},
        {47, "Help"},
        {91, "LeftWin"},
        {93, "AppsWin"},
        {95, "Sleep"},
        {106, "NP_MULTIPLY"},
        {108, "NP_SEPARATOR"},
        {111, "NP_DIVIDE"},
        {122, "F11"},
        {144, "NumLock"},
        {145, "ScrollLock"},
        // Codes the table lacks.
        {1, "none"},
        {2, "none"},
        {94, "none"},
        {124, "none"},
        {143, "none"},
        {146, "none"},
        {255, "none"},
        {4095, "none"},
        {-1, "none"},
    };
    // A code the table lacks, whether negative, in a gap such as 94, or past the last code 145,
    // lands on position 0, the none entry.
    for (const auto& c : cases)
        EXPECT_EQ(toggleKeys()[FindToggleKey(c.code)].name, c.name) << c.code;
    EXPECT_EQ(FindToggleKey(94), 0);
}

TEST(ToggleKeyCode, IsTheCodeAtAPositionAndZeroOutsideTheTable)
{
    for (std::size_t position = 0; position < kToggleKeyCount; ++position) {
        const int code = toggleKeyCode(static_cast<int>(position));
        EXPECT_EQ(code, toggleKeys()[position].code);
        // Code and position round-trip for every position, which holds only because no code
        // repeats.
        EXPECT_EQ(FindToggleKey(code), static_cast<int>(position));
    }
    // Position -1 and position kToggleKeyCount both fall outside the table and give code 0, the
    // same code as none.
    EXPECT_EQ(toggleKeyCode(-1), 0);
    EXPECT_EQ(toggleKeyCode(static_cast<int>(kToggleKeyCount)), 0);
}

}  // namespace
}  // namespace kolv
