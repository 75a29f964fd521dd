/*
 * Exercises GameList, which holds entries in numbered slots 1 to 200. fillCatalogue writes a
 * catalogue version's entries from slot 1 and resets the last slot to their count. append and
 * appendFile add lines after the last slot. romsetOfGame looks up a romset by slot number alone.
 * The tests cover the 200-slot cap, a smaller refill that leaves higher slots in place, and an
 * unreadable file that adds nothing.
 */
#include "catalogue/catalogue_tables.h"
#include "catalogue/game_entry.h"
#include "catalogue/game_list.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <string>

namespace kolv {
namespace {

// Builds count CRLF-ended lines of the form "n Extra n|extran", starting at first. For example,
// numberedLines(72, 3) gives the lines numbered 72, 73 and 74.
std::string numberedLines(int first, int count)
{
    std::string text;
    for (int n = first; n < first + count; ++n)
        text += std::to_string(n) + " Extra " + std::to_string(n) + "|extra" + std::to_string(n)
                + "\r\n";
    return text;
}

TEST(GameListSlots, CatalogueFillsSlotsFromOne)
{
    GameList list;
    EXPECT_EQ(list.lastSlot(), 0);
    list.fillCatalogue(catalogueEntries("1.02"));
    // The "1.02" catalogue fills slots 1 to 71.
    EXPECT_EQ(list.lastSlot(), 71);
    EXPECT_EQ(list.slot(1), "1 Star Gladiator (US 960627)|starglad");
    EXPECT_EQ(list.slot(71), "71 Heaven's Gate|hvnsgate");
    // Slot 0, negative slots and slots past 200 read as empty text rather than failing.
    for (const int outside : {0, -1, 201, 1000})
        EXPECT_EQ(list.slot(outside), "") << outside;
}

TEST(GameListSlots, AppendStopsAtSlot200)
{
    test::TempFolder folder;
    GameList list;
    list.fillCatalogue(catalogueEntries("1.0"));
    list.appendFile(folder.write("gamelist.txt", numberedLines(71, 300)));
    EXPECT_EQ(list.lastSlot(), 200);
    EXPECT_EQ(list.slot(200), "200 Extra 200|extra200");
    // Once slot 200 is filled, append reports false and leaves the last slot unchanged.
    EXPECT_FALSE(list.append("201 More|more"));
    EXPECT_EQ(list.lastSlot(), 200);
}

TEST(GameListSlots, LaterFillKeepsWhatItDoesNotOverwrite)
{
    test::TempFolder folder;
    GameList list;
    list.fillCatalogue(catalogueEntries("1.02"));
    list.appendFile(folder.write("gamelist.txt", numberedLines(72, 3)));
    ASSERT_EQ(list.lastSlot(), 74);

    // The "0.9" catalogue has 26 entries, so the last slot drops back to 26 without clearing slots
    // 27 to 74. The next append therefore lands in slot 27, while slots 28 and 74 keep their
    // earlier text.
    list.fillCatalogue(catalogueEntries("0.9"));
    list.append("27 My Game|mygame");
    EXPECT_EQ(list.lastSlot(), 27);
    EXPECT_EQ(list.slot(26), "26 Kosodate Quiz My Angel 3 (JP) Ver. A|MYANGEL3");
    EXPECT_EQ(list.slot(27), "27 My Game|mygame");
    EXPECT_EQ(list.slot(28), "28 Bloody Roar 2 (JP)|bldyror2");
    EXPECT_EQ(list.slot(74), "74 Extra 74|extra74");
    // The screenshot look-up goes by slot, so it still finds the older text there.
    EXPECT_EQ(list.romsetOfGame(74), "extra74");
}

TEST(GameListSlots, RomsetByGameNumber)
{
    GameList list;
    list.fillCatalogue(catalogueEntries("0.9"));
    // Blanks around the romset are trimmed, so slot 27 yields "mygame". These three appends fill
    // slots 27, 28 and 29 in that order.
    list.append("27 My Game | mygame ");
    list.append("Notes");
    list.append("5 Wrong Slot|wrong");

    const struct {
        std::string gameLine;
        std::optional<std::string> romset;
    } cases[] = {
        {"12 Kikaioh (JP)", "KIKAIOH"}, {"20 Soul Edge (JP) Ver. C", "souledge"},
        {"27 My Game", "mygame"},       {"Notes", std::nullopt},  // number 0
        {"28 Notes", std::nullopt},                               // slot 28 holds "Notes"
        {"5 Wrong Slot", "SFEX2"},   // a line's number names the slot, not the line
        {"30 Empty", std::nullopt},  // a slot never filled
        {"201 Beyond", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gameLine);
        // gameNumber reads the leading number, and romsetOfGame uses it only as a slot index. The
        // slot's text is never compared with the line.
        EXPECT_EQ(list.romsetOfGame(gameNumber(c.gameLine)), c.romset);
    }
}

TEST(GameListSlots, UnreadableFileAddsNothing)
{
    test::TempFolder folder;
    GameList list;
    list.fillCatalogue(catalogueEntries("0.9"));
    // A missing file adds nothing, leaving the 26 slots of "0.9".
    list.appendFile(folder / "none.txt");
    EXPECT_EQ(list.lastSlot(), 26);
}

}  // namespace
}  // namespace kolv
