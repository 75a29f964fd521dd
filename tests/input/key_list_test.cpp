/*
 * Checks the fixed key list: the names and codes at positions, the key text that KeyCode makes and
 * FindKey reads back, lookup by name, the control names of the file, and each player's default
 * keyboard selections. Positions below 143 hold keyboard keys, 143 and 184 hold "null", and 144 to
 * 183 hold the joystick inputs of two pads.
 */
#include "input/key_list.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace kolv {
namespace {

std::string nameAt(int position)
{
    return keyList()[static_cast<std::size_t>(position)].name;
}

TEST(KeyList, PositionsHoldTheirEntries)
{
    const std::pair<int, std::string> cases[] = {
        {0, "Escape"}, {5, "5"},       {29, "A"},           {36, "K"},
        {40, "`"},     {42, "\\"},     {83, "< > Or \\ |"}, {121, "Up"},
        {142, "Mail"}, {143, "null"},  {144, "j1up"},       {147, "j1down"},
        {148, "j1b1"}, {163, "j1b16"}, {164, "j2up"},       {183, "j2b16"},
        {184, "null"},
    };
    for (const auto& [position, name] : cases)
        EXPECT_EQ(nameAt(position), name) << position;
}

TEST(KeyList, CodesAscendExceptTheCursorBlockAndZeroForNonKeys)
{
    const auto& list = keyList();
    std::set<int> codes;
    // The keyboard entries have nonzero, distinct codes; every entry from 143 on has code 0.
    for (int i = 0; i < 143; ++i) {
        EXPECT_NE(list[static_cast<std::size_t>(i)].code, 0) << i;
        codes.insert(list[static_cast<std::size_t>(i)].code);
    }
    EXPECT_EQ(codes.size(), 143u) << "keyboard codes are unique";
    for (int i = 143; i < kKeyCount; ++i)
        EXPECT_EQ(list[static_cast<std::size_t>(i)].code, 0) << i;
    // The cursor block runs Home, End, Up, Down, Left, Right, Page Up, Page Down, Insert, Delete.
    const int cursorCodes[] = {0xC7, 0xCF, 0xC8, 0xD0, 0xCB, 0xCD, 0xC9, 0xD1, 0xD2, 0xD3};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(list[static_cast<std::size_t>(119 + i)].code, cursorCodes[i]) << 119 + i;
    // In the main block a position is one less than its code: Q at 15 has code 0x10.
    EXPECT_EQ(list[15].name, "Q");
    EXPECT_EQ(list[15].code, 0x10);
}

TEST(ParseKeySource, ReadsNameAndHexCode)
{
    // A source line is a name padded to its column, then a two-digit hexadecimal code in either
    // case; a single space, a non-hex digit, three digits or an empty line all fail.
    const auto escape = parseKeySource("Escape          01");
    ASSERT_TRUE(escape);
    EXPECT_EQ(escape->name, "Escape");
    EXPECT_EQ(escape->code, 1);
    const auto lower = parseKeySource("  Web Back      ea");
    ASSERT_TRUE(lower);
    EXPECT_EQ(lower->name, "Web Back");
    EXPECT_EQ(lower->code, 0xEA);
    const auto joystick = parseKeySource("j1up            00");
    ASSERT_TRUE(joystick);
    EXPECT_EQ(joystick->code, 0);
    for (const char* bad : {"Escape 01", "Escape          0G", "Escape          011", ""})
        EXPECT_FALSE(parseKeySource(bad)) << bad;
}

TEST(KeyCode, GivesTheKeyTextOfAPosition)
{
    // The text is "k" plus the code in upper-case hex with no leading zero, so Escape's code 1
    // gives "k1"; joystick inputs give their names, and null and out-of-range positions give
    // "k00".
    const std::pair<int, std::string> cases[] = {
        {0, "k1"},    {29, "k1E"},   {121, "kC8"},   {107, "kA0"}, {142, "kEC"}, {143, "k00"},
        {184, "k00"}, {144, "j1up"}, {183, "j2b16"}, {-1, "k00"},  {185, "k00"},
    };
    for (const auto& [position, text] : cases)
        EXPECT_EQ(KeyCode(position), text) << position;
    EXPECT_EQ(nameAt(107), "Mute");
}

TEST(FindKey, FindsThePositionAKeyTextNames)
{
    // Case is ignored and leading zeros are read through; text that matches no code falls back to
    // the names, as "kana" and "k" show, and anything unmatched or overflowing gives 0, which is
    // also Escape's position.
    const std::pair<std::string, int> cases[] = {
        {"k1e", 29},  {"K1E", 29},    {"kc8", 121},
        {"k06", 5},   {"j2b16", 183}, {"null", 143},
        {"k00", 143}, {"k0", 143},    {"kana", 89},
        {"KANA", 89}, {"k2f", 46},    {"k00000000000000000000002f", 46},
        {"k", 36},  // no hexadecimal digits after "k": the key named "K"
        {"kff", 0},   {"joy", 0},     {"", 0},
        {"k2g", 0},   {"k-1", 0},     {"kffffffffffffffffffffffffffff", 0},
        {"k 1e", 0},
    };
    for (const auto& [text, position] : cases)
        EXPECT_EQ(FindKey(text), position) << '"' << text << '"';
    EXPECT_EQ(nameAt(89), "Kana");
    EXPECT_EQ(nameAt(46), "V");
}

TEST(FindKey, ReadsBackEveryKeyText)
{
    for (int position = 0; position < kKeyCount; ++position) {
        // Both "null" entries share "k00", which names the first of them.
        const int expected = position == kTrailingNull ? kFirstNull : position;
        EXPECT_EQ(FindKey(KeyCode(position)), expected) << position;
    }
}

TEST(FindKeyByName, IgnoresCaseAndTakesTheFirstMatch)
{
    // The first null, not the trailing one, answers to "null"; "j3up" has no entry, so the result
    // is empty.
    EXPECT_EQ(findKeyByName("null"), kFirstNull);
    EXPECT_EQ(findKeyByName("NUMPAD 6"), 76);
    EXPECT_EQ(findKeyByName("right"), 124);
    EXPECT_FALSE(findKeyByName("j3up"));
}

TEST(ControlFileKey, NamesTheControlsOfTheFile)
{
    // Test, service and anything outside 0 to 20 have no name in the file.
    const std::pair<int, std::string> cases[] = {
        {0, "coin"}, {1, ""},       {2, ""},  {3, "start"}, {4, "right"}, {7, "up"},
        {8, "btn1"}, {20, "btn13"}, {21, ""}, {22, ""},     {-1, ""},
    };
    for (const auto& [selector, key] : cases)
        EXPECT_EQ(controlFileKey(selector), key) << selector;
}

TEST(FillKeyLists, SelectsThePlayersKeyboardLayout)
{
    const std::array<std::string, kSelectorCount> player1 = {
        "5", "F3", "F2", "1", "Right", "Left", "Down", "Up", "A", "S", "D",
        "Z", "X",  "C",  "Q", "W",     "A",    "S",    "D",  "Z", "X", "null"};
    const std::array<std::string, kSelectorCount> player2 = {
        "6", "F3", "F2", "2", "Numpad 6", "Numpad 4", "Numpad 2", "Numpad 8", "H", "J", "K",
        "N", "M",  ",",  "Y", "U",        "H",        "J",        "K",        "N", "M", "null"};
    const std::pair<int, const std::array<std::string, kSelectorCount>*> cases[] = {{0, &player1},
                                                                                    {1, &player2}};
    for (const auto& [player, names] : cases) {
        // Player 1's keys sit on the left of the keyboard and player 2's on the right and keypad,
        // each repeated for buttons 9 to 13.
        const KeySelections selections = FillKeyLists(player);
        for (int selector = 0; selector < kSelectorCount; ++selector)
            EXPECT_EQ(nameAt(selections[static_cast<std::size_t>(selector)]),
                      (*names)[static_cast<std::size_t>(selector)])
                << "player " << player << " selector " << selector;
        // The combo key selector holds the trailing null, not the first one.
        EXPECT_EQ(selections[kComboKeySelector], kTrailingNull);
    }
}

}  // namespace
}  // namespace kolv
