// What each kind of controller.cfg line does when the controller settings are read.

#include "common/clock.h"
#include "config/controller_settings.h"
#include "controller_test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace kolv {
namespace {

using test::keyName;
using test::kOldPluginWithKaillera;
using test::kRecentPlugin;
using test::readText;

// One expectation: after the text is read, the entry at player and control, both 0-based, shows
// this name.
struct KeyLineCase {
    std::string text;
    int player;
    int control;
    std::string name;  // the entry's display name afterwards
};

TEST(ControllerRead, KeyLines)
{
    // Section heads and key names match regardless of case or surrounding spaces; lines before any
    // head belong to player 1, and [all] sets both players.
    const KeyLineCase cases[] = {
        {"[player1]\r\ncoin=k6", 0, 0, "5"},
        {"[Player1]\r\nCOIN = K6", 0, 0, "5"},
        {"  [PLAYER2]  \r\ncoin=k6", 1, 0, "5"},
        {"[player2]\r\ncoin=k6", 0, 0, "null"},
        {"coin=k6", 0, 0, "5"},  // player 1's section until a head says otherwise
        {"[all]\r\nup=kc8", 0, 7, "Up"},
        {"[all]\r\nup=kc8", 1, 7, "Up"},
        {"[player2]\r\ntest=k3d", 1, 1, "F3"},
        {"services=k3c", 0, 2, "F2"},
        {"start=k2\nright=j1right\rleft=joy", 0, 3, "1"},
        {"start=k2\nright=j1right\rleft=joy", 0, 4, "j1right"},
        {"start=k2\nright=j1right\rleft=joy", 0, 5, "Escape"},  // names no entry
        {"down=", 0, 6, "Escape"},
        {"btn13=k2", 0, 20, "1"},
        {"btn14=k2", 0, 20, "null"},
        {"btn1.5=k2", 0, 9, "1"},             // a half goes to the even neighbour: btn2
        {"btn=k2", 0, 7, "1"},                // no number after "btn" counts as 0
        {"btn1=k1e\r\nbtn1=k1f", 0, 8, "S"},  // a later line wins
        {";coin=k6", 0, 0, "null"},
        {"   ;coin=k6", 0, 0, "null"},
        {"x[y]coin=k6", 0, 0, "null"},  // a line holding "[" is a head, nothing else
        {"[player2]\r\n[general]\r\ncoin=k6", 1, 0, "5"},  // other heads keep the section
        // The head that ends a [combos] block is compared exactly.
        {"[player2]\r\n[combos]\r\n1=d\r\n[Player1]\r\ncoin=k6", 1, 0, "5"},
        {"[combos]\r\n1=d\r\n[player2]\r\ncoin=k6", 1, 0, "5"},
        {"[combos]\r\n[combos]\r\n[player2]\r\ncoin=k6", 1, 0, "5"},
        // Sequential lines fill the controls in order, for the section's player.
        {"k6\r\nk3d\r\n\r\nk3c", 0, 2, "F2"},
        {"[player2]\r\nk6", 1, 0, "5"},
        {"[all]\r\nk6", 1, 0, "5"},
        {"coin=k7\r\nk6", 0, 0, "5"},
    };
    for (const KeyLineCase& c : cases)
        EXPECT_EQ(keyName(readText(c.text), c.player, c.control), c.name)
            << '"' << c.text << "\" player " << c.player << " control " << c.control;
}

TEST(ControllerRead, TwentyOneSequentialLinesAtMost)
{
    std::string text;
    for (int i = 0; i < 21; ++i)
        text += "k" + std::to_string(2 + i % 9) + "\r\n";
    text += "kc8\r\n";  // a 22nd line has no control
    const ControllerSettings settings = readText(text);
    EXPECT_EQ(keyName(settings, 0, 0), "1");
    EXPECT_EQ(keyName(settings, 0, 20), "3");
    EXPECT_FALSE(settings.SectionedFormat());
    // Up, named by kc8, appears for no control, so the 22nd line was dropped rather than moved
    // onto another control.
    for (int control = 0; control < kControlCount; ++control)
        EXPECT_NE(keyName(settings, 0, control), "Up") << control;
}

TEST(ControllerRead, SectionedFormatNeedsAKeyLineOutsideTheCombos)
{
    // Sectioned needs a name=value line outside [combos]; bare key texts, comments, heads holding
    // = and lines inside a [combos] block do not count.
    const std::pair<std::string, bool> cases[] = {
        {"coin=k6", true},
        {"anything=at all", true},
        {"k6\r\nk7", false},
        {";coin=k6", false},
        {"[x=y]", false},
        {"[combos]\r\n1=d,,dr\r\n2=u", false},
        {"[combos]\r\n1=d\r\n[all]\r\nk6", false},
    };
    for (const auto& [text, sectioned] : cases)
        EXPECT_EQ(readText(text).SectionedFormat(), sectioned) << text;
}

TEST(ControllerRead, UseMMOfTheSectionsPlayer)
{
    // useMM goes only to the section's player: halves round to even (2.5 gives 2, 3.5 gives 4),
    // non-numeric text leaves 0, a value beyond 16 bits keeps the earlier one, and [all] sets
    // neither player.
    const std::pair<std::string, std::int16_t> cases[] = {
        {"[player2]\r\nusemm=1", 1},
        {"[player2]\r\nusemm=3", 3},
        {"[player2]\r\nusemm=2.5", 2},
        {"[player2]\r\nusemm=3.5", 4},
        {"[player2]\r\nusemm=-2", -2},
        {"[player2]\r\nusemm=abc", 0},
        {"[player2]\r\nusemm=3\r\nusemm=70000", 3},  // beyond 16 bits: unchanged
        {"[all]\r\nusemm=1", 0},
    };
    for (const auto& [text, value] : cases) {
        const ControllerSettings settings = readText(text);
        EXPECT_EQ(settings.UseMMValues()[1], value) << text;
        EXPECT_EQ(settings.UseMMValues()[0], 0) << text;
    }
}

TEST(ControllerRead, KailleraChoiceZeroToTwo)
{
    // usekaillera is read in any section; 0.6 rounds to 1 and 2.5 to 2, out-of-range values such
    // as 3 and 1e9 keep the earlier choice, and a word leaves 0.
    const std::pair<std::string, int> cases[] = {
        {"usekaillera=1", 1},
        {"usekaillera=2", 2},
        {"usekaillera=0.6", 1},
        {"usekaillera=2.5", 2},
        {"usekaillera=1\r\nusekaillera=3", 1},
        {"usekaillera=2\r\nusekaillera=1e9", 2},
        {"[player2]\r\nusekaillera=1", 1},
        {"usekaillera=yes", 0},
    };
    for (const auto& [text, choice] : cases)
        EXPECT_EQ(readText(text, kOldPluginWithKaillera).kailleraChoice(), choice) << text;
}

TEST(ControllerRead, AutoFireFlags)
{
    using Flags = ControllerSettings::PlayerFlags;
    // Turns a list of 0-based button indices into the expected flags.
    const auto flags = [](std::initializer_list<int> set) {
        Flags result{};
        for (const int flag : set)
            result[static_cast<std::size_t>(flag)] = true;
        return result;
    };
    // b followed by n sets index n - 1, and ALL sets every flag for the section's player. A space
    // breaks the item before it, so b1 b3 sets only the b3 flag. Separate lines add up, and [all]
    // sets nobody.
    const std::tuple<std::string, int, Flags> cases[] = {
        {"[player1]\r\nautofire=b1b3b13", 0, flags({0, 2, 12})},
        {"[player1]\r\nautofire=b11", 0, flags({10})},
        {"[player1]\r\nautofire=b1", 0, flags({0})},
        {"[player2]\r\nautofire=ALL", 1, flags({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13})},
        {"[player2]\r\nautofire=ALL", 0, flags({})},
        {"[player1]\r\nautofire=b1 b3", 0, flags({2})},
        {"[player1]\r\nautofire=b2\r\nautofire=b5", 0, flags({1, 4})},
        {"[all]\r\nautofire=all", 0, flags({})},
        {"[all]\r\nautofire=all", 1, flags({})},
    };
    for (const auto& [text, player, expected] : cases)
        EXPECT_EQ(readText(text).AutoFireFlags()[static_cast<std::size_t>(player)], expected)
            << text << " player " << player;
}

TEST(ControllerRead, CombosBlockKeepsItsLinesAndDropsTheEmptyEnd)
{
    // Block lines are trimmed and kept with CR LF, empty ones included, except the empty ones at
    // its end. A later [combos] head starts the block over, and a block of only empty lines keeps
    // one.
    const std::pair<std::string, std::string> cases[] = {
        {"[combos]\r\n  ;Hadoken  \r\n\r\n1=D,,dr\r\n\r\n  \r\n[all]",
         ";Hadoken\r\n\r\n1=D,,dr\r\n"},
        {"[combos]\r\n1=d\r\n2=u", "1=d\r\n2=u\r\n"},  // up to the end of the file
        {"coin=k6\r\n[combos]", ""},
        {"[combos]\r\n1=d\r\n[combos]\r\n2=u\r\n[all]", "2=u\r\n"},
        // Only empty lines: one is kept, so the block and the combo keys stay in the file.
        {"[combos]\r\n\r\n\r\n\r\n[all]", "\r\n"},
    };
    for (const auto& [text, definitions] : cases)
        EXPECT_EQ(readText(text).comboDefinitions(), definitions) << text;
}

TEST(ControllerRead, ComboKeyLinesInLowerCase)
{
    // Combo key lines of the form c plus a number are kept per player in lower case, trimmed at
    // both ends but with inner spaces kept; cx has no number, and [all] takes none.
    const ControllerSettings settings = readText(
        "[player1]\r\nC1=K2F\r\n c12 = j1B2 \r\ncx=1\r\n[all]\r\nc3=k2\r\n[player2]\r\nc4=k5");
    EXPECT_EQ(settings.comboKeys(0), "c1=k2f\r\nc12 = j1b2\r\n");
    EXPECT_EQ(settings.comboKeys(1), "c4=k5\r\n");
}

}  // namespace
}  // namespace kolv
