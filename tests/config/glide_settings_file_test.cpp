/*
 * Checks GlideSettings::load and accept against real files in temporary folders. load reads the
 * copy while the switch is on and the copy has content, otherwise the common file. It gives the
 * default model when neither can be read. accept writes writeText's output for the clock's time to
 * the common file and, where allowed, to the game's copy. FixedClock pins that time, so the
 * written bytes can be compared with writeText called directly.
 */
#include "common/clock.h"
#include "config/glide_settings.h"
#include "config_test_support.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace kolv {
namespace {

using test::kGame;

using test::TempFolder;

// Must match the copy name built from kGame, because tests write this file by hand.
constexpr std::string_view kGlideCopy = "cfg/12 Kikaioh (JP)_glide_renderer.cfg";
constexpr std::string_view kCommon = "glide_renderer.cfg";

GameContext contextFor(const TempFolder& folder, bool gameSetting, std::string_view game = kGame)
{
    return {folder.path(), std::string(game), gameSetting};
}

TEST(GlideSettingsLoad, ReadsTheFileTheGameSettingSwitchChooses)
{
    const struct {
        bool commonPresent;
        std::string_view copy;  // "" for no copy
        bool gameSetting;
        // 12 is what a default model holds, 3 comes from the common file and 7 from the copy.
        int expectedResolution;
    } cases[] = {
        {false, "", false, 12},
        {false, "", true, 12},
        {true, "", false, 3},
        {true, "", true, 3},
        {true, "Resolution = 7", false, 3},
        {true, "Resolution = 7", true, 7},
        {false, "Resolution = 7", true, 7},
    };
    // Each row gets a fresh folder. The last row shows that a copy is read even when no common
    // file exists.
    for (const auto& c : cases) {
        TempFolder folder;
        folder.makeFolder("cfg");
        if (c.commonPresent)
            folder.write(kCommon, "Resolution = 3\r\n");
        if (!c.copy.empty())
            folder.write(kGlideCopy, c.copy);
        const GlideSettings s = GlideSettings::load(contextFor(folder, c.gameSetting));
        EXPECT_EQ(s.resolution(), c.expectedResolution)
            << c.commonPresent << " '" << c.copy << "' " << c.gameSetting;
    }
}

TEST(GlideSettingsLoad, AnEmptyCopyOrAnUnreadableFileCountsAsAbsent)
{
    TempFolder folder;
    folder.write(kCommon, "Resolution = 3\r\n");
    folder.write(kGlideCopy, "");
    EXPECT_EQ(GlideSettings::load(contextFor(folder, true)).resolution(), 3);

    TempFolder unreadable;
    // A folder cannot be read as the file, so load returns a default model.
    unreadable.makeFolder(kCommon);  // a folder where the file should be
    EXPECT_EQ(GlideSettings::load(contextFor(unreadable, false)), GlideSettings());
}

TEST(GlideSettingsAccept, WritesTheCommonFileAndTheGamesCopyWhileTheSwitchIsOn)
{
    const FixedClock clock(makeLocalTime(2026, 12, 12, 22, 8, 50));
    GlideSettings s;
    s.chooseResolution(7);
    const std::string expected = s.writeText(clock.now());

    TempFolder folder;
    folder.makeFolder("cfg");
    ASSERT_TRUE(s.accept(contextFor(folder, true), clock));
    EXPECT_EQ(folder.read(kCommon), expected);
    EXPECT_EQ(folder.read(kGlideCopy), expected);
    // Loading what accept wrote gives back an equal model, closing the round trip through disk.
    EXPECT_EQ(GlideSettings::load(contextFor(folder, true)), s);
}

TEST(GlideSettingsAccept, LeavesTheCopyAloneWhereNoneMayBeWritten)
{
    const FixedClock clock(makeLocalTime(2026, 1, 2, 3, 4, 5));
    const GlideSettings s;

    TempFolder off;  // switch off: an earlier copy stays as it was
    off.write(kGlideCopy, "Resolution = 7\r\n");
    ASSERT_TRUE(s.accept(contextFor(off, false), clock));
    EXPECT_EQ(off.read(kGlideCopy), "Resolution = 7\r\n");
    EXPECT_EQ(off.read(kCommon), s.writeText(clock.now()));

    // With the switch on but no cfg folder, accept still succeeds and writes only the common file.
    TempFolder noCfg;  // the cfg folder is never created
    ASSERT_TRUE(s.accept(contextFor(noCfg, true), clock));
    EXPECT_FALSE(noCfg.exists("cfg"));
    EXPECT_TRUE(noCfg.exists(kCommon));

    TempFolder slash;  // a game line that cannot name a file has no copy
    slash.makeFolder("cfg");
    ASSERT_TRUE(s.accept(contextFor(slash, true, "24 Xevious 3D/G (JP) Ver. A"), clock));
    EXPECT_TRUE(std::filesystem::is_empty(slash / "cfg"));
}

}  // namespace
}  // namespace kolv
