// controller.cfg on disk: which copy is read, what Accept writes, the plug-in facts.

#include "common/clock.h"
#include "config/controller_settings.h"
#include "config_test_support.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

namespace kolv {
namespace {

using test::kClock;
using test::kGame;

// Path of the per-game copy inside the emulator folder: the kGame name followed by
// _controller.cfg, in cfg.
const std::string kControllerCopy = "cfg/12 Kikaioh (JP)_controller.cfg";

// Backdates the file's modification time by age; the plug-in facts read from the folder depend on
// that time.
void setAge(const std::string& path, std::chrono::hours age)
{
    std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now() - age);
}

// About 25 years, old enough that controller.klv counts as an old plug-in in
// PluginFactsComeFromTheFolder.
constexpr std::chrono::hours kTwentyFiveYears{24 * 365 * 25};

// Reads through load with the context's folder, game name and per-game switch.
ControllerSettings readFolder(const GameContext& context)
{
    ControllerSettings settings;
    settings = ControllerSettings::load(context);
    return settings;
}

TEST(ControllerFile, PerGameCopyIsReadWhileTheSwitchIsOn)
{
    test::TempFolder folder;
    folder.write("controller.cfg", "coin=k6\r\n");
    folder.write(kControllerCopy, "coin=k7\r\n");
    // With the switch on, the copy's coin=k7 wins and names entry 6; with it off, the common
    // file's coin=k6 names entry 5.
    const std::pair<bool, int> cases[] = {{true, 6}, {false, 5}};
    for (const auto& [gameSetting, coinName] : cases) {
        const ControllerSettings settings = readFolder({folder.path(), kGame, gameSetting});
        EXPECT_EQ(settings.KeyAssignments()[0][0], findKeyByName(std::to_string(coinName)))
            << gameSetting;
    }
    folder.write(kControllerCopy, "");  // an empty copy does not count
    EXPECT_EQ(readFolder({folder.path(), kGame, true}).KeyAssignments()[0][0], findKeyByName("5"));
}

TEST(ControllerFile, AcceptWritesCommonFileAndCopy)
{
    test::TempFolder folder;
    folder.makeFolder("cfg");
    folder.write("controller.klv", "plug-in");
    setAge(folder / "controller.klv", kTwentyFiveYears);
    const GameContext context{folder.path(), kGame, true};
    ControllerSettings settings = readFolder(context);
    // No controller.cfg existed, so the expected ending is the sequential form of 21 bare key
    // lines; its first line is k2F, the key chosen here for control 0.
    settings.selectKey(0, findKeyByName("V").value());
    ASSERT_TRUE(settings.accept(context, kClock));
    const std::string written = folder.read("controller.cfg");
    EXPECT_TRUE(written.starts_with(";Created with Quen's Kolv Front End 2026-12-12 22:08:50\r\n"));
    EXPECT_TRUE(written.ends_with("\r\n; \r\nk2F\r\nk3D\r\n"
                                  "k3C\r\nk2\r\nkCD\r\nkCB\r\nkD0\r\nkC8\r\nk1E\r\nk1F\r\nk20\r\n"
                                  "k2C\r\nk2D\r\nk2E\r\nk10\r\nk11\r\nk1E\r\nk1F\r\nk20\r\nk2C\r\n"
                                  "k2D\r\n"));
    // With the switch on, the copy receives exactly the same bytes as the common file.
    EXPECT_EQ(folder.read(kControllerCopy), written);
}

TEST(ControllerFile, SwitchOffLeavesTheCopyAlone)
{
    test::TempFolder folder;
    folder.write(kControllerCopy, "coin=k7\r\n");
    const GameContext context{folder.path(), kGame, false};
    // Accept succeeds with the switch off, yet it rewrites only controller.cfg.
    ASSERT_TRUE(readFolder(context).accept(context, kClock));
    EXPECT_EQ(folder.read(kControllerCopy), "coin=k7\r\n");
    // No plug-in file: the date is unknown and the [General] block is written.
    EXPECT_NE(folder.read("controller.cfg").find("\r\n[General]\r\n"), std::string::npos);
}

TEST(ControllerFile, PluginFactsComeFromTheFolder)
{
    test::TempFolder folder;
    folder.write("controller.cfg", "[all]\r\nusekaillera=1\r\n[player1]\r\ncoin=k6\r\n");
    const GameContext context{folder.path(), "", false};

    ControllerSettings missing = readFolder(context);
    // Without kailleraclient.dll or controller.klv both features are off, even though the file
    // asks for usekaillera=1.
    EXPECT_FALSE(missing.kailleraEnabled());
    EXPECT_FALSE(missing.directXVisible());

    folder.write("kailleraclient.dll", "client");
    folder.write("controller.klv", "plug-in");
    setAge(folder / "controller.klv", kTwentyFiveYears);
    const ControllerSettings old = readFolder(context);
    EXPECT_TRUE(old.kailleraEnabled());
    EXPECT_EQ(old.kailleraChoice(), 1);
    // An old controller.klv with the client present enables the kaillera choice and keeps the
    // file's 1, while directXVisible stays false.
    EXPECT_FALSE(old.directXVisible());

    setAge(folder / "controller.klv", std::chrono::hours(1));
    const ControllerSettings recent = readFolder(context);
    // A controller.klv only an hour old turns this around: directXVisible is true, and kaillera is
    // disabled even with the client present.
    EXPECT_TRUE(recent.directXVisible());
    EXPECT_FALSE(recent.kailleraEnabled());
}

}  // namespace
}  // namespace kolv
