/*
 * Checks keyConflicts, which for the shown player gives each control the other control bound to
 * the same key, and conflictToolTip, which words that control as an "Also ..." tip. Each case
 * starts from both players' Keyboard layouts, applies its assignments, and collects the marks of
 * player 0 then player 1 in selector order, compared in full with the expected list.
 */
#include "input/key_conflicts.h"
#include "input/key_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kolv {
namespace {

int key(const char* name)
{
    // value() throws if no entry has the name, which fails the test instead of using a bad
    // position.
    return findKeyByName(name).value();
}

// Both players on their Keyboard layout.
PlayersKeys keyboardLayouts()
{
    PlayersKeys keys{};
    for (int player = 0; player < 2; ++player) {
        // Only the first kControlCount selectors of the layout are copied into the players' keys.
        const KeySelections layout = FillKeyLists(player);
        for (int s = 0; s < kControlCount; ++s)
            keys[static_cast<std::size_t>(player)][static_cast<std::size_t>(s)] =
                layout[static_cast<std::size_t>(s)];
    }
    return keys;
}

struct Assignment {
    int player;
    int selector;
    int position;
};

struct Mark {
    int player;  // the player shown
    int selector;
    std::string toolTip;
};

struct ConflictCase {
    const char* what;
    std::vector<Assignment> changes;  // over both Keyboard layouts
    std::vector<Mark> marks;          // every marked control of both players
};

// Selector numbers follow the control order coin, test, service, start, right, left, down, up,
// then buttons 1 to 13 from 8, so button 10 is 17.
constexpr int kCoin = 0, kTest = 1, kStart = 3, kUp = 7, kBtn1 = 8, kBtn2 = 9, kBtn7 = 14,
              kBtn9 = 16, kBtn10 = 17;

TEST(KeyConflicts, MarksKeysOfControlsUsedAtOnce)
{
    // S is already buttons 2 and 10 of player 1, so Start 1 on S marks three controls, yet buttons
    // 2 and 10 never mark each other, as the fifth case shows with both on S and nothing marked.
    const ConflictCase cases[] = {
        {"the Keyboard layout of each player", {}, {}},
        {"Start 1 and button 2",
         {{0, kStart, key("S")}},
         {{0, kStart, "Also Button 2"}, {0, kBtn2, "Also Start 1"}, {0, kBtn10, "Also Start 1"}}},
        {"buttons 2 and 7",
         {{1, kBtn7, key("J")}},
         {{1, kBtn2, "Also Button 7"}, {1, kBtn7, "Also Button 2"}}},
        {"a control of each player",
         {{1, kCoin, key("A")}},
         {{0, kBtn1, "Also Coin 1 of player 2"},
          {0, kBtn9, "Also Coin 1 of player 2"},
          {1, kCoin, "Also Button 1 of player 1"}}},
        {"button 2 and button 10: one set or the other", {{0, kBtn10, key("S")}}, {}},
        {"null is no key",
         {{0, kUp, kTrailingNull},
          {0, kCoin, kTrailingNull},
          {1, kCoin, kFirstNull},
          {0, kBtn7, kFirstNull}},
         {}},
        {"player 2 on the test key that both players share",
         {{1, kBtn1, key("F3")}},
         {{0, kTest, "Also Button 1 of player 2"}, {1, kBtn1, "Also Test"}}},
        {"player 2's own test key is not written and takes no part", {{1, kTest, key("A")}}, {}},
        {"a direction and a button of the second set",
         {{0, kUp, key("Z")}},
         {{0, kUp, "Also Button 4"}, {0, 11, "Also Up"}, {0, 19, "Also Up"}}},
    };
    // Each case starts again from fresh layouts, so no assignment carries over to the next case.
    for (const ConflictCase& c : cases) {
        PlayersKeys keys = keyboardLayouts();
        for (const Assignment& a : c.changes)
            keys[static_cast<std::size_t>(a.player)][static_cast<std::size_t>(a.selector)] =
                a.position;
        std::vector<Mark> marks;
        for (int player = 0; player < 2; ++player) {
            const auto conflicts = keyConflicts(keys, player);
            for (int s = 0; s < kControlCount; ++s) {
                // An empty entry means the control shares its key with nothing.
                if (const auto& other = conflicts[static_cast<std::size_t>(s)])
                    marks.push_back({player, s, conflictToolTip(*other, player)});
            }
        }
        // The sizes must match before the loop indexes both lists.
        ASSERT_EQ(marks.size(), c.marks.size()) << c.what;
        for (std::size_t i = 0; i < marks.size(); ++i) {
            EXPECT_EQ(marks[i].player, c.marks[i].player) << c.what << " #" << i;
            EXPECT_EQ(marks[i].selector, c.marks[i].selector) << c.what << " #" << i;
            EXPECT_EQ(marks[i].toolTip, c.marks[i].toolTip) << c.what << " #" << i;
        }
    }
}

TEST(KeyConflicts, NoPlayerShownMarksNothing)
{
    PlayersKeys keys = keyboardLayouts();
    keys[0][kStart] = key("S");
    // With -1 every entry is empty, even with Start 1 on S.
    for (const auto& conflict : keyConflicts(keys, -1))
        EXPECT_FALSE(conflict);
}

}  // namespace
}  // namespace kolv
