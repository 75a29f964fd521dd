/*
 * Checks where config files live and how accepted text reaches them. Each ConfigFile has a common
 * file in the application folder and, for a game, a copy in its cfg subfolder. A GameContext
 * carries that folder, the game line and the per-game switch. chosenFilePath uses the context to
 * pick the file to read, and writeAccepted uses it to decide which files to write. File tests run
 * in a TempFolder, whose / operator gives a path inside it.
 */
#include "config/file_set.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace kolv {
namespace {

using test::TempFolder;

TEST(ConfigFileSet, PerGamePathsKeepTheGameLineUnchanged)
{
    const GameContext context{"/emu/", "12 Kikaioh (JP)", true};
    EXPECT_EQ(commonFilePath(context.appPath, ConfigFile::Core), "/emu/kolv.cfg");
    // Each copy is named with the game line as it stands, then an underscore, then the common
    // file's name, inside cfg.
    const std::pair<ConfigFile, std::string> cases[] = {
        {ConfigFile::Core, "/emu/cfg/12 Kikaioh (JP)_kolv.cfg"},
        {ConfigFile::Renderer, "/emu/cfg/12 Kikaioh (JP)_renderer.cfg"},
        {ConfigFile::Glide, "/emu/cfg/12 Kikaioh (JP)_glide_renderer.cfg"},
        {ConfigFile::Controller, "/emu/cfg/12 Kikaioh (JP)_controller.cfg"},
    };
    for (const auto& [file, path] : cases)
        EXPECT_EQ(perGameFilePath(context, file), path);
}

TEST(ConfigFileSet, GameLinesThatCannotBeFileNamesHaveNoCopies)
{
    // A slash, backslash, colon, asterisk, question mark, quote, angle bracket, pipe or tab makes
    // perGameFilePath return nothing, and so do the dot names and the empty line, so that game has
    // no copy.
    for (const std::string line :
         {"24 Xevious 3D/G (JP) Ver. A", "24 Beastorizer (US) *bootleg*", "a\\b", "C:x", "what?",
          "a\"b", "<a>", "a|b", "tab\there", ".", "..", ""}) {
        EXPECT_FALSE(perGameFilePath(GameContext{"/emu/", line, true}, ConfigFile::Core)) << line;
    }
    // High bytes, brackets, semicolons, hashes and equals signs are still accepted.
    EXPECT_TRUE(perGameFilePath(GameContext{"/emu/", "27 Caf\xe9 [beta]; #1 = ok", true},
                                ConfigFile::Core));
}

TEST(ConfigFileSet, TheCopyIsChosenOnlyWhileTheSwitchIsOnAndItHasContent)
{
    TempFolder emu;
    emu.write("kolv.cfg", "common");
    GameContext context{emu.path(), "12 Kikaioh (JP)", true};
    EXPECT_EQ(chosenFilePath(context, ConfigFile::Core), emu / "kolv.cfg");

    emu.write("cfg/12 Kikaioh (JP)_kolv.cfg", "");
    EXPECT_EQ(chosenFilePath(context, ConfigFile::Core), emu / "kolv.cfg") << "empty copy";

    emu.write("cfg/12 Kikaioh (JP)_kolv.cfg", "own");
    EXPECT_EQ(chosenFilePath(context, ConfigFile::Core), emu / "cfg/12 Kikaioh (JP)_kolv.cfg");

    // With the switch off, the common file is chosen even though a non-empty copy exists.
    context.gameSetting = false;
    EXPECT_EQ(chosenFilePath(context, ConfigFile::Core), emu / "kolv.cfg");
}

TEST(ConfigFileSet, AcceptWritesTheCommonFileAndTheCopyWhileTheSwitchIsOn)
{
    TempFolder emu;
    emu.makeFolder("cfg");
    const GameContext on{emu.path(), "12 Kikaioh (JP)", true};
    // Text lands in both files exactly, carriage returns included.
    ASSERT_TRUE(writeAccepted(on, ConfigFile::Renderer, "new\r\n"));
    EXPECT_EQ(emu.read("renderer.cfg"), "new\r\n");
    EXPECT_EQ(emu.read("cfg/12 Kikaioh (JP)_renderer.cfg"), "new\r\n");

    const GameContext off{emu.path(), "12 Kikaioh (JP)", false};
    ASSERT_TRUE(writeAccepted(off, ConfigFile::Renderer, "later\r\n"));
    EXPECT_EQ(emu.read("renderer.cfg"), "later\r\n");
    EXPECT_EQ(emu.read("cfg/12 Kikaioh (JP)_renderer.cfg"), "new\r\n") << "copy left alone";
}

TEST(ConfigFileSet, AcceptNeverCreatesTheCfgFolderNorWritesOutsideIt)
{
    TempFolder emu;
    const GameContext context{emu.path(), "12 Kikaioh (JP)", true};
    ASSERT_TRUE(writeAccepted(context, ConfigFile::Core, "x"));
    // A missing cfg folder is not an error: writeAccepted succeeds with the common file alone.
    EXPECT_FALSE(emu.exists("cfg"));

    const GameContext slash{emu.path(), "24 Xevious 3D/G (JP) Ver. A", true};
    emu.makeFolder("cfg");
    ASSERT_TRUE(writeAccepted(slash, ConfigFile::Core, "y"));
    // A game line with a slash has no copy, so cfg stays empty rather than gaining a nested path.
    EXPECT_TRUE(std::filesystem::is_empty(emu / "cfg"));
}

// A game line near the file system's name limit: the copy's own name fits, so the copy must be
// written even though the copy's name leaves no room for a longer temporary name beside it.
TEST(ConfigFileSet, ACopyWhoseNameIsNearTheLimitIsWritten)
{
    TempFolder emu;
    emu.makeFolder("cfg");
    const std::string line = "12 " + std::string(240 - 3, 'K');
    const std::string copy = "cfg/" + line + "_controller.cfg";
    // The line is 3 plus 237, so 240 characters. With _controller.cfg appended it is 255, the
    // copy's name length once cfg/ is taken off.
    ASSERT_EQ(copy.size() - 4, 255u);
    ASSERT_TRUE(writeAccepted(GameContext{emu.path(), line, true}, ConfigFile::Controller, "new"));
    EXPECT_EQ(emu.read("controller.cfg"), "new");
    EXPECT_EQ(emu.read(copy), "new");
}

// Accept is done only when every file it should write was written.
TEST(ConfigFileSet, AcceptSaysSoWhenTheCopyCannotBeWritten)
{
    TempFolder emu;
    // A folder at the copy's path makes that one write fail while the common file can still be
    // written.
    emu.makeFolder("cfg/12 Kikaioh (JP)_renderer.cfg");  // a folder where the copy goes
    const GameContext context{emu.path(), "12 Kikaioh (JP)", true};
    EXPECT_FALSE(writeAccepted(context, ConfigFile::Renderer, "new\r\n"));
    EXPECT_EQ(emu.read("renderer.cfg"), "new\r\n") << "the common file is still written";
    // A failed copy write leaves whatever already stands at the copy's path.
    EXPECT_TRUE(std::filesystem::is_directory(emu / "cfg/12 Kikaioh (JP)_renderer.cfg"));
}

// Written through, as an editor does: the file the link names gets the text, the link stays.
TEST(ConfigFileSet, ACopyThatIsALinkIsWrittenThrough)
{
    TempFolder emu;
    emu.makeFolder("cfg");
    const std::string outside = emu.write("outside.txt", "keep");
    std::filesystem::create_symlink(outside, emu / "cfg/12 Kikaioh (JP)_kolv.cfg");
    ASSERT_TRUE(
        writeAccepted(GameContext{emu.path(), "12 Kikaioh (JP)", true}, ConfigFile::Core, "new"));
    EXPECT_EQ(emu.read("outside.txt"), "new");
    EXPECT_TRUE(std::filesystem::is_symlink(emu / "cfg/12 Kikaioh (JP)_kolv.cfg"));
}

}  // namespace
}  // namespace kolv
