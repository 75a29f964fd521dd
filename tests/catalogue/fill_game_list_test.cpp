/*
 * Checks FillGameList, which builds the game list from a version's catalogue, then lines from a
 * user gamelist.txt, optionally keeping only games whose rom archive is present. Each test fills a
 * fresh GameList from a scratch folder and checks the returned lines, which drop the "|romset"
 * part. It also checks the selected row, 0 when lines remain and -1 when the filter leaves none.
 */
#include "catalogue/fill_game_list.h"
#include "common/text_lines.h"
#include "settings/settings_keys.h"
#include "settings/settings_store.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kolv {
namespace {

using namespace std::string_literals;
using Lines = std::vector<std::string>;
using test::TempFolder;
using ::testing::ElementsAre;

MemorySettingsStore filterSetting(const std::string& text)
{
    MemorySettingsStore settings;
    settings.write(std::string(keys::ListAvailableGames.section),
                   std::string(keys::ListAvailableGames.key), text);
    return settings;
}

// A fresh GameList per call, so only the folder carries from one fill to the next.
GameListFill fill(const TempFolder& folder, const std::string& version,
                  const SettingsStore& settings)
{
    GameList list;
    return FillGameList(list, folder.path(), version, settings);
}

TEST(FillGameList, WholeCatalogueWithTheFilterOff)
{
    TempFolder folder;
    const MemorySettingsStore noSettings;
    const struct {
        std::string version;
        std::size_t count;
        std::string first;
        std::string last;
    } cases[] = {
        {"1.01", 69, "1 Star Gladiator (JP)", "69 Heaven's Gate"},
        {"1.0", 70, "1 Star Gladiator (JP)", "70 Heaven 's Gate"},
        {"1.02", 71, "1 Star Gladiator (US 960627)", "71 Heaven's Gate"},
        {"0.9", 26, "1 Street Fighter EX (JP)", "26 Kosodate Quiz My Angel 3 (JP) Ver. A"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        const GameListFill result = fill(folder, c.version, noSettings);
        ASSERT_EQ(result.lines.size(), c.count);
        EXPECT_EQ(result.lines.front(), c.first);
        EXPECT_EQ(result.lines.back(), c.last);
        EXPECT_EQ(result.selected, 0);
    }
}

TEST(FillGameList, FilterSettingReadAsBoolean)
{
    TempFolder folder;  // no roms at all: the filter, when on, leaves nothing
    const struct {
        std::string stored;
        bool filterOn;
    } cases[] = {
        {"1", true},  {"True", true},   {"TRUE", true}, {"-1", true},
        {"0", false}, {"False", false}, {"", false},    {"yes", false},
    };
    // The switch reads as on for "1", "-1", "True" and "TRUE", and as off for "0", "False", empty
    // text and other words such as "yes".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        const GameListFill result = fill(folder, "0.9", filterSetting(c.stored));
        EXPECT_EQ(result.lines.empty(), c.filterOn);
        EXPECT_EQ(result.selected, c.filterOn ? -1 : 0);
    }
}

struct RomCase {
    std::string version;
    std::vector<std::string> archives;  // in roms/, with content unless named "empty:"
    Lines lines;
};

// An archive counts only as romset.zip with content, whatever the case of its name; a .rar, a bare
// name, an empty file and a folder named .zip give nothing. A romset ending in "j" also accepts
// the archive without it: under 1.02, sfex2.zip lists both 8 (sfex2) and 9 (sfex2j), while
// sfex2j.zip lists only 9.
const RomCase RomCases[] = {
    {"1.02", {"sfex.zip"}, {"2 Street Fighter EX (US 961219)", "3 Street Fighter EX (JP 961130)"}},
    {"1.0", {"sfex2j.zip"}, {"6 Street Fighter EX 2 (US)", "7 Street Fighter EX 2 (JP)"}},
    {"1.0", {"sfex2.zip"}, {"6 Street Fighter EX 2 (US)", "7 Street Fighter EX 2 (JP)"}},
    {"1.02",
     {"sfex2.zip"},
     {"8 Street Fighter EX 2 (US 980526)", "9 Street Fighter EX 2 (JP 980312)"}},
    {"1.02", {"sfex2j.zip"}, {"9 Street Fighter EX 2 (JP 980312)"}},
    {"0.9", {"KIKAIOH.zip"}, {"12 Kikaioh (JP)"}},
    {"0.9", {"kikaioh.zip"}, {"12 Kikaioh (JP)"}},
    {"0.9", {"SFEX.ZIP"}, {"1 Street Fighter EX (JP)", "2 Street Fighter EX (ASIA)"}},
    {"0.9",
     {"souledge.zip", "tk2b.zip"},
     {"19 Soul Edge (JP) Ver. A", "20 Soul Edge (JP) Ver. C", "22 Tekken 2 (JP) Ver. B"}},
    {"1.01", {"starglad.zip", "hvnsgate.zip"}, {"1 Star Gladiator (JP)", "69 Heaven's Gate"}},
    {"0.9", {"kikaioh.rar", "kikaioh"}, {}},
    {"0.9", {"empty:kikaioh.zip"}, {}},
    {"0.9", {"folder:kikaioh.zip"}, {}},
    {"1.0", {}, {}},
};

TEST(FillGameList, RomFilterOnARomsFolder)
{
    for (const RomCase& c : RomCases) {
        TempFolder folder;
        std::string trace = c.version;
        for (const std::string& archive : c.archives) {
            trace += " " + archive;
            // The "empty:" and "folder:" prefixes make an empty file or a folder under the
            // stripped name; any other archive gets the two bytes "PK" as content.
            if (archive.starts_with("empty:"))
                folder.write("roms/" + archive.substr(6), "");
            else if (archive.starts_with("folder:"))
                folder.makeFolder("roms/" + archive.substr(7));
            else
                folder.write("roms/" + archive, "PK");
        }
        SCOPED_TRACE(trace);
        const GameListFill result = fill(folder, c.version, filterSetting("1"));
        EXPECT_EQ(result.lines, c.lines);
        EXPECT_EQ(result.selected, c.lines.empty() ? -1 : 0);
    }
}

TEST(FillGameList, RomsFolderNamedInKolvCfgIsFoundWhateverItsCase)
{
    TempFolder folder;
    folder.write("My Roms/Arcade/KIKAIOH.ZIP", "PK");
    folder.write("kolv.cfg", "--roms-directory=\"" + folder.path() + "My Roms/Arcade\"\r\n");
    EXPECT_THAT(fill(folder, "0.9", filterSetting("1")).lines, ElementsAre("12 Kikaioh (JP)"));
}

TEST(FillGameList, UserGameListFollowsTheCatalogue)
{
    // Each user line is trimmed and loses its "|romset" part. CRLF, LF and CR all end a line; a
    // blank line between two stays as "", and a final line end adds no empty line. NUL bytes stay
    // in the text. A folder named gamelist.txt adds nothing, and the file's name matches in any
    // case.
    const struct {
        std::string fileName;
        std::string text;
        Lines added;
    } cases[] = {
        {"gamelist.txt", "27 My Game|mygame", {"27 My Game"}},
        {"gamelist.txt", "  28 Padded  |  padded  \r\n", {"28 Padded"}},
        {"gamelist.txt", "Notes\r\n", {"Notes"}},
        {"gamelist.txt", "\r\n", {""}},
        {"gamelist.txt", "a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        {"gamelist.txt", "x\n\ny\n", {"x", "", "y"}},
        {"gamelist.txt", "a\0b|c\0\r\n"s, {"a\0b"s}},
        {"gamelist.txt", "", {}},
        {"GameList.TXT", "27 Other Case|other", {"27 Other Case"}},
        {"folder:gamelist.txt", "", {}},
    };
    const MemorySettingsStore noSettings;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fileName + " \"" + c.text + "\"");
        TempFolder folder;
        if (c.fileName.starts_with("folder:"))
            folder.makeFolder(c.fileName.substr(7));
        else
            folder.write(c.fileName, c.text);
        const GameListFill result = fill(folder, "0.9", noSettings);
        // The 0.9 catalogue fills the first 26 lines, so user lines start at index 26.
        ASSERT_EQ(result.lines.size(), 26 + c.added.size());
        EXPECT_EQ(Lines(result.lines.begin() + 26, result.lines.end()), c.added);
    }
}

