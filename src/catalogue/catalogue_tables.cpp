/*
 * Holds the built-in game tables and turns them into catalogue entries of the form "N
 * title|romset". The early versions read EarlyCatalogue, one row per entry. The three later
 * versions share LaterCatalogue, whose rows carry a number for each version plus optional romset
 * and title overrides for some versions. catalogueEntries picks the table by the exact version
 * text, laterCatalogue resolves each row's number, title and romset for that version, and place
 * stores each entry at index number - 1.
 */
#include "catalogue/catalogue_tables.h"

#include <array>
#include <cstddef>

namespace kolv {
namespace {

// One early entry; number is the number printed in the entry, and one less is its index in the
// result.
struct EarlyRow {
    int number;
    // Copied into the entry in the case written here; nothing lowers or raises it.
    std::string_view romset;
    std::string_view title;
};

// Versions "0.5" and "0.9". Games 19 and 20 share the romset souledge.
constexpr std::array<EarlyRow, 26> EarlyCatalogue{{
    {1, "SFEXJ", "Street Fighter EX (JP)"},
    {2, "SFEX", "Street Fighter EX (ASIA)"},
    {3, "SFEXP", "Street Fighter EX Plus (USA)"},
    {4, "SFEXPJ", "Street Fighter EX Plus (JP)"},
    {5, "SFEX2", "Street Fighter EX 2 (JP)"},
    {6, "SFEX2P", "Street Fighter EX 2 PLUS (JP)"},
    {7, "SG2J", "Star Gladiator 2 (JP)"},
    {8, "RVSCHOOL", "Rival Schools (ASIA)"},
    {9, "jgakuen", "Justice Gakuen (JP)"},
    {10, "sr2j", "Strider Hiryu 2 (JP)"},
    {11, "sr2", "Strider 2 (USA)"},
    {12, "KIKAIOH", "Kikaioh (JP)"},
    {13, "TS2J", "Battle Arena Toshinden 2 (JP)"},
    {14, "TGMJ", "Tetris The Grand Master (JP)"},
    {15, "SNCWGLTD", "Sonic Wings Limited (JP)"},
    {16, "beastorizer", "Beastorizer (bootleg)"},
    {17, "psyforce", "Psychic Force(JP)"},
    {18, "MGCLDATE", "Magical Date EX (JP)"},
    {19, "souledge", "Soul Edge (JP) Ver. A"},
    {20, "souledge", "Soul Edge (JP) Ver. C"},
    {21, "tekken", "Tekken (JP) Ver. A"},
    {22, "tk2b", "Tekken 2 (JP) Ver. B"},
    {23, "danceyes", "Dancing Eyes (JP) Ver. A"},
    {24, "xevi3dg", "Xevious 3D/G (JP) Ver. A"},
    {25, "starswep", "Star Sweep (JP) Ver. A"},
    {26, "MYANGEL3", "Kosodate Quiz My Angel 3 (JP) Ver. A"},
}};

// Versions "1.0", "1.01" and "1.02", one row per game: its number in each version (0 where the
// version does not list it), its romset, and its title. An empty text in a version's own romset
// or title column means that the version uses the common one.
struct LaterRow {
    // The game's number in 1.0; 0 leaves the game out of that version's catalogue.
    int number10;
    // The same for 1.01.
    int number101;
    // The same for 1.02.
    int number102;
    std::string_view romset;
    // Replaces romset in 1.02 only; when empty, romset is used.
    std::string_view romset102;
    std::string_view title;
    // Replaces title in 1.0 only; when empty, title is used.
    std::string_view title10;
    // Replaces title in 1.02 only; when empty, title is used.
    std::string_view title102;
};

// Rows follow the 1.02 numbering, but the order does not matter, because place indexes by number.
// Example: the sfexpu1 row holds 0, 0, 6, so only 1.02 lists it, as its sixth entry.
constexpr std::array<LaterRow, 72> LaterCatalogue{{
    {1, 1, 1, "starglad", "", "Star Gladiator (JP)", "", "Star Gladiator (US 960627)"},
    {0, 2, 2, "sfex", "", "Street Fighter EX (US)", "", "Street Fighter EX (US 961219)"},
    {2, 3, 3, "sfexj", "", "Street Fighter EX (JP)", "", "Street Fighter EX (JP 961130)"},
    {3, 4, 4, "sfexa", "", "Street Fighter EX (ASIA)", "", "Street Fighter EX (ASIA 961219)"},
    {4, 5, 5, "sfexp", "", "Street Fighter EX Plus (US)", "", "Street Fighter EX Plus (US 970407)"},
    {0, 0, 6, "sfexpu1", "", "Street Fighter EX Plus (US 970311)", "", ""},
    {5, 6, 7, "sfexpj", "", "Street Fighter EX Plus (JP)", "",
     "Street Fighter EX Plus (JP 970311)"},
    {6, 7, 8, "sfex2j", "sfex2", "Street Fighter EX 2 (US)", "", "Street Fighter EX 2 (US 980526)"},
    {7, 8, 9, "sfex2j", "", "Street Fighter EX 2 (JP)", "", "Street Fighter EX 2 (JP 980312)"},
    {8, 9, 10, "sfex2p", "", "Street Fighter EX 2 PLUS (US)", "",
     "Street Fighter EX 2 PLUS (US 990611)"},
    {9, 10, 11, "sfex2pj", "", "Street Fighter EX 2 PLUS (JP)", "",
     "Street Fighter EX 2 PLUS (JP 990611)"},
    {10, 11, 12, "sfex2pa", "", "Street Fighter EX 2 PLUS (ASIA)", "",
     "Street Fighter EX 2 PLUS (ASIA 990611)"},
    {11, 12, 13, "plsmaswd", "", "Plasma Sword (US)", "", "Plasma Sword (US 980316)"},
    {12, 13, 14, "stargld2", "", "Star Gladiator 2 (JP)", "", "Star Gladiator 2 (JP 980316)"},
    {13, 14, 15, "rvschola", "", "Rival Schools (ASIA)", "", "Rival Schools (ASIA 971117)"},
    {14, 15, 16, "jgakuen", "", "Justice Gakuen (JP)", "", "Justice Gakuen (JP 991117)"},
    {15, 16, 17, "rvschool", "", "Rival Schools (US)", "", "Rival Schools (US 971117)"},
    {16, 17, 18, "shiryu2", "", "Strider Hiryu 2 (JP)", "", "Strider Hiryu 2 (JP 991213)"},
    {17, 18, 19, "strider2", "", "Strider 2 (ASIA)", "", "Strider 2 (ASIA 991213)"},
    {18, 19, 20, "kikaioh", "", "Kikaioh (JP)", "", "Kikaioh (JP 980914)"},
    {19, 20, 21, "techromn", "", "Tech Romancer (US)", "", "Tech Romancer (US 980914)"},
    {20, 21, 22, "ts2", "", "Battle Arena Toshinden 2 (US)", "",
     "Battle Arena Toshinden 2 (US 951124)"},
    {21, 22, 23, "ts2j", "", "Battle Arena Toshinden 2 (JP)", "",
     "Battle Arena Toshinden 2 (JP 951124)"},
    {22, 23, 24, "tgmj", "", "Tetris The Grand Master (JP)", "",
     "Tetris The Grand Master (JP 980710)"},
    {23, 24, 25, "sncwgltd", "", "Sonic Wings Limited (JP)", "", ""},
    {24, 25, 26, "beastrzb", "", "Beastorizer (US) *bootleg*", "", ""},
    {25, 26, 27, "beastrzr", "", "Beastorizer (US)", "", ""},
    {26, 27, 28, "bldyror2", "", "Bloody Roar 2 (JP)", "", ""},
    {27, 28, 29, "brvblade", "", "Brave Blade (JP)", "", ""},
    {28, 29, 30, "psyforcj", "", "Psychic Force (JP 2.4J)", "", ""},
    {29, 30, 31, "psyforce", "", "Psychic Force (World 2.4O)", "", ""},
    {30, 31, 32, "psyfrcex", "", "Psychic Force EX (JP 2.0J)", "", ""},
    {31, 32, 33, "mgcldtex", "", "Magical Date EX - sotsugyou kokuhaku daisakusen (JP 2.01J)", "",
     ""},
    {32, 33, 34, "raystorj", "", "Raystorm (JP 2.05J)", "", ""},
    {33, 34, 35, "raystorm", "", "Raystorm (US 2.06A)", "", ""},
    {34, 35, 36, "ftimpcta", "", "Fighters Impact A (JP 2.00J)", "", ""},
    {35, 36, 37, "gdarius", "", "G-Darius (JP 2.01J)", "", ""},
    {36, 37, 38, "gdarius2", "", "G-Darius Ver.2 (JP 2.03J)", "", ""},
    {37, 38, 39, "danceyes", "", "Dancing Eyes (JP) Ver. A", "", ""},
    {38, 39, 40, "xevi3dg", "", "Xevious 3D/G (JP) Ver. A", "", ""},
    {39, 40, 41, "starswep", "", "Star Sweep (JP) Ver. A", "", ""},
    {40, 41, 42, "myangel3", "", "Kosodate Quiz My Angel 3 (JP) Ver. A", "", ""},
    {41, 42, 43, "tekkenb", "", "Tekken (JP) Ver. B", "", ""},
    {42, 43, 44, "tekkena", "", "Tekken (WORLD) Ver. B", "", ""},
    {43, 44, 45, "tekken", "", "Tekken (WORLD) Ver. C", "", ""},
    {44, 45, 46, "tekken2a", "", "Tekken 2 (JP) Ver. B", "", ""},
    {45, 46, 47, "tekken2b", "", "Tekken 2 (World) Ver. A", "", ""},
    {46, 47, 48, "tekken2", "", "Tekken 2 (World) Ver. B", "", ""},
    {47, 48, 49, "souledga", "", "Soul Edge (JP) SO3 Ver. A", "", ""},
    {48, 49, 50, "souledgb", "", "Soul Edge (JP) SO1 Ver. A", "", ""},
    {49, 50, 51, "souledge", "", "Soul Edge Ver. II (JP) SO4 Ver. C", "", ""},
    {50, 51, 52, "dunkmnia", "", "Dunk Mania (US) DM2 Ver. C", "Dunk Mania (JP) DM2 Ver. C", ""},
    {51, 52, 53, "dunkmnic", "", "Dunk Mania (JP) DM1 Ver. C", "", ""},
    {52, 53, 54, "primglex", "", "Prime Goal EX (JP) Ver. A", "", ""},
    {53, 54, 55, "weddingr", "", "Wedding Rhapsody (JP) Ver. JAA", "", ""},
    {54, 55, 56, "hyperath", "", "Hyper Athlete (JP) Ver. 1.00", "", ""},
    {55, 56, 57, "pbball96", "", "Powerful Baseball 96 (JP) Ver. 1.03", "", ""},
    {56, 57, 58, "susume", "", "Susume! Taisen Puzzle-Dama (JP) Ver. 1.20", "", ""},
    {57, 58, 59, "fgtlayer", "", "Fighting Layer (JP) Ver. B", "", ""},
    {58, 59, 60, "ehrgeiz", "", "Ehrgeiz (US) Ver. A", "Ehrgeiz (JP) Ver. A", ""},
    {59, 0, 61, "tekken3", "", "Tekken 3 (JP) Ver. A", "", ""},
    {60, 60, 62, "mrdrillr", "", "Mr Driller (JP) Ver. A", "", ""},
    {61, 61, 63, "aquarush", "", "Aqua Rush (JP) Ver. A", "", ""},
    {62, 62, 64, "pacapp", "", "Paca Paca Passion (JP) Ver. A", "", ""},
    {63, 0, 0, "sws99", "", "Super World Stadium 99 (JP) Ver. A", "", ""},
    {64, 63, 65, "glpracr3", "", "Gallop Racer 3 (JP)", "", ""},
    {65, 64, 66, "shngmtkb", "", "Shanghai Matekibuyuu (JP)", "", ""},
    {66, 65, 67, "cbaj", "", "Cool Boarders Arcade Jam (US)", "", ""},
    {67, 66, 68, "doapp", "", "Dead or Alive++", "", ""},
    {68, 67, 69, "tondemo", "", "Tondemo Crisis", "", ""},
    {69, 68, 70, "mfjump", "", "Monster Farm Jump (JP)", "", ""},
    {70, 69, 71, "hvnsgate", "", "Heaven's Gate", "Heaven 's Gate", ""},
}};

// Chooses which number, title and romset columns of a LaterRow apply.
enum class LaterVersion { V10, V101, V102 };

// The row's number in version; 0 means that the version leaves the game out.
int numberIn(const LaterRow& row, LaterVersion version)
{
    switch (version) {
    case LaterVersion::V10:
        return row.number10;
    case LaterVersion::V101:
        return row.number101;
    case LaterVersion::V102:
        return row.number102;
    }
    // Reached only for a value that no case names; 0 makes laterCatalogue skip the row.
    return 0;
}

// 1.0 and 1.02 may replace the common title, while 1.01 always uses it. Example: the dunkmnia row
// gives "Dunk Mania (JP) DM2 Ver. C" in 1.0 and "Dunk Mania (US) DM2 Ver. C" in 1.01 and 1.02.
std::string_view titleIn(const LaterRow& row, LaterVersion version)
{
    if (version == LaterVersion::V10 && !row.title10.empty())
        return row.title10;
    if (version == LaterVersion::V102 && !row.title102.empty())
        return row.title102;
    return row.title;
}

std::string_view romsetIn(const LaterRow& row, LaterVersion version)
{
    // Example: the row with romset "sfex2j" and romset102 "sfex2" gives "sfex2" in 1.02 and
    // "sfex2j" in 1.0 and 1.01.
    return version == LaterVersion::V102 && !row.romset102.empty() ? row.romset102 : row.romset;
}

// The number goes first so that gameNumber can read it back from the shown line, and the '|' lets
// gameLineOf and romsetOf split the entry. Example: 19, "Soul Edge (JP) Ver. A", "souledge" gives
// "19 Soul Edge (JP) Ver. A|souledge".
std::string entryText(int number, std::string_view title, std::string_view romset)
{
    std::string entry = std::to_string(number);
    entry += ' ';
    entry += title;
    entry += '|';
    entry += romset;
    return entry;
}

// Each entry goes to the index its number names, so the numbering of the table decides the
// order, not the order in which the rows happen to be written.
void place(std::vector<std::string>& entries, int number, std::string entry)
{
    // Callers pass only numbers of 1 or more: laterCatalogue skips 0, and every early number is
    // positive.
    const auto index = static_cast<std::size_t>(number - 1);
    // Growing only as far as this number means a number that no row uses leaves an empty string at
    // its index, and a later row with the same number replaces the earlier entry.
    if (entries.size() <= index)
        entries.resize(index + 1);
    entries[index] = std::move(entry);
}

// One pass over LaterCatalogue, in table order. The result is as long as the version's largest
// number: 70 entries for 1.0, 69 for 1.01 and 71 for 1.02.
std::vector<std::string> laterCatalogue(LaterVersion version)
{
    std::vector<std::string> entries;
    for (const LaterRow& row : LaterCatalogue) {
        const int number = numberIn(row, version);
        // A 0 here leaves the game out of this version's list entirely.
        if (number > 0)
            place(entries, number,
                  entryText(number, titleIn(row, version), romsetIn(row, version)));
    }
    return entries;
}

// The early rows are numbered 1 to 26, one number each, so the result has 26 entries; entries 19
// and 20 both end in the romset souledge.
std::vector<std::string> earlyCatalogue()
{
    std::vector<std::string> entries;
    for (const EarlyRow& row : EarlyCatalogue)
        place(entries, row.number, entryText(row.number, row.title, row.romset));
    return entries;
}

}  // namespace

// The comparison is exact: "1.00" or " 1.0" does not match "1.0" and gets the early catalogue.
std::vector<std::string> catalogueEntries(std::string_view version)
{
    if (version == "1.0")
        return laterCatalogue(LaterVersion::V10);
    if (version == "1.01")
        return laterCatalogue(LaterVersion::V101);
    if (version == "1.02")
        return laterCatalogue(LaterVersion::V102);
    // Every other text, the empty one included, falls back to the early catalogue.
    return earlyCatalogue();
}

}  // namespace kolv
