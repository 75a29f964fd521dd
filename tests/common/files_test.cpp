/*
 * Checks the file helpers. FileExists counts only regular files with content and follows links.
 * isFolder and nearestExistingFolder inspect folders. ReadWholeFile, writeFileAtomic,
 * copyFileAtomic and removeFile handle whole files, and withTrailingSlash and folderOf shape path
 * text. A failed atomic write must leave both the target and its folder as they were. The helpers
 * tried with a NUL byte in the path treat it as naming nothing.
 */
#include "common/files.h"
#include "common/regular_file.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace kolv {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

TEST(FileExists, CountsOnlyRegularFilesWithContent)
{
    TempFolder emu;
    emu.write("full", "x");
    emu.write("empty", "");
    emu.makeFolder("folder");
    // A link to nothing counts as absent, while a link to a full file counts as present.
    fs::create_symlink(emu / "missing", emu / "dangling");
    fs::create_symlink(emu / "full", emu / "link");
    const std::pair<std::string, bool> cases[] = {
        {"full", true},      {"empty", false}, {"folder", false},
        {"dangling", false}, {"link", true},   {"absent", false},
    };
    for (const auto& [name, present] : cases)
        EXPECT_EQ(FileExists(emu / name), present) << name;
    // The empty path names no file.
    EXPECT_FALSE(FileExists(""));
}

TEST(FilePaths, OnlyAFolderIsAFolder)
{
    TempFolder emu;
    emu.write("kolv.cfg", "x");
    emu.makeFolder("cfg");
    // A link to a folder counts as a folder.
    std::filesystem::create_symlink(emu / "cfg", emu / "link");
    const std::pair<const char*, bool> cases[] = {
        {"cfg", true}, {"link", true}, {"kolv.cfg", false}, {"absent", false}};
    for (const auto& [name, folder] : cases)
        EXPECT_EQ(isFolder(emu / name), folder) << name;
}

TEST(FilePaths, TheNearestExistingFolderIsThePathOrAParent)
{
    TempFolder emu;
    emu.makeFolder("roms");
    emu.write("kolv.cfg", "x");
    // emu / "" ends in a slash; cutting that last character gives the temporary folder itself.
    const std::string base = emu / "";
    const std::pair<std::string, std::string> cases[] = {
        {emu / "roms", emu / "roms"},
        {emu / "roms/", emu / "roms"},
        {emu / "roms/gone/deeper", emu / "roms"},
        {emu / "kolv.cfg", base.substr(0, base.size() - 1)},  // a file is no folder
        {"/", "/"},
        {"relative/roms", ""},
        {"", ""},
    };
    // A trailing slash is dropped, and a missing tail or a file climbs to its parent; "/" stays
    // itself. A relative path whose folders do not exist, and the empty path, give empty text.
    for (const auto& [path, nearest] : cases)
        EXPECT_EQ(nearestExistingFolder(path), nearest) << path;
}

TEST(FilePaths, ANulByteNamesNoFile)
{
    TempFolder emu;
    emu.write("kolv.cfg", "x");
    // Cut at the NUL, this path would name the existing kolv.cfg, so each call must refuse it
    // rather than act on that file.
    const std::string cut = emu / "kolv.cfg" + std::string(1, '\0') + "junk";
    EXPECT_FALSE(FileExists(cut));
    EXPECT_FALSE(isFolder(cut));
    EXPECT_FALSE(writeFileAtomic(cut, "new"));
    EXPECT_FALSE(modificationTimeLocal(cut));
    removeFile(cut);
    // kolv.cfg still holds "x", so removeFile did not delete it through the truncated name.
    EXPECT_EQ(emu.read("kolv.cfg"), "x");
}

TEST(ReadWholeFile, ReturnsBytesUpToTheLimit)
{
    TempFolder emu;
    const std::string bytes("a\0b\r\nc", 6);
    emu.write("f", bytes);
    EXPECT_EQ(ReadWholeFile(emu / "f"), bytes);
    // The second argument caps the bytes read, so 3 gives "a\0b". The NUL and CRLF pass through
    // unchanged.
    EXPECT_EQ(ReadWholeFile(emu / "f", 3), bytes.substr(0, 3));
    // An absent file reads as empty text.
    EXPECT_EQ(ReadWholeFile(emu / "absent"), "");
}

TEST(WriteFileAtomic, ReplacesTheWholeFileAndKeepsItsPermissions)
{
    TempFolder emu;
    const std::string target = emu.write("kolv.cfg", "old content that is longer");
    // Restricting the mode to owner read and write lets the check below see whether the
    // replacement kept the permissions.
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(writeFileAtomic(target, "new"));
    EXPECT_EQ(emu.read("kolv.cfg"), "new");
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    // Only kolv.cfg remains, so the write left no temporary file behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(emu.path()), fs::directory_iterator()), 1);
}

TEST(WriteFileAtomic, AFailedReplaceLeavesTheTargetAndNoTemporaryFile)
{
    // A folder in the target's place cannot be replaced by a file, whoever runs the test.
    TempFolder emu;
    // Makes kolv.cfg a folder holding one file, so the write must fail.
    emu.write("cfg/kolv.cfg/inside", "old");
    EXPECT_FALSE(writeFileAtomic(emu / "cfg/kolv.cfg", "new"));
    EXPECT_EQ(emu.read("cfg/kolv.cfg/inside"), "old");
    // The single entry is the kolv.cfg folder itself; no temporary file sits beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(emu / "cfg"), fs::directory_iterator()), 1);
}

TEST(WriteFileAtomic, FailsInAMissingFolder)
{
    TempFolder emu;
    EXPECT_FALSE(writeFileAtomic(emu / "cfg/x_kolv.cfg", "new"));
    // A failed write creates no missing folder on the way.
    EXPECT_FALSE(emu.exists("cfg"));
}

TEST(CopyFileAtomic, CopiesBytesAndFailsForAMissingSource)
{
    TempFolder emu;
    const std::string bytes("\x01\x00\xff", 3);
    emu.write("ogl_renderer.klv", bytes);
    emu.write("renderer.klv", "old");
    // The third argument bounds the source size, and a 3-byte source passes a bound of 3.
    ASSERT_TRUE(copyFileAtomic(emu / "ogl_renderer.klv", emu / "renderer.klv", 3));
    EXPECT_EQ(emu.read("renderer.klv"), bytes);
    EXPECT_FALSE(copyFileAtomic(emu / "absent.klv", emu / "renderer.klv", 3));
    // The failed copy left the earlier copy intact.
    EXPECT_EQ(emu.read("renderer.klv"), bytes);
}

TEST(RemoveFile, AbsentIsNoError)
{
    TempFolder emu;
    emu.write("output.txt", "x");
    EXPECT_TRUE(removeFile(emu / "output.txt"));
    EXPECT_FALSE(emu.exists("output.txt"));
    // Removing an absent file still reports success.
    EXPECT_TRUE(removeFile(emu / "output.txt"));
}

TEST(PathText, FoldersEndWithOneSlash)
{
    EXPECT_EQ(withTrailingSlash("/emu"), "/emu/");
    EXPECT_EQ(withTrailingSlash("/emu/"), "/emu/");
    // The empty path becomes the root folder "/".
    EXPECT_EQ(withTrailingSlash(""), "/");
    EXPECT_EQ(folderOf("/emu/kolv.cfg"), "/emu/");
    // A name without a slash has an empty folder part.
    EXPECT_EQ(folderOf("kolv.cfg"), "");
}

}  // namespace
}  // namespace kolv
