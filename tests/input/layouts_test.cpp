/*
 * Checks layoutSelections, which gives the position of every selector for a layout number and
 * player, and the captions the layout buttons show. The expected selections are written as display
 * names and turned into positions by positionOf; layouts 0 to 4 are checked for both players, and
 * other numbers must give the Keyboard layout.
 */
#include "input/layouts.h"

#include <gtest/gtest.h>

#include <string>

namespace kolv {
namespace {

using Names = std::array<std::string_view, kSelectorCount>;

struct LayoutCase {
    int layout;
    int player;
    Names names;  // display names of selectors 0 to 21; "null" is the first of that name
};

// Selector order: coin, test, service, start, right, left, down, up, btn1 to btn13, combo key.
const LayoutCase kCases[] = {
    {0, 0, {"5", "F3", "F2", "1", "Right", "Left", "Down", "Up", "A", "S", "D",
            "Z", "X",  "C",  "Q", "W",     "A",    "S",    "D",  "Z", "X", "null#"}},
    {0, 1, {"6", "F3", "F2", "2", "Numpad 6", "Numpad 4", "Numpad 2", "Numpad 8",
            "H", "J",  "K",  "N", "M",        ",",        "Y",        "U",
            "H", "J",  "K",  "N", "M",        "null#"}},
    {1, 0, {"5",    "F3",   "F2",   "j1b9", "j1right", "j1left", "j1down", "j1up",
            "j1b1", "j1b4", "j1b5", "j1b2", "j1b3",    "j1b7",   "Q",      "W",
            "j1b1", "j1b4", "j1b5", "j1b2", "j1b3",    "null#"}},
    {1, 1, {"6",    "F3",   "F2",   "j2b9", "j2right", "j2left", "j2down", "j2up",
            "j2b1", "j2b4", "j2b5", "j2b2", "j2b3",    "j2b7",   "Y",      "U",
            "j2b1", "j2b4", "j2b5", "j2b2", "j2b3",    "null#"}},
    {2, 0, {"3",        "F3",         "F2",        "1",        "Numpad 6",  "Numpad 4",
            "Numpad 2", "Numpad 8",   "Left Ctrl", "Left Alt", "Space",     "Left Shift",
            "Z",        "X",          "null",      "null",     "Left Ctrl", "Left Alt",
            "Space",    "Left Shift", "Z",         "null#"}},
    {2, 1, {"4", "F3", "F2", "2",    "G",    "D", "F", "R", "A", "S", "Q",
            "W", "E",  "[",  "null", "null", "A", "S", "Q", "W", "E", "null#"}},
    {3, 0, {"j1b7", "F3",   "F2",   "j1b9", "j1right", "j1left", "j1down", "j1up",
            "j1b4", "j1b5", "j1b6", "j1b1", "j1b2",    "j1b3",   "Q",      "W",
            "j1b4", "j1b5", "j1b6", "j1b1", "j1b2",    "null#"}},
    {3, 1, {"j2b7", "F3",   "F2",   "j2b9", "j2right", "j2left", "j2down", "j2up",
            "j2b4", "j2b5", "j2b6", "j2b1", "j2b2",    "j2b3",   "Y",      "U",
            "j2b4", "j2b5", "j2b6", "j2b1", "j2b2",    "null#"}},
    {4, 0, {"5",    "F3",   "F2",   "1",    "j1right", "j1left", "j1down", "j1up",
            "j1b1", "j1b2", "j1b3", "j1b4", "j1b5",    "j1b6",   "Q",      "W",
            "j1b1", "j1b2", "j1b3", "j1b4", "j1b5",    "null#"}},
    {4, 1, {"6",    "F3",   "F2",   "2",    "j2right", "j2left", "j2down", "j2up",
            "j2b1", "j2b2", "j2b3", "j2b4", "j2b5",    "j2b6",   "Y",      "U",
            "j2b1", "j2b2", "j2b3", "j2b4", "j2b5",    "null#"}},
};

// "null#" is the trailing null, "null" the first entry of that name.
int positionOf(std::string_view name)
{
    // The marker is needed because findKeyByName("null") gives the first null, while the combo key
    // selector holds the trailing one.
    if (name == "null#")
        return kTrailingNull;
    // A name with no entry becomes -1, so that selector fails instead of the test throwing.
    return findKeyByName(name).value_or(-1);
}

TEST(LayoutSelections, SetEverySelectorOfTheShownPlayer)
{
    for (const LayoutCase& c : kCases) {
        const KeySelections selections = layoutSelections(c.layout, c.player);
        for (std::size_t selector = 0; selector < c.names.size(); ++selector)
            EXPECT_EQ(selections[selector], positionOf(c.names[selector]))
                << "layout " << c.layout << " player " << c.player << " selector " << selector
                << " shows " << keyList()[static_cast<std::size_t>(selections[selector])].name;
    }
}

TEST(LayoutSelections, HotRodNullIsTheFirstNull)
{
    // Layout 2 leaves buttons 7 and 8 of player 1 and button 8 of player 2 on the first null.
    EXPECT_EQ(layoutSelections(2, 0)[14], kFirstNull);
    EXPECT_EQ(layoutSelections(2, 1)[15], kFirstNull);
}

TEST(LayoutSelections, UnknownLayoutGivesTheKeyboardLayout)
{
    // Numbers outside 0 to 4, above and below, give the Keyboard layout of that player.
    EXPECT_EQ(layoutSelections(5, 1), FillKeyLists(1));
    EXPECT_EQ(layoutSelections(-1, 0), FillKeyLists(0));
}

TEST(LayoutButtons, CaptionsInVisualOrder)
{
    std::string shown;
    // kLayoutVisualOrder lists layout numbers in button order, each indexing kLayoutCaptions; the
    // loop adds a comma after every caption, the last one too.
    for (const int layout : kLayoutVisualOrder)
        shown += std::string(kLayoutCaptions[static_cast<std::size_t>(layout)]) + ",";
    EXPECT_EQ(shown, "Keyboard,Gravis,SW,Pad,Hot Rod,");
}

}  // namespace
}  // namespace kolv
