// The changes the controller dialog makes, applied to the controller settings.

#include "common/clock.h"
#include "config/controller_settings.h"
#include "controller_test_support.h"
#include "input/layouts.h"

#include <gtest/gtest.h>

#include <string>

namespace kolv {
namespace {

using test::kRecentPlugin;
using test::readText;

// A plug-in dated one second before the date the "recent plug-in" row of the box table uses, with
// the network client present. With a sectioned file it offers "Use Kaillera" and keeps the DirectX
// box hidden.
const ControllerPluginFacts kOldPlugin{makeLocalTime(2002, 6, 24, 23, 59, 59), true};
// An old plug-in without the network client: even a sectioned file with usekaillera=1 leaves
// Kaillera disabled with choice 0.
const ControllerPluginFacts kOldPluginWithoutKaillera{makeLocalTime(2002, 1, 1), false};

// Gives a key's position in the key list, found by name. An unknown name gives -1, which matches
// no position keyName treats as a key.
int pos(std::string_view name)
{
    return findKeyByName(name).value_or(-1);
}

// With no file, player one gets layout 0 cut to kControlCount entries, and player two gets
// kTrailingNull for every control. Player 0 is shown, the format counts as unsectioned, and the
// combo key selection is empty.
TEST(ControllerSettings, NothingReadGivesPlayerOneTheKeyboardLayout)
{
    const ControllerSettings settings = readText(std::nullopt);
    ControllerSettings::PlayerKeys keyboard{};
    std::copy_n(FillKeyLists(0).begin(), kControlCount, keyboard.begin());
    EXPECT_EQ(settings.KeyAssignments()[0], keyboard);
    for (const int key : settings.KeyAssignments()[1])
        EXPECT_EQ(key, kTrailingNull);
    EXPECT_EQ(settings.CurrentPlayer(), 0);
    EXPECT_FALSE(settings.SectionedFormat());
    EXPECT_EQ(settings.selections()[kComboKeySelector], kTrailingNull);
}

TEST(ControllerSettings, ShowingAPlayerKeepsTheOthersChanges)
{
    // Each [playerN] block feeds that player: the test expects player1's coin entry to select key
    // "5" and player2's to select "6".
    ControllerSettings settings = readText("[player1]\r\ncoin=k6\r\n[player2]\r\ncoin=k7\r\n");
    EXPECT_EQ(settings.CurrentPlayer(), 0);
    EXPECT_EQ(settings.selections()[0], pos("5"));
    settings.selectKey(0, pos("V"));
    // Showing another player must first store the shown selections into player 0's assignments;
    // otherwise the "V" chosen above would be gone when player 0 is shown again.
    settings.showPlayer(1);
    EXPECT_EQ(settings.selections()[0], pos("6"));
    // The test and service keys are enabled only while player 0 is shown.
    EXPECT_FALSE(settings.testAndServiceEnabled());
    settings.showPlayer(0);
    EXPECT_EQ(settings.selections()[0], pos("V"));
    EXPECT_TRUE(settings.testAndServiceEnabled());
    EXPECT_EQ(settings.KeyAssignments()[0][0], pos("V"));
    EXPECT_EQ(settings.KeyAssignments()[1][0], pos("6"));
}

// Choosing a key for kComboKeySelector changes that selection only, never an assignment. Key
// positions kKeyCount and -1, selector 22 and player index 2 are each ignored without effect.
TEST(ControllerSettings, ComboKeySelectorIsNoControlAndOutOfRangeIsIgnored)
{
    ControllerSettings settings = readText(std::nullopt);
    const auto before = settings.KeyAssignments();
    settings.selectKey(kComboKeySelector, pos("V"));
    EXPECT_EQ(settings.selections()[kComboKeySelector], pos("V"));
    settings.selectKey(0, kKeyCount);
    settings.selectKey(0, -1);
    settings.selectKey(22, 3);
    settings.showPlayer(2);
    EXPECT_EQ(settings.KeyAssignments(), before);
    EXPECT_EQ(settings.CurrentPlayer(), 0);
}

TEST(ControllerSettings, AutoFireBoxesAndAutoFireAll)
{
    ControllerSettings settings = readText(std::nullopt);
    // Checking "all" checks every one of the kButtonCount boxes.
    settings.setAutoFireAll(true);
    for (int button = 0; button < ControllerSettings::kButtonCount; ++button)
        EXPECT_TRUE(settings.autoFireChecked(button)) << button;
    EXPECT_TRUE(settings.autoFireAllChecked());

    // Clearing one box clears "all" and player 0's kAllButtonsFlag, while every other box stays
    // checked.
    settings.setAutoFire(4, false);
    EXPECT_FALSE(settings.autoFireChecked(4));
    EXPECT_FALSE(settings.autoFireAllChecked());
    EXPECT_FALSE(settings.AutoFireFlags()[0][ControllerSettings::kAllButtonsFlag]);
    for (int button = 0; button < ControllerSettings::kButtonCount; ++button)
        EXPECT_EQ(settings.autoFireChecked(button), button != 4) << button;

    // Each toggle flips a single box: 12 goes off and 4 comes back on.
    settings.toggleAutoFire(12);
    settings.toggleAutoFire(4);
    EXPECT_FALSE(settings.autoFireChecked(12));
    EXPECT_TRUE(settings.autoFireChecked(4));
    // Turning "all" off clears every flag, leaving both players' flag sets equal to a default
    // PlayerFlags.
    settings.setAutoFireAll(false);
    EXPECT_EQ(settings.AutoFireFlags()[0], ControllerSettings::PlayerFlags{});
    EXPECT_EQ(settings.AutoFireFlags()[1], ControllerSettings::PlayerFlags{});
}

TEST(ControllerSettings, EachPlayerShowsItsOwnAutoFire)
{
    // "autofire=all" raises player 1's all flag. "b1b3" checks boxes 0 and 2, so button numbers in
    // the file count from 1.
    ControllerSettings settings =
        readText("[player1]\r\nautofire=all\r\n[player2]\r\nautofire=b1b3\r\n");
    EXPECT_TRUE(settings.autoFireAllChecked());
    settings.showPlayer(1);
    EXPECT_FALSE(settings.autoFireAllChecked());
    for (int button = 0; button < ControllerSettings::kButtonCount; ++button)
        EXPECT_EQ(settings.autoFireChecked(button), button == 0 || button == 2) << button;
    // Player 0's all flag is still set after player 1 is shown.
    EXPECT_TRUE(settings.AutoFireFlags()[0][ControllerSettings::kAllButtonsFlag]);
}

TEST(ControllerSettings, DirectXBoxStandsForTheShownPlayersUseMM)
{
    // The DirectX box is the inverse of the shown player's usemm: 1 shows unchecked and 0 checked.
    // Checking stores 0 and unchecking stores 1.
    ControllerSettings settings = readText("[player1]\r\nusemm=1\r\n[player2]\r\nusemm=0\r\n");
    EXPECT_TRUE(settings.directXVisible());
    EXPECT_FALSE(settings.directXChecked());
    settings.setDirectX(true);
    EXPECT_EQ(settings.UseMMValues()[0], 0);
    settings.setDirectX(false);
    EXPECT_EQ(settings.UseMMValues()[0], 1);
    settings.showPlayer(1);
    EXPECT_TRUE(settings.directXChecked());
    EXPECT_EQ(settings.UseMMValues()[1], 0);
}

// A usemm other than 0 or 1 reads as the box being off. It is rewritten to 1 only when showing
// that player turns a checked box off.
TEST(ControllerSettings, OtherUseMMBecomesOneWhenTheBoxTurnsOff)
{
    // The box starts on, so showing player 1 with 5 turns it off and stores 1.
    ControllerSettings settings = readText("[player1]\r\nusemm=5\r\n[player2]\r\nusemm=7\r\n");
    EXPECT_EQ(settings.UseMMValues()[0], 1);
    // The box is off already when player 2 is shown, so 7 stays.
    settings.showPlayer(1);
    EXPECT_FALSE(settings.directXChecked());
    EXPECT_EQ(settings.UseMMValues()[1], 7);
}

// One row of the box table: the file text (nullopt for no file), the plug-in facts, and the
// expected Kaillera state and choice, DirectX visibility and player 1's usemm after reading.
struct BoxCase {
    const char* what;
    std::optional<std::string_view> text;
    ControllerPluginFacts facts;
    bool kailleraEnabled;
    int kaillera;
    bool directXVisible;
    std::int16_t player1UseMM;
};

TEST(ControllerSettings, KailleraAndDirectXBoxesFollowFormAndPlugin)
{
    const std::string_view sectioned =
        "usekaillera=1\r\n[player1]\r\nusemm=1\r\n[player2]\r\nusemm=1";
    // Unsectioned text and no file both disable Kaillera and hide DirectX. A sectioned file with
    // the client and an old or unknown date enables Kaillera with choice 1 from usekaillera=1. The
    // 2002-06-25 date shows DirectX and keeps Kaillera off.
    const BoxCase cases[] = {
        {"sequential", "k6", kOldPlugin, false, 0, false, 0},
        {"no file", std::nullopt, kRecentPlugin, false, 0, false, 0},
        {"old plug-in", sectioned, kOldPlugin, true, 1, false, 0},
        {"unknown date", sectioned, {std::nullopt, true}, true, 1, false, 0},
        {"old plug-in, no client", sectioned, kOldPluginWithoutKaillera, false, 0, false, 0},
        {"recent plug-in", sectioned, {makeLocalTime(2002, 6, 25), true}, false, 0, true, 1},
    };
    for (const BoxCase& c : cases) {
        const ControllerSettings settings = readText(c.text, c.facts);
        EXPECT_EQ(settings.kailleraEnabled(), c.kailleraEnabled) << c.what;
        EXPECT_EQ(settings.kailleraChoice(), c.kaillera) << c.what;
        EXPECT_EQ(settings.directXVisible(), c.directXVisible) << c.what;
        // In every row a hidden box reads checked, which is why player 1's usemm=1 comes back as 0
        // wherever DirectX is hidden.
        EXPECT_EQ(settings.directXChecked(), !c.directXVisible) << c.what;
        EXPECT_EQ(settings.UseMMValues()[0], c.player1UseMM) << c.what;
        // Only the shown player's usemm is rewritten, so player 2 keeps 1 in each sectioned row.
        if (c.text == sectioned) {
            EXPECT_EQ(settings.UseMMValues()[1], 1) << c.what << ": player 2 untouched";
        }
    }
}

TEST(ControllerSettings, SoulEdgeTakesTheEntryAfterButtonEleven)
{
    ControllerSettings settings = readText(std::nullopt);
    EXPECT_EQ(settings.selections()[18], pos("D"));
    // soulEdge sets control 19 of the shown player to key "F", in both the selection and the
    // stored assignment. Clearing control 18 first leaves that result the same.
    settings.soulEdge();
    EXPECT_EQ(settings.selections()[19], pos("F"));
    EXPECT_EQ(settings.KeyAssignments()[0][19], pos("F"));
    settings.selectKey(18, kTrailingNull);
    settings.soulEdge();
    EXPECT_EQ(settings.selections()[19], pos("F"));
}

TEST(ControllerSettings, LayoutChangesOnlyTheShownPlayersKeys)
{
    ControllerSettings settings =
        readText("[player1]\r\nautofire=b2\r\nusemm=1\r\n[player2]\r\ncoin=k7");
    settings.setKaillera(1);
    settings.setComboDefinitions("1=d\r\n");
    settings.setComboKeys(1, "c1=k2\r\n");
    settings.selectKey(kComboKeySelector, pos("V"));
    settings.showPlayer(1);
    // Applying a layout while player 1 is shown rewrites only index 1 of the assignments. The test
    // expects "j2b9" at control 3, "j2b7" at 13, "6" at 0 and "Y" at 14.
    settings.applyLayout(1);
    const auto& keys = settings.KeyAssignments();
    EXPECT_EQ(keys[1][3], pos("j2b9"));
    EXPECT_EQ(keys[1][13], pos("j2b7"));
    EXPECT_EQ(keys[1][0], pos("6"));
    EXPECT_EQ(keys[1][14], pos("Y"));
    // Applying a layout clears the combo key selection. It keeps the combo definitions, the combo
    // keys, and player 0's auto-fire flags and usemm.
    EXPECT_EQ(settings.selections()[kComboKeySelector], kTrailingNull);
    // Player 0's section holds no key entries, so each of its controls reads kTrailingNull.
    for (const int key : keys[0])
        EXPECT_EQ(key, kTrailingNull);
    EXPECT_TRUE(settings.AutoFireFlags()[0][1]);
    EXPECT_EQ(settings.UseMMValues()[0], 1);
    EXPECT_EQ(settings.comboDefinitions(), "1=d\r\n");
    EXPECT_EQ(settings.comboKeys(1), "c1=k2\r\n");
}

TEST(ControllerSettings, AddComboUsesTheComboKeySelector)
{
    ControllerSettings settings = readText(std::nullopt);
    // addCombo refuses while the combo selector holds no key, whether kTrailingNull after a fresh
    // read or kFirstNull. It returns a message naming the combo and stores nothing.
    const ComboAddOutcome missing = settings.addCombo(0, "5");
    EXPECT_FALSE(missing.added);
    EXPECT_EQ(missing.message, "Please assign a key to the combo 5");
    settings.selectKey(kComboKeySelector, kFirstNull);
    EXPECT_FALSE(settings.addCombo(0, "5").added);
    EXPECT_EQ(settings.comboKeys(0), "");

    settings.selectKey(kComboKeySelector, pos("V"));
    // Each added combo is stored as one CRLF-terminated "c<combo>=k<n>" line in that player's
    // combo text.
    EXPECT_TRUE(settings.addCombo(0, "3").added);
    settings.selectKey(kComboKeySelector, pos("B"));
    // A second add for combo 3 with "B" selected leaves player 0's text at its first line. The
    // test expects player 1's combo 32 to read k30 as well.
    settings.addCombo(0, "3");
    settings.addCombo(1, "32");
    EXPECT_EQ(settings.comboKeys(0), "c3=k30\r\n");
    EXPECT_EQ(settings.comboKeys(1), "c32=k30\r\n");
}

}  // namespace
}  // namespace kolv
