/*
 * Checks the bezel menu's mapping from item position to action and window size, and how a stored
 * size setting is read back as an item position.
 */
#include "bezel/bezel_layout.h"
#include "bezel_sizes.h"

#include <gtest/gtest.h>

namespace kolv {
namespace {

using test::k1024;
using test::k640;
using test::k800;

TEST(BezelMenu, ItemsByPosition)
{
    struct Row {
        int index;
        BezelMenuAction action;
        std::optional<BezelSize> size;
    };
    // Position 0 chooses the picture and 2 to 4 choose the three sizes in order. Every other
    // position, negative or far past the end, does nothing and has no size.
    const Row rows[] = {
        {0, BezelMenuAction::ChoosePicture, std::nullopt},
        {1, BezelMenuAction::Nothing, std::nullopt},
        {2, BezelMenuAction::ChooseSize, k640},
        {3, BezelMenuAction::ChooseSize, k800},
        {4, BezelMenuAction::ChooseSize, k1024},
        {5, BezelMenuAction::Nothing, std::nullopt},
        {-1, BezelMenuAction::Nothing, std::nullopt},
        {32767, BezelMenuAction::Nothing, std::nullopt},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(bezelMenuAction(row.index), row.action) << row.index;
        EXPECT_EQ(bezelMenuSize(row.index), row.size) << row.index;
    }
    EXPECT_EQ(kBezelMenu[0].text, "&Background Graphic...");
    EXPECT_EQ(kBezelMenu[4].text, "1024x768");
}

TEST(BezelMenu, StoredSizeNamesTheItemToPerform)
{
    // Text is trimmed and read as a number, exponent included, then rounded with halves to even
    // (3.5 to 4, 2.5 to 2). Negative and out-of-menu numbers pass; non-numbers and a number as
    // large as 40000 give no item.
    const std::pair<std::string_view, std::optional<int>> cases[] = {
        {"2", 2},
        {"3", 3},
        {"4", 4},
        {"0", 0},
        {"1", 1},
        {"7", 7},
        {"-3", -3},
        {" 4 ", 4},
        {"3.5", 4},
        {"2.5", 2},
        {"4E0", 4},
        {"", std::nullopt},
        {"big", std::nullopt},
        {"3x", std::nullopt},
        {"40000", std::nullopt},
    };
    for (const auto& [text, item] : cases)
        EXPECT_EQ(sizeSettingItem(text), item) << '"' << text << '"';
    EXPECT_EQ(sizeSettingText(2), "2");
    EXPECT_EQ(sizeSettingText(4), "4");
}

}  // namespace
}  // namespace kolv