TEST(FillGameList, UserLinesUnderTheRomFilter)
{
    TempFolder folder;
    folder.write("gamelist.txt", "27 My Game|mygame\r\nNotes\r\n28 Parent Rule|mygamej\r\n");
    // A user line with no '|' always passes the filter. A line naming a romset needs its archive,
    // and "mygamej" is met by mygame.zip under the same "j" rule as the catalogue.
    EXPECT_THAT(fill(folder, "0.9", filterSetting("1")).lines, ElementsAre("Notes"));

    folder.write("roms/mygame.zip", "PK");
    EXPECT_THAT(fill(folder, "0.9", filterSetting("1")).lines,
                ElementsAre("27 My Game", "Notes", "28 Parent Rule"));
}

TEST(FillGameList, UserLinesBeyondSlot200AreDropped)
{
    TempFolder folder;
    std::string text;
    for (int n = 72; n < 400; ++n)
        text += std::to_string(n) + " Extra|extra\r\n";
    folder.write("gamelist.txt", text);
    GameList list;
    const GameListFill result = FillGameList(list, folder.path(), "1.02", MemorySettingsStore());
    ASSERT_EQ(result.lines.size(), 200u);
    EXPECT_EQ(result.lines.back(), "200 Extra");
    EXPECT_EQ(list.lastSlot(), 200);
}

