#include "bezel/bezel_layout.h"

#include <gtest/gtest.h>

namespace kolv {
namespace {

constexpr BezelSize k640{640, 480};
constexpr BezelSize k800{800, 600};
constexpr BezelSize k1024{1024, 768};

struct FrameCase {
    int innerWidth;
    int innerHeight;
    BezelSize size;
    PixelRect expected;
};

TEST(BezelLayout, FrameIsCentredAndEightPixelsShorter)
{
    const FrameCase cases[] = {
        {1280, 994, k640, {320, 261, 640, 472}},
        {1280, 994, k800, {240, 201, 800, 592}},
        {1280, 994, k1024, {128, 117, 1024, 760}},
        // odd differences drop their half
        {1281, 995, k640, {320, 261, 640, 472}},
        // a window smaller than the size: the frame goes partly off the window
        {1000, 700, k1024, {-12, -30, 1024, 760}},
        // negative odd halves are cut toward zero, not down
        {999, 699, k1024, {-12, -30, 1024, 760}},
        {801, 500, k1024, {-111, -130, 1024, 760}},
        // no size chosen yet
        {1280, 994, {}, {640, 501, 0, -8}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(framePlacement(c.innerWidth, c.innerHeight, c.size), c.expected)
            << c.innerWidth << "x" << c.innerHeight << " size " << c.size.width;
}

TEST(BezelLayout, EmulatorWindowHidesItsTitleAboveTheFrame)
{
    EXPECT_EQ(emulatorWindowPlacement(k640, {4, 19}), (PixelRect{-3, -23, 648, 503}));
    EXPECT_EQ(emulatorWindowPlacement(k1024, {3, 20}), (PixelRect{-2, -23, 1030, 791}));
    EXPECT_EQ(emulatorWindowPlacement(k800, {0, 0}), (PixelRect{1, 0, 800, 600}));
    EXPECT_EQ(emulatorWindowPlacement(k640, kDefaultFrameMetrics), (PixelRect{-3, -23, 648, 503}))
        << "without metrics of its own the window system hides 23 pixels of title";
}

TEST(BezelMenu, ItemsByPosition)
{
    struct Row {
        int index;
        BezelMenuAction action;
        std::optional<BezelSize> size;
    };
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
