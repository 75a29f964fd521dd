/*
 * Checks the built-in game catalogues chosen by emulator version text: how many entries each has,
 * sample entries where versions differ, and that every entry keeps the "N title|romset" shape with
 * N equal to its position. Only the exact texts "1.0", "1.01" and "1.02" select their own tables.
 * Any other text, even "1.00" or " 1.0", gets the 26-entry early one.
 */
#include "catalogue/catalogue_tables.h"
#include "catalogue/game_entry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kolv {
namespace {

// One version text, its entry count, and sample entries keyed by their 1-based number.
struct CatalogueCase {
    std::string version;
    std::size_t count;
    // Entries by number: the first, the last, and those where versions differ.
    std::vector<std::pair<int, std::string>> entries;
};

const CatalogueCase Catalogues[] = {
    {"0.5",
     26,
     {{1, "1 Street Fighter EX (JP)|SFEXJ"},
      {12, "12 Kikaioh (JP)|KIKAIOH"},
      {16, "16 Beastorizer (bootleg)|beastorizer"},
      {17, "17 Psychic Force(JP)|psyforce"},
      {19, "19 Soul Edge (JP) Ver. A|souledge"},
      {20, "20 Soul Edge (JP) Ver. C|souledge"},
      {24, "24 Xevious 3D/G (JP) Ver. A|xevi3dg"},
      {26, "26 Kosodate Quiz My Angel 3 (JP) Ver. A|MYANGEL3"}}},
    {"0.9",
     26,
     {{1, "1 Street Fighter EX (JP)|SFEXJ"},
      {26, "26 Kosodate Quiz My Angel 3 (JP) Ver. A|MYANGEL3"}}},
    // Every version text other than the three later ones gets the early catalogue.
    {"", 26, {{1, "1 Street Fighter EX (JP)|SFEXJ"}}},
    {"1.00", 26, {{1, "1 Street Fighter EX (JP)|SFEXJ"}}},
    {" 1.0", 26, {{1, "1 Street Fighter EX (JP)|SFEXJ"}}},
    {"1.0",
     70,
     {{1, "1 Star Gladiator (JP)|starglad"},
      {2, "2 Street Fighter EX (JP)|sfexj"},
      {6, "6 Street Fighter EX 2 (US)|sfex2j"},
      {7, "7 Street Fighter EX 2 (JP)|sfex2j"},
      {24, "24 Beastorizer (US) *bootleg*|beastrzb"},
      {31, "31 Magical Date EX - sotsugyou kokuhaku daisakusen (JP 2.01J)|mgcldtex"},
      {50, "50 Dunk Mania (JP) DM2 Ver. C|dunkmnia"},
      {58, "58 Ehrgeiz (JP) Ver. A|ehrgeiz"},
      {59, "59 Tekken 3 (JP) Ver. A|tekken3"},
      {63, "63 Super World Stadium 99 (JP) Ver. A|sws99"},
      {67, "67 Dead or Alive++|doapp"},
      {70, "70 Heaven 's Gate|hvnsgate"}}},
    {"1.01",
     69,
     {{1, "1 Star Gladiator (JP)|starglad"},
      {2, "2 Street Fighter EX (US)|sfex"},
      {7, "7 Street Fighter EX 2 (US)|sfex2j"},
      {25, "25 Beastorizer (US) *bootleg*|beastrzb"},
      {51, "51 Dunk Mania (US) DM2 Ver. C|dunkmnia"},
      {59, "59 Ehrgeiz (US) Ver. A|ehrgeiz"},
      {60, "60 Mr Driller (JP) Ver. A|mrdrillr"},
      {63, "63 Gallop Racer 3 (JP)|glpracr3"},
      {69, "69 Heaven's Gate|hvnsgate"}}},
    {"1.02",
     71,
     {{1, "1 Star Gladiator (US 960627)|starglad"},
      {2, "2 Street Fighter EX (US 961219)|sfex"},
      {6, "6 Street Fighter EX Plus (US 970311)|sfexpu1"},
      {8, "8 Street Fighter EX 2 (US 980526)|sfex2"},
      {9, "9 Street Fighter EX 2 (JP 980312)|sfex2j"},
      {24, "24 Tetris The Grand Master (JP 980710)|tgmj"},
      {25, "25 Sonic Wings Limited (JP)|sncwgltd"},
      {26, "26 Beastorizer (US) *bootleg*|beastrzb"},
      {52, "52 Dunk Mania (US) DM2 Ver. C|dunkmnia"},
      {60, "60 Ehrgeiz (US) Ver. A|ehrgeiz"},
      {61, "61 Tekken 3 (JP) Ver. A|tekken3"},
      {65, "65 Gallop Racer 3 (JP)|glpracr3"},
      {71, "71 Heaven's Gate|hvnsgate"}}},
};

TEST(Catalogue, CountsAndEntriesOfEachVersion)
{
    for (const CatalogueCase& c : Catalogues) {
        SCOPED_TRACE("version \"" + c.version + "\"");
        const auto entries = catalogueEntries(c.version);
        // The assertion stops this version before the sample lookups below could index past the
        // end.
        ASSERT_EQ(entries.size(), c.count);
        // Numbers start at 1, so entry n sits at index n - 1; for "1.0", number 70 reads index 69,
        // the last of 70.
        for (const auto& [number, entry] : c.entries)
            EXPECT_EQ(entries[static_cast<std::size_t>(number - 1)], entry) << "entry " << number;
    }
}

// Every entry is "N title|romset" with N its own position, one '|', no blank beside it and
// neither title nor romset empty: this catches a slip anywhere in the tables.
TEST(Catalogue, EveryEntryIsWellFormedAndNumberedInOrder)
{
    // The early catalogue is reached through "0.9"; the other three texts are the later tables.
    for (const char* version : {"0.9", "1.0", "1.01", "1.02"}) {
        SCOPED_TRACE(version);
        const auto entries = catalogueEntries(version);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const std::string& entry = entries[i];
            SCOPED_TRACE(entry);
            const auto bar = entry.find('|');
            ASSERT_NE(bar, std::string::npos);
            EXPECT_EQ(entry.find('|', bar + 1), std::string::npos);
            // No blank may touch the bar on either side. The search for a blank starts at the bar,
            // so a blank in the romset fails while blanks inside the title pass.
            EXPECT_NE(entry[bar - 1], ' ');
            ASSERT_LT(bar + 1, entry.size());
            EXPECT_NE(entry[bar + 1], ' ');
            EXPECT_EQ(entry.find(' ', bar), std::string::npos) << "blank in the romset";
            // gameNumber reads the number back from gameLineOf of the entry, and it must match the
            // 1-based position, as must the literal "N " prefix checked next.
            EXPECT_EQ(gameNumber(gameLineOf(entry)), static_cast<int>(i + 1));
            const std::string prefix = std::to_string(i + 1) + " ";
            EXPECT_EQ(entry.compare(0, prefix.size(), prefix), 0);
            // The bar must come after the "N " prefix, so the title between them has at least one
            // character.
            EXPECT_GT(bar, prefix.size());
        }
    }
}

}  // namespace
}  // namespace kolv
