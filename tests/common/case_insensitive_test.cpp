#include "common/case_insensitive.h"
#include "common/files.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace kolv {
namespace {

using namespace std::string_literals;
using test::TempFolder;
using ::testing::UnorderedElementsAre;

// An emulator folder whose names use every mix of letter case.
class CaseFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.write("Emu/Roms/SFEX.zip", "zip");
        folder.write("Emu/Roms/kikaioh.ZIP", "zip");
        folder.write("Emu/Roms/EMPTY.zip", "");
        folder.makeFolder("Emu/Roms/Folder.zip");
        // Two names that differ only in case: an empty one and one with content.
        folder.write("Emu/Roms/dup.zip", "");
        folder.write("Emu/Roms/DUP.zip", "zip");
        // A file and a folder whose names differ only in case; the file comes first in byte
        // order.
        folder.write("Emu/DATA", "a file");
        folder.write("Emu/Data/x.txt", "x");
        folder.write("Emu/Jeux-\xC3\xA9/a.txt", "a");
    }

    TempFolder folder;
};

TEST_F(CaseFolder, FindsThePathLetterCaseAside)
{
    const struct {
        std::string asked;
        std::optional<std::string> found;
    } cases[] = {
        {"Emu/Roms/SFEX.zip", "Emu/Roms/SFEX.zip"},
        {"emu/roms/sfex.zip", "Emu/Roms/SFEX.zip"},
        {"EMU/ROMS/KIKAIOH.zip", "Emu/Roms/kikaioh.ZIP"},
        {"emu/roms/", "Emu/Roms/"},
        {"emu/roms", "Emu/Roms"},
        {"emu//roms/sfex.zip", "Emu/Roms/SFEX.zip"},
        {"emu/roms/../roms/sfex.zip", "Emu/Roms/../Roms/SFEX.zip"},
        // The exact name wins over a case variant; otherwise the first in byte order.
        {"Emu/Roms/dup.zip", "Emu/Roms/dup.zip"},
        {"emu/roms/Dup.zip", "Emu/Roms/DUP.zip"},
        // A folder on the way is matched only by a folder.
        {"emu/data/x.txt", "Emu/Data/x.txt"},
        {"emu/data", "Emu/DATA"},
        // Bytes beyond ASCII must match exactly.
        {"emu/jeux-\xC3\xA9/A.TXT", "Emu/Jeux-\xC3\xA9/a.txt"},
        {"emu/jeux-\xC3\x89/a.txt", std::nullopt},
        {"emu/roms/none.zip", std::nullopt},
        {"emu/none/sfex.zip", std::nullopt},
        {"emu/roms/sfex.zip/x", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        const auto found = findPathIgnoringCase(folder / c.asked);
        if (c.found)
            EXPECT_EQ(found, folder / *c.found);
        else
            EXPECT_EQ(found, std::nullopt);
    }
}

TEST(CaseInsensitivePath, EmptyPathFindsNothing)
{
    EXPECT_EQ(findPathIgnoringCase(""), std::nullopt);
}

TEST_F(CaseFolder, NameWithANulByteFindsNothing)
{
    // Cut at the NUL, the name would be that of an existing archive.
    const std::string withNul = folder / "Emu/Roms/SFEX.zip\0.txt"s;
    EXPECT_EQ(findPathIgnoringCase(withNul), std::nullopt);
    FolderLookup roms(folder / "Emu/Roms/");
    EXPECT_FALSE(roms.fileExists("SFEX.zip\0.txt"s));
    EXPECT_FALSE(roms.fileExists("sfex.zip\0.txt"s));
}

TEST_F(CaseFolder, FileExistsNeedsAFileLongerThanZero)
{
    const struct {
        std::string asked;
        bool exists;
    } cases[] = {
        {"emu/roms/sfex.zip", true},    {"Emu/Roms/SFEX.zip", true},  {"emu/roms/empty.zip", false},
        {"emu/roms/folder.zip", false}, {"emu/roms/none.zip", false}, {"Emu/Roms/dup.zip", false},
        {"emu/roms/DUP.ZIP", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        const auto found = findPathIgnoringCase(folder / c.asked);
        EXPECT_EQ(found && FileExists(*found), c.exists);
    }
}

TEST_F(CaseFolder, ListingMatchesNamesAndKeepsWhatItRead)
{
    const FolderListing listing(folder / "Emu/Roms/");
    ASSERT_TRUE(listing.readable());
    EXPECT_EQ(listing.entries().size(), 6u);

    const FolderEntry* sfex = listing.match("sfex.ZIP");
    ASSERT_NE(sfex, nullptr);
    EXPECT_EQ(sfex->name, "SFEX.zip");
    EXPECT_TRUE(sfex->isRegularFile);
    const FolderEntry* inner = listing.match("folder.zip");
    ASSERT_NE(inner, nullptr);
    EXPECT_TRUE(inner->isFolder);
    EXPECT_EQ(listing.match("sfex.zip", /*foldersOnly=*/true), nullptr);
    EXPECT_EQ(listing.match("sfex"), nullptr);

    // The folder is read once: a file added later is not in this listing.
    folder.write("Emu/Roms/late.zip", "zip");
    EXPECT_EQ(listing.match("late.zip"), nullptr);
}

TEST(FolderListingRead, AbsentFolderListsNothing)
{
    TempFolder folder;
    const FolderListing listing(folder / "none/");
    EXPECT_FALSE(listing.readable());
    EXPECT_TRUE(listing.entries().empty());
    EXPECT_EQ(listing.match("x"), nullptr);
}

TEST(FolderListingRead, PicturesEndingWithJpgWhateverTheirCase)
{
    TempFolder folder;
    for (const char* name :
         {"a.jpg", "B.JPG", "c.Jpg", ".hidden.jpg", "d.jpeg", "e.jpg.txt", "jpg", "f.gif"})
        folder.write(std::string("shots/game/") + name, "picture");
    folder.makeFolder("shots/game/folder.jpg");

    const FolderListing listing(folder / "shots/game/");
    EXPECT_THAT(listing.filesEndingWith(".jpg"), UnorderedElementsAre("a.jpg", "B.JPG", "c.Jpg"));
}

TEST_F(CaseFolder, LookupInAFolderWhoseCaseIsWrong)
{
    FolderLookup roms(folder / "emu/roms/");
    EXPECT_EQ(roms.find("sfex.zip"), folder / "Emu/Roms/SFEX.zip");
    EXPECT_EQ(roms.find("KIKAIOH.zip"), folder / "Emu/Roms/kikaioh.ZIP");
    EXPECT_EQ(roms.find("none.zip"), std::nullopt);
    EXPECT_EQ(roms.find(""), std::nullopt);
    EXPECT_TRUE(roms.fileExists("Sfex.Zip"));
    EXPECT_FALSE(roms.fileExists("empty.zip"));
    EXPECT_FALSE(roms.fileExists("folder.zip"));
    EXPECT_TRUE(roms.fileExists("../DATA/x.txt"));
}

TEST_F(CaseFolder, LookupTriesTheExactNameBeforeListing)
{
    FolderLookup roms(folder / "Emu/Roms");
    EXPECT_EQ(roms.find("SFEX.zip"), folder / "Emu/Roms/SFEX.zip");
    EXPECT_EQ(roms.find("dup.zip"), folder / "Emu/Roms/dup.zip");
    EXPECT_FALSE(roms.fileExists("dup.zip"));
}

TEST_F(CaseFolder, LookupListsTheFolderOnce)
{
    FolderLookup roms(folder / "emu/roms/");
    EXPECT_TRUE(roms.fileExists("sfex.zip"));
    // Names are now answered from the listing made for the first look-up.
    folder.write("Emu/Roms/LATE.zip", "zip");
    EXPECT_FALSE(roms.fileExists("late.zip"));
    EXPECT_TRUE(FolderLookup(folder / "emu/roms/").fileExists("late.zip"));
}

// Sets a folder's modification time as if it had last changed an hour ago.
void settle(const std::string& folder)
{
    std::filesystem::last_write_time(folder, std::filesystem::file_time_type::clock::now()
                                                 - std::chrono::hours(1));
}

TEST_F(CaseFolder, CachedListingIsReusedWhileTheFolderIsUnchanged)
{
    const std::string roms = folder / "Emu/Roms/";
    settle(roms);
    FolderListingCache cache;
    const auto first = cache.listing(roms);
    EXPECT_EQ(cache.listing(roms), first);
    EXPECT_TRUE(FolderLookup(folder / "emu/roms/", &cache).fileExists("sfex.zip"));

    // Adding a name changes the folder's time, so the next use lists it again.
    folder.write("Emu/Roms/LATE.zip", "zip");
    const auto second = cache.listing(roms);
    EXPECT_NE(second, first);
    EXPECT_NE(second->match("late.zip"), nullptr);
    EXPECT_TRUE(FolderLookup(folder / "emu/roms/", &cache).fileExists("late.zip"));

    // The content of a listed file is looked at on every use.
    folder.write("Emu/Roms/LATE.zip", "");
    settle(roms);
    EXPECT_FALSE(FolderLookup(folder / "emu/roms/", &cache).fileExists("late.zip"));
}

TEST_F(CaseFolder, RecentlyChangedFolderIsNotKept)
{
    // The folder changed just now: a further change within the same tick of the file
    // system's clock could keep its time, so each use lists it again.
    const std::string roms = folder / "Emu/Roms/";
    FolderListingCache cache;
    const auto first = cache.listing(roms);
    EXPECT_NE(cache.listing(roms), first);
}

TEST(FolderListingCacheRead, AbsentFolderListsNothing)
{
    TempFolder folder;
    FolderListingCache cache;
    const auto listing = cache.listing(folder / "none/");
    ASSERT_NE(listing, nullptr);
    EXPECT_TRUE(listing->entries().empty());
}

TEST(FolderLookupRead, AbsentFolderFindsNothing)
{
    TempFolder folder;
    FolderLookup roms(folder / "roms/");
    EXPECT_EQ(roms.find("sfex.zip"), std::nullopt);
    EXPECT_FALSE(roms.fileExists("sfex.zip"));
}

}  // namespace
}  // namespace kolv
