/*
 * Checks that screenshotName turns a game line into the romset name of the catalogue slot whose
 * number starts the line. It then checks how Slideshow::select uses that name to gather the
 * pictures in shots/NAME/ and the single shots/NAME.jpg, which path it shows first and whether the
 * timer runs. Further tests cover how tick() takes turns through the folder's pictures and how a
 * new selection resets that turn. Each test writes its files into a TempFolder and builds the
 * GameList from the catalogue of an emulator version string.
 */
#include "catalogue/catalogue_tables.h"
#include "slideshow/slideshow.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kolv {
namespace {

using test::TempFolder;

// Builds a GameList holding only the catalogue entries of the given version, with no user lines.
GameList catalogue(std::string_view version)
{
    GameList list;
    list.fillCatalogue(catalogueEntries(version));
    return list;
}

// Sorts a copy, so comparisons do not depend on the order in which shots() lists the folder.
std::vector<std::string> sorted(std::vector<std::string> paths)
{
    std::sort(paths.begin(), paths.end());
    return paths;
}

TEST(ScreenshotName, IsTheRomsetOfTheSlotTheGameNumberNames)
{
    // Slot numbers point to different games in each catalogue: slot 20 is "souledgc" in "0.9" but
    // "ts2" in "1.0". The name's letter case is kept as the catalogue gives it.
    const GameList old = catalogue("0.9");
    const GameList newer = catalogue("1.0");
    const struct {
        const GameList& list;
        std::string gameLine;
        std::optional<std::string> name;
    } cases[] = {
        {old, "12 Kikaioh (JP)", "KIKAIOH"},
        {old, "19 Soul Edge (JP) Ver. A", "souledge"},
        {old, "20 Soul Edge (JP) Ver. C", "souledgc"},
        // The number decides, not the title: a user line numbered 20 is entry 20.
        {old, "20 Anything", "souledgc"},
        {newer, "20 Battle Arena Toshinden 2 (US)", "ts2"},
        {newer, "49 Soul Edge Ver. II (JP) SO4 Ver. C", "souledge"},
        {old, "Notes", std::nullopt},
        {old, "", std::nullopt},
        {old, "201 Beyond the slots", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(screenshotName(c.list, c.gameLine), c.name) << c.gameLine;
}

TEST(ScreenshotName, UserLineWithoutRomsetHasNone)
{
    // An appended user line takes its romset from the text after '|'. It is then looked up by the
    // shown part "28 Other", without the '|' part.
    GameList list = catalogue("0.9");
    ASSERT_TRUE(list.append("27 My Game"));
    ASSERT_TRUE(list.append("28 Other|other"));
    EXPECT_EQ(screenshotName(list, "27 My Game"), std::nullopt);
    EXPECT_EQ(screenshotName(list, "28 Other"), "other");
}

TEST(Slideshow, SelectionFindsTheSingleScreenshotAndTheFolder)
{
    // Both KIKAIOH and sfexj have a single screenshot, and sfexj also has a folder with one
    // picture. The sfex folder has two pictures.
    TempFolder emu;
    emu.write("shots/KIKAIOH.jpg", "single");
    emu.write("shots/sfexj.jpg", "single");
    emu.write("shots/sfexj/one.jpg", "1");
    emu.write("shots/sfex/a.jpg", "a");
    emu.write("shots/sfex/b.jpg", "b");
    const GameList list = catalogue("0.9");
    const GameList newer = catalogue("1.0");

    const struct {
        const char* what;
        const GameList& list;
        std::string gameLine;
        std::vector<std::string> shots;  // relative, sorted
        std::string current;             // relative
        bool timerRuns;
    } cases[] = {
        {"neither", list, "13 Battle Arena Toshinden 2 (JP)", {}, "shots/TS2J.jpg", false},
        {"single only", list, "12 Kikaioh (JP)", {}, "shots/KIKAIOH.jpg", false},
        {"folder of one",
         newer,
         "2 Street Fighter EX (JP)",
         {"shots/sfexj/one.jpg"},
         "shots/sfexj/one.jpg",
         false},
        {"folder of two",
         list,
         "2 Street Fighter EX (ASIA)",
         {"shots/sfex/a.jpg", "shots/sfex/b.jpg"},
         "",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Slideshow show;
        const ShotSelection selection = show.select(emu.path(), c.list, c.gameLine);
        std::vector<std::string> expectedShots;
        for (const auto& shot : c.shots)
            expectedShots.push_back(emu / shot);
        EXPECT_EQ(sorted(show.shots()), expectedShots);
        EXPECT_EQ(show.shotIndex(), 0);
        EXPECT_EQ(selection.timerRuns, c.timerRuns);
        // The current field is checked only in this branch. In the other branch the expected path
        // is the folder's first picture.
        if (show.shots().empty()) {
            EXPECT_EQ(show.currentPath(), emu / c.current);
            EXPECT_EQ(selection.candidates, std::vector<std::string>{emu / c.current});
        } else {
            // The folder's first picture goes before the single screenshot.
            EXPECT_EQ(show.currentPath(), show.shots().front());
            ASSERT_EQ(selection.candidates.size(), 2u);
            EXPECT_EQ(selection.candidates[0], show.shots().front());
        }
    }
}

TEST(Slideshow, FolderPicturesMatchIgnoringLetterCaseAndSkipOthers)
{
    // Both the folder "Shots/Kikaioh" and the file "kikaioh.JPG" are found for romset "KIKAIOH",
    // so names and extensions are matched ignoring case. The .png, the hidden file and the folder
    // named d.jpg are not counted as pictures.
    TempFolder emu;
    emu.write("Shots/Kikaioh/A.JPG", "a");
    emu.write("Shots/Kikaioh/b.jpg", "b");
    emu.write("Shots/Kikaioh/c.png", "c");
    emu.write("Shots/Kikaioh/.hidden.jpg", "h");
    emu.write("Shots/Kikaioh/d.jpg/inner.jpg", "folder named like a picture");
    emu.write("Shots/kikaioh.JPG", "single");
    Slideshow show;
    const auto selection = show.select(emu.path(), catalogue("0.9"), "12 Kikaioh (JP)");
    EXPECT_EQ(sorted(show.shots()),
              (std::vector<std::string>{emu / "Shots/Kikaioh/A.JPG", emu / "Shots/Kikaioh/b.jpg"}));
    ASSERT_EQ(selection.candidates.size(), 2u);
    EXPECT_EQ(selection.candidates[1], emu / "Shots/kikaioh.JPG");
}

TEST(Slideshow, SharedRomsetEntryUsesItsOwnName)
{
    TempFolder emu;
    emu.write("shots/souledge.jpg", "A");
    emu.write("shots/souledgc.jpg", "C");
    emu.write("shots/souledgc/1.jpg", "C1");
    Slideshow show;
    // Entries 19 and 20 share a game title but have different romsets. Each uses only its own
    // files, so entry 20 gets the souledgc folder and single screenshot, and entry 19 gets only
    // souledge.jpg.
    const auto selection = show.select(emu.path(), catalogue("0.9"), "20 Soul Edge (JP) Ver. C");
    EXPECT_EQ(show.shots(), std::vector<std::string>{emu / "shots/souledgc/1.jpg"});
    EXPECT_EQ(selection.candidates,
              (std::vector<std::string>{emu / "shots/souledgc/1.jpg", emu / "shots/souledgc.jpg"}));

    // Selecting again on the same Slideshow replaces the previous shots. Entry 19 has no folder,
    // so the list becomes empty.
    show.select(emu.path(), catalogue("0.9"), "19 Soul Edge (JP) Ver. A");
    EXPECT_TRUE(show.shots().empty());
    EXPECT_EQ(show.currentPath(), emu / "shots/souledge.jpg");
}

TEST(Slideshow, TicksShowTheFirstPictureAgainThenTakeTurns)
{
    TempFolder emu;
    for (const char* name : {"x.jpg", "y.jpg", "z.jpg"})
        emu.write(std::string("shots/KIKAIOH/") + name, name);
    Slideshow show;
    show.select(emu.path(), catalogue("0.9"), "12 Kikaioh (JP)");
    // The copy keeps shots() in its own order, which tick() follows. It is not sorted.
    const std::vector<std::string> shots = show.shots();
    ASSERT_EQ(shots.size(), 3u);

    // select leaves shotIndex at 0. Each tick shows shots[shotIndex] and then adds one. At 3 the
    // index wraps: the picture shown is 0, 1, 2, 0, 1 and shotIndex reads 1, 2, 3, 1, 2. The first
    // tick therefore shows the picture that select already made current.
    const std::size_t expected[] = {0, 1, 2, 0, 1};
    for (const std::size_t index : expected) {
        const auto shown = show.tick();
        ASSERT_TRUE(shown);
        EXPECT_EQ(*shown, shots[index]);
        EXPECT_EQ(show.currentPath(), shots[index]);
        EXPECT_EQ(show.shotIndex(), static_cast<int>(index) + 1);
    }

    // A new selection starts the turn again from the first picture.
    show.select(emu.path(), catalogue("0.9"), "12 Kikaioh (JP)");
    EXPECT_EQ(show.shotIndex(), 0);
    EXPECT_EQ(show.tick(), shots[0]);
}

TEST(Slideshow, TickWithoutPicturesChangesNothing)
{
    TempFolder emu;
    emu.write("shots/KIKAIOH.jpg", "single");
    Slideshow show;
    show.select(emu.path(), catalogue("0.9"), "12 Kikaioh (JP)");
    // With no folder pictures, tick returns nullopt and leaves the index and the single screenshot
    // as they were.
    EXPECT_EQ(show.tick(), std::nullopt);
    EXPECT_EQ(show.shotIndex(), 0);
    EXPECT_EQ(show.currentPath(), emu / "shots/KIKAIOH.jpg");
}

TEST(Slideshow, GameWithoutRomsetHasNoPicture)
{
    TempFolder emu;
    // This file is the one an empty name would form. A line without a romset must not pick it up.
    emu.write("shots/.jpg", "no name");
    emu.write("shots/KIKAIOH/1.jpg", "1");
    emu.write("shots/KIKAIOH/2.jpg", "2");
    const GameList list = catalogue("0.9");
    Slideshow show;
    show.select(emu.path(), list, "12 Kikaioh (JP)");
    ASSERT_EQ(show.shots().size(), 2u);

    // Whatever the previous game showed is gone.
    const auto selection = show.select(emu.path(), list, "Notes");
    EXPECT_TRUE(selection.candidates.empty());
    EXPECT_FALSE(selection.timerRuns);
    EXPECT_TRUE(show.shots().empty());
    EXPECT_EQ(show.currentPath(), "");
}

TEST(Slideshow, WindowHeightCoversThePictureAreaOnlyWithAPicture)
{
    // The picture area's height is added only when a picture is shown.
    EXPECT_EQ(windowHeightTwips(false), 2180);
    EXPECT_EQ(windowHeightTwips(true), 2180 + 3240);
}

}  // namespace
}  // namespace kolv