TEST(FillGameList, HostileGameListDoesNotBreakTheFill)
{
    TempFolder folder;
    // Within the bound of what is read: a 2 MB line is cut to what a line keeps.
    std::string text = std::string(2 * 1024 * 1024, 'x') + "\r\n";
    // The first CR ends the "27" line, dropping its "|\0" part but keeping its NULs, and the other
    // two CRs each end an empty line. The NUL run with no line end becomes the last line, cut to
    // MaxKeptLineBytes like the first, for 5 user lines in all.
    text += "27 \0\0\0|\0\r\r\r"s;
    text += std::string(1024 * 1024, '\0');
    folder.write("gamelist.txt", text);
    GameList list;
    const GameListFill result = FillGameList(list, folder.path(), "0.9", MemorySettingsStore());
    ASSERT_EQ(result.lines.size(), 26u + 5u);
    EXPECT_EQ(result.lines[26], std::string(MaxKeptLineBytes, 'x'));
    EXPECT_EQ(result.lines[27], "27 \0\0\0"s);
    EXPECT_EQ(result.lines[28], "");
    EXPECT_EQ(result.lines[29], "");
    EXPECT_EQ(result.lines[30], std::string(MaxKeptLineBytes, '\0'));
}

// A game list that is not a regular file or far larger than any real one is not read: the
// catalogue alone, at once.
TEST(FillGameList, AnUnreadableGameListGivesTheCatalogueAlone)
{
    const struct {
        const char* what;
        void (*make)(const TempFolder&);
    } cases[] = {
        {"2 GB sparse", [](const TempFolder& f) { f.writeSparse("gamelist.txt", 2ULL << 30); }},
        {"5 MB of games",
         [](const TempFolder& f) {
             std::string lines;
             // Each line is 25 bytes; the loop stops once the text passes 5 MiB.
             while (lines.size() <= 5 * 1024 * 1024)
                 lines += "27 A Game Of Many Lines\r\n";
             f.write("gamelist.txt", lines);
         }},
        {"FIFO", [](const TempFolder& f) { f.makeFifo("gamelist.txt"); }},
        {"folder", [](const TempFolder& f) { f.makeFolder("gamelist.txt"); }},
    };
    // The FIFO case finishes only if the fill never waits to read from it; every case expects just
    // the 26 catalogue lines.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        c.make(folder);
        GameList list;
        const GameListFill result = FillGameList(list, folder.path(), "0.9", MemorySettingsStore());
        EXPECT_EQ(result.lines.size(), 26u);
    }
}

}  // namespace
}  // namespace kolv
