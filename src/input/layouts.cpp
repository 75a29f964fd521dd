/*
 * Turns a layout number and a player into a full set of selector positions. layoutSelections
 * starts from FillKeyLists, picks the layout's table through entriesOf, rewrites "jN" names for
 * the player with entryName, and places each name it can find. Selectors a table leaves out keep
 * their Keyboard default, such as coin in Gravis, or test and service in every layout.
 */
#include "input/layouts.h"

#include <span>
#include <string>

namespace kolv {
namespace {

// One selector of a layout. Names are display names; "jN" at the start stands for the shown
// player's joystick, "j1" or "j2".
struct LayoutEntry {
    int selector;
    std::string_view player1;
    std::string_view player2;
};

constexpr std::string_view kJoystickMark = "jN";

constexpr std::array<LayoutEntry, 16> kGravis = {{
    {3, "jNb9", "jNb9"},
    {4, "jNright", "jNright"},
    {5, "jNleft", "jNleft"},
    {6, "jNdown", "jNdown"},
    {7, "jNup", "jNup"},
    {8, "jNb1", "jNb1"},
    {9, "jNb4", "jNb4"},
    {10, "jNb5", "jNb5"},
    {11, "jNb2", "jNb2"},
    {12, "jNb3", "jNb3"},
    {13, "jNb7", "jNb7"},
    {16, "jNb1", "jNb1"},
    {17, "jNb4", "jNb4"},
    {18, "jNb5", "jNb5"},
    {19, "jNb2", "jNb2"},
    {20, "jNb3", "jNb3"},
}};

// Hot Rod names keyboard keys, with different keys per player. Its "null" entries for buttons 7
// and 8 resolve by name to position 143, which writes "k00" just as the trailing null does.
constexpr std::array<LayoutEntry, 19> kHotRod = {{
    {0, "3", "4"},        {3, "1", "2"},           {4, "Numpad 6", "G"},   {5, "Numpad 4", "D"},
    {6, "Numpad 2", "F"}, {7, "Numpad 8", "R"},    {8, "Left Ctrl", "A"},  {9, "Left Alt", "S"},
    {10, "Space", "Q"},   {11, "Left Shift", "W"}, {12, "Z", "E"},         {13, "X", "["},
    {14, "null", "null"}, {15, "null", "null"},    {16, "Left Ctrl", "A"}, {17, "Left Alt", "S"},
    {18, "Space", "Q"},   {19, "Left Shift", "W"}, {20, "Z", "E"},
}};

constexpr std::array<LayoutEntry, 17> kSw = {{
    {0, "jNb7", "jNb7"},
    {3, "jNb9", "jNb9"},
    {4, "jNright", "jNright"},
    {5, "jNleft", "jNleft"},
    {6, "jNdown", "jNdown"},
    {7, "jNup", "jNup"},
    {8, "jNb4", "jNb4"},
    {9, "jNb5", "jNb5"},
    {10, "jNb6", "jNb6"},
    {11, "jNb1", "jNb1"},
    {12, "jNb2", "jNb2"},
    {13, "jNb3", "jNb3"},
    {16, "jNb4", "jNb4"},
    {17, "jNb5", "jNb5"},
    {18, "jNb6", "jNb6"},
    {19, "jNb1", "jNb1"},
    {20, "jNb2", "jNb2"},
}};

constexpr std::array<LayoutEntry, 15> kPad = {{
    {4, "jNright", "jNright"},
    {5, "jNleft", "jNleft"},
    {6, "jNdown", "jNdown"},
    {7, "jNup", "jNup"},
    {8, "jNb1", "jNb1"},
    {9, "jNb2", "jNb2"},
    {10, "jNb3", "jNb3"},
    {11, "jNb4", "jNb4"},
    {12, "jNb5", "jNb5"},
    {13, "jNb6", "jNb6"},
    {16, "jNb1", "jNb1"},
    {17, "jNb2", "jNb2"},
    {18, "jNb3", "jNb3"},
    {19, "jNb4", "jNb4"},
    {20, "jNb5", "jNb5"},
}};

std::span<const LayoutEntry> entriesOf(int layout)
{
    switch (layout) {
    case 1:
        return kGravis;
    case 2:
        return kHotRod;
    case 3:
        return kSw;
    case 4:
        return kPad;
    default:
        // Layout 0 (Keyboard) and any unknown number have no entries, so the Keyboard defaults
        // come back unchanged.
        return {};
    }
}

std::string entryName(std::string_view name, int player)
{
    if (name.starts_with(kJoystickMark))
        return "j" + std::to_string(player + 1) + std::string(name.substr(kJoystickMark.size()));
    return std::string(name);
}

}  // namespace

KeySelections layoutSelections(int layout, int player)
{
    KeySelections selections = FillKeyLists(player);
    for (const LayoutEntry& entry : entriesOf(layout)) {
        const auto name = entryName(player == 0 ? entry.player1 : entry.player2, player);
        // A name the list doesn't have leaves the Keyboard default in place.
        if (const auto position = findKeyByName(name))
            selections[static_cast<std::size_t>(entry.selector)] = *position;
    }
    return selections;
}

}  // namespace kolv
