/*
 * Checks how the roms folder is chosen. romsDirectoryFromConfig takes the first line that begins
 * with "--" and names roms-directory before an "=". Blanks and letter case in that key are
 * ignored, and lines may end in CRLF, LF or CR. GetRomsDirectory reads kolv.cfg, whatever the case
 * of its name, from the emulator folder. Without a usable line the result is the emulator folder's
 * "roms/".
 */
#include "catalogue/roms_directory.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace kolv {
namespace {

using namespace std::string_literals;

// The emulator folder given to the parser, on which relative folders and the default are built.
const std::string App = "/emu/";

TEST(RomsDirectory, FromTheRomsLineOfKolvCfg)
{
    const struct {
        std::string config;
        // The expected value has ASCII letters lower-cased, outer blanks and one pair of quotes
        // removed, and a slash added when missing. Bytes beyond ASCII and an existing "//" stay as
        // written.
        std::string folder;
    } cases[] = {
        {"", "/emu/roms/"},
        {"--roms-directory=/data/Roms", "/data/roms/"},
        {"--roms-directory=/data/roms/", "/data/roms/"},
        {"--roms-directory=\"/Data/My Roms\"\r\n", "/data/my roms/"},
        {"--roms-directory=\"/Data/My Roms/\"\r\n", "/data/my roms/"},
        {"-- ROMS-Directory =  /X/Y  \r\n", "/x/y/"},
        {"--roms-directory=/A=B", "/a=b/"},
        {"--roms-directory=/a//", "/a//"},
        {"--roms-directory=/Caf\xC3\x89", "/caf\xC3\x89/"},
        // A lone quote is not a pair of quotes.
        {"--roms-directory=\"", "/emu/\"/"},
        // A relative folder lies in the emulator folder, where the emulator runs.
        {"--roms-directory=Roms2", "/emu/roms2/"},
        {"--roms-directory=\"../Shared Roms\"", "/emu/../shared roms/"},
        // Empty values would name the root folder; they leave the default.
        {"--roms-directory=", "/emu/roms/"},
        {"--roms-directory=  \"\"  ", "/emu/roms/"},
        // Only a line beginning with "--" and holding "=" counts.
        {"  --roms-directory=/x", "/emu/roms/"},
        {"-roms-directory=/x", "/emu/roms/"},
        {"--roms-directory /x", "/emu/roms/"},
        {"--roms-dir=/x", "/emu/roms/"},
        {"--=/x", "/emu/roms/"},
        // The first roms line decides.
        {"--other=1\r\n--roms-directory=/first\r\n--roms-directory=/second\r\n", "/first/"},
        {"--roms-directory=/lf\n", "/lf/"},
        {"junk\r--roms-directory=/cr\r", "/cr/"},
        {"\0\xff--roms-directory=/x\0\r\n\x01\x02"s, "/emu/roms/"},
        {"\0\r\n--roms-directory=/after-nul"s, "/after-nul/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.config);
        EXPECT_EQ(romsDirectoryFromConfig(c.config, App), c.folder);
    }
}

TEST(RomsDirectory, RomsLineAfterAVeryLongLine)
{
    // The roms line follows a single 10 MiB line, so the scan must neither give up on long lines
    // nor cap their length.
    const std::string config = std::string(10 * 1024 * 1024, 'x') + "\r\n--roms-directory=/r";
    EXPECT_EQ(romsDirectoryFromConfig(config, App), "/r/");
}

TEST(RomsDirectory, FromTheFileInTheEmulatorFolder)
{
    test::TempFolder folder;
    const std::string defaultFolder = folder.path() + "roms/";
    // folder.path() ends in a slash, so the default is that path followed by "roms/".
    EXPECT_EQ(GetRomsDirectory(folder.path()), defaultFolder) << "no kolv.cfg";

    folder.write("kolv.cfg", "");
    EXPECT_EQ(GetRomsDirectory(folder.path()), defaultFolder) << "empty kolv.cfg";

    folder.write("kolv.cfg",
                 "; KoLv Front End\r\n--sound=1\r\n--roms-directory=\"/Games/Roms\"\r\n");
    EXPECT_EQ(GetRomsDirectory(folder.path()), "/games/roms/");

    // The fixed seed 7 makes the megabyte of random bytes the same on every run, so any failure
    // repeats.
    std::mt19937 random(7);
    std::string junk(1 << 20, '\0');
    for (char& byte : junk)
        byte = static_cast<char>(random() % 256);
    folder.write("kolv.cfg", junk);
    // Faced with arbitrary bytes, the parser must fall back to the default rather than fail.
    EXPECT_EQ(GetRomsDirectory(folder.path()), defaultFolder) << "binary junk";
}

TEST(RomsDirectory, KolvCfgWhoseNameDiffersInCase)
{
    test::TempFolder folder;
    // The file is named "Kolv.CFG", so the look-up of kolv.cfg must ignore letter case.
    folder.write("Kolv.CFG", "--roms-directory=/elsewhere\r\n");
    EXPECT_EQ(GetRomsDirectory(folder.path()), "/elsewhere/");
}

}  // namespace
}  // namespace kolv
