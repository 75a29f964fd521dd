/*
 * Checks the order in which each player's controls are visited when they are set one by one, and
 * the captions and timed prompts shown for each control selector.
 */
#include "input/press_walk.h"

#include <gtest/gtest.h>

#include <vector>

namespace kolv {
namespace {

TEST(PressWalk, VisitsCoinStartDirectionsButtonsThenTestAndService)
{
    const std::vector<int> player1 = {0,  3,  7,  6,  5,  4,  8,  9,  10, 11, 12,
                                      13, 14, 15, 16, 17, 18, 19, 20, 1,  2};
    EXPECT_EQ(pressWalkOrder(0), player1);
    // Player 2 shares player 1's test and service keys.
    const std::vector<int> player2(player1.begin(), player1.end() - 2);
    EXPECT_EQ(pressWalkOrder(1), player2);
}

TEST(PressWalk, PromptsNameTheControlAndTheSecondsLeft)
{
    const std::pair<int, const char*> captions[] = {
        {0, "Coin 1"},         {1, "Test"}, {2, "Service"}, {3, "Start 1"},  {4, "Right"},
        {5, "Left"},           {6, "Down"}, {7, "Up"},      {8, "Button 1"}, {20, "Button 13"},
        {21, "the combo key"}, {22, ""},    {-1, ""},
    };
    // Selectors past the last named control, such as 22, and negative ones give an empty caption
    // rather than failing.
    for (const auto& [selector, caption] : captions)
        EXPECT_EQ(controlCaption(selector), caption) << selector;
    // Selector 7 is Up in the caption table above; the second argument is the seconds left, shown
    // in brackets.
    EXPECT_EQ(pressPrompt(7, 5), "Press the key or gamepad input for Up (5 s)");
    EXPECT_EQ(noEntryPrompt(3), "That key has no entry: pick one from the list (3 s)");
}

}  // namespace
}  // namespace kolv
