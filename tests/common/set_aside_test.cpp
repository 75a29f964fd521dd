/*
 * Checks setAsideUnusable. It renames a settings path that cannot serve as a settings file to a
 * name ending in .damaged- plus the given stamp, and returns the new path with a reason. It
 * returns nothing when the path is absent or usable. Types are compared through symlink_status, so
 * a link is judged as the link itself and not as its target.
 */
#include "common/set_aside.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace kolv {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

// Size limit passed to every call; a regular file one byte over it counts as unusable, as the
// second test shows.
constexpr std::uintmax_t kLimit = 4 * 1024 * 1024;

// An unusable settings file is renamed, never opened for reading and never deleted: what it
// held is there byte for byte under the dated name.
TEST(SetAsideUnusable, MovesWhatCannotBeASettingsFileAsideWhole)
{
    const struct {
        const char* what;
        void (*make)(const TempFolder&);
        const char* keptInside;  // a file inside what was moved, checked byte for byte
    } cases[] = {
        {"FIFO", [](const TempFolder& f) { f.makeFifo("KolvFE.ini"); }, nullptr},
        {"folder", [](const TempFolder& f) { f.write("KolvFE.ini/mine", "keep\x01"); }, "/mine"},
        {"2 GB sparse", [](const TempFolder& f) { f.writeSparse("KolvFE.ini", 2ULL << 30); },
         nullptr},
        {"link to /dev/zero",
         [](const TempFolder& f) { fs::create_symlink("/dev/zero", f / "KolvFE.ini"); }, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TempFolder folder;
        c.make(folder);
        // Taken before the call so that the check afterwards proves the same object was renamed
        // with its type intact, rather than copied or recreated.
        const auto before = fs::symlink_status(folder / "KolvFE.ini").type();
        const auto aside = setAsideUnusable(folder / "KolvFE.ini", kLimit, "20261213-063000");
        ASSERT_TRUE(aside);
        EXPECT_EQ(aside->movedTo, folder / "KolvFE.ini.damaged-20261213-063000");
        EXPECT_FALSE(aside->reason.empty());
        EXPECT_FALSE(fs::exists(fs::symlink_status(folder / "KolvFE.ini")));
        EXPECT_EQ(fs::symlink_status(aside->movedTo).type(), before);
        if (c.keptInside) {
            EXPECT_EQ(folder.read("KolvFE.ini.damaged-20261213-063000" + std::string(c.keptInside)),
                      "keep\x01");
        }
    }
}

TEST(SetAsideUnusable, LeavesAUsableOrAbsentFileAndNeverOverwritesAnEarlierOne)
{
    const TempFolder folder;
    EXPECT_FALSE(setAsideUnusable(folder / "KolvFE.ini", kLimit, "d"));
    folder.write("KolvFE.ini", "[Settings]\nAppPath=/emu\n");
    EXPECT_FALSE(setAsideUnusable(folder / "KolvFE.ini", kLimit, "d"));
    EXPECT_EQ(folder.read("KolvFE.ini"), "[Settings]\nAppPath=/emu\n");

    // With the plain dated name taken, the next free name adds -2, and the earlier file keeps its
    // content.
    folder.write("KolvFE.ini.damaged-d", "earlier");
    folder.writeSparse("KolvFE.ini", kLimit + 1);
    const auto aside = setAsideUnusable(folder / "KolvFE.ini", kLimit, "d");
    ASSERT_TRUE(aside);
    EXPECT_EQ(aside->movedTo, folder / "KolvFE.ini.damaged-d-2");
    EXPECT_EQ(folder.read("KolvFE.ini.damaged-d"), "earlier");
    EXPECT_EQ(fs::file_size(aside->movedTo), kLimit + 1);
}

}  // namespace
}  // namespace kolv
