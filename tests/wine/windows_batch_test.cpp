/*
 * Tests windowsBatch, which turns a LaunchPlan of Linux paths into one batch line for the emulator
 * under Wine. Each path is mapped to a drive path through a DriveMap over a fake prefix, then
 * encoded in the given code page. On success the result holds the line's bytes and an empty error.
 * A path with no drive, a forbidden character or no encoding gives empty bytes and an error line
 * naming that path and the reason. BatchFixture makes the prefix's c: link before any test builds
 * its DriveMap.
 */
#include "temp_folder.h"
#include "wine/windows_batch.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace kolv::wine {
namespace {

namespace fs = std::filesystem;

// The folder name holds characters that cmd treats specially, plus one non-ASCII letter. The
// expected line keeps them as they are inside the quotes; only the letter is re-encoded.
const std::string kHostile = "a b&c^e%PATH%f(g)h!i'j;k,l=m+[n]{o}~`@#$ \xC3\xA9";

// An emulator folder named name inside drive C: of a fake prefix, with the plan of a launch
// that names both files.
struct BatchFixture {
    // name becomes a real folder under drive_c, so every plan path reaches C: through the relative
    // c: link.
    explicit BatchFixture(const std::string& name)
    {
        folder.makeFolder("prefix/dosdevices");
        folder.makeFolder("prefix/drive_c/" + name);
        fs::create_directory_symlink("../drive_c", folder / "prefix/dosdevices/c:");
        // The trailing slash lets the file names be appended directly.
        const std::string app = folder / ("prefix/drive_c/" + name + "/");
        plan.exePath = app + "Kolv.exe";
        plan.gameNumber = "12";
        plan.coreFile = app + "kolv.cfg";
        // The renderer file sits in a subfolder and its name has spaces and parentheses. It shows
        // that an inner slash becomes a backslash and that the argument stays quoted.
        plan.rendererFile = app + "cfg/12 Kikaioh (JP)_renderer.cfg";
    }
    test::TempFolder folder;
    LaunchPlan plan;
};

// The expected line quotes the program and each file option, passes the game number bare, and
// redirects output to output.txt, ending in CRLF.
TEST(WindowsBatch, IsTheBatchLineWithWindowsPathsInTheCodePage)
{
    const struct {
        std::string name;
        int codePage;
        std::string nameBytes;  // the folder's name as the line holds it
    } cases[] = {
        {"EMU", 1252, "EMU"},
        {"x y", 1252, "x y"},
        {kHostile, 1252, "a b&c^e%PATH%f(g)h!i'j;k,l=m+[n]{o}~`@#$ \xE9"},
        {"\xC3\xA9", 1252, "\xE9"},
        {"euro \xE2\x82\xAC sign", 1252, "euro \x80 sign"},
        {"\xD0\x98\xD0\xB3\xD1\x80\xD1\x8B", 1251, "\xC8\xE3\xF0\xFB"},
        {"Gra \xC5\x82\xC3\xB3"
         "d\xC5\xBA",
         1250,
         "Gra \xB3\xF3"
         "d\x9F"},
        {"\xCE\xA0\xCE\xB1\xCE\xB9\xCF\x87\xCE\xBD\xCE\xAF\xCE\xB4\xCE\xB9\xCE\xB1", 1253,
         "\xD0\xE1\xE9\xF7\xED\xDF\xE4\xE9\xE1"},
        {"Oyun \xC5\x9F", 1254, "Oyun \xFE"},
        {"\xE3\x82\xB2\xE3\x83\xBC\xE3\x83\xA0", 932, "\x83\x51\x81\x5B\x83\x80"},
        {"\xE6\xB8\xB8\xE6\x88\x8F", 936, "\xD3\xCE\xCF\xB7"},
        {"\xEA\xB2\x8C\xEC\x9E\x84", 949, "\xB0\xD4\xC0\xD3"},
    };
    for (const auto& c : cases) {
        const BatchFixture fixture(c.name);
        const DriveMap drives(fixture.folder / "prefix");
        const WindowsBatch batch = windowsBatch(fixture.plan, drives, c.codePage);
        // nameBytes is already in the code page, so app is the expected Windows folder byte for
        // byte.
        const std::string app = "C:\\" + c.nameBytes + "\\";
        EXPECT_EQ(batch.bytes, "\"" + app + "Kolv.exe\" 12 --use-config-file=\"" + app
                                   + "kolv.cfg\" --use-renderer-cfg-file=\"" + app
                                   + "cfg\\12 Kikaioh (JP)_renderer.cfg\" >output.txt\r\n")
            << c.name;
        EXPECT_EQ(batch.error, "") << c.name;
    }
}

// Resetting both optional files drops their options entirely; no empty arguments are written.
TEST(WindowsBatch, AGameNumberAloneWhenNoFileIsNamed)
{
    BatchFixture fixture("EMU");
    fixture.plan.coreFile.reset();
    fixture.plan.rendererFile.reset();
    const WindowsBatch batch =
        windowsBatch(fixture.plan, DriveMap(fixture.folder / "prefix"), 1252);
    EXPECT_EQ(batch.bytes, "\"C:\\EMU\\Kolv.exe\" 12 >output.txt\r\n");
}

TEST(WindowsBatch, ANameWithoutAWindowsFormGivesAnErrorLineNamingIt)
{
    const struct {
        std::string name;
        int codePage;
        std::string why;
    } cases[] = {
        {"\xD0\x98gra", 1252,
         "the name '\xD0\x98gra' cannot be written in the emulator's code page 1252"},
        {"caf\xC3\xA9", 1251,
         "the name 'caf\xC3\xA9' cannot be written in the emulator's code page 1251"},
        {"what?", 1252, "the name 'what?' holds a character that Windows names cannot hold"},
        {"a:b", 1252, "the name 'a:b' holds a character that Windows names cannot hold"},
        {"back\\slash", 1252,
         "the name 'back\\slash' holds a character that Windows names cannot hold"},
        {"caf\xE9", 1252, "the name 'caf\xE9' cannot be written in the emulator's code page 1252"},
        {"\xE0\xB8\x81", 932,
         "the name '\xE0\xB8\x81' cannot be written in the emulator's code page 932"},
        {"\xD0\x98", 1257,
         "the name '\xD0\x98' cannot be written in the emulator's code page 1257"},
    };
    for (const auto& c : cases) {
        const BatchFixture fixture(c.name);
        const WindowsBatch batch =
            windowsBatch(fixture.plan, DriveMap(fixture.folder / "prefix"), c.codePage);
        EXPECT_EQ(batch.bytes, "") << c.name;
        EXPECT_EQ(batch.error, "ERROR: cannot give '" + fixture.plan.exePath
                                   + "' to the emulator: " + c.why + "\r\n")
            << c.name;
    }
}

// Only the core file lies outside the prefix, and the prefix has no root drive. The program path
// would map, yet the whole line is withheld and the error names the core file.
TEST(WindowsBatch, AFolderNoDriveHoldsGivesAnErrorLine)
{
    const BatchFixture fixture("EMU");
    test::TempFolder elsewhere;
    LaunchPlan plan = fixture.plan;
    plan.coreFile = elsewhere / "kolv.cfg";
    const WindowsBatch batch = windowsBatch(plan, DriveMap(fixture.folder / "prefix"), 1252);
    EXPECT_EQ(batch.bytes, "");
    EXPECT_EQ(batch.error, "ERROR: cannot give '" + *plan.coreFile
                               + "' to the emulator: no drive of the Wine prefix holds it\r\n");
}

}  // namespace
}  // namespace kolv::wine
