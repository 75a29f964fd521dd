// controller.cfg as text: the exact lines Accept writes, and what each kind of line read does.

#include "common/clock.h"
#include "config/controller_settings.h"
#include "config_test_support.h"
#include "controller_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kolv {
namespace {

using test::keyName;
using test::kNow;
using test::kOldPluginWithKaillera;
using test::kRecentPlugin;
using test::readText;

// Plug-in dates on either side of 12 December 2002, the day from which the [General] block is
// written, as the later tests show.
const std::tm kPlugin2003 = makeLocalTime(2003, 3, 1);
const std::tm kPlugin2001 = makeLocalTime(2001, 5, 1);

// Ends every line, the last one included, with CR LF, as the writer does.
std::string joinLines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const auto& line : lines)
        text += line + "\r\n";
    return text;
}

// The three lines every written file starts with, carrying kNow's date and time.
const std::vector<std::string> kHeader = {
    ";Created with Quen's Kolv Front End 2026-12-12 22:08:50",
    ";Home Page: https://github.com/kolvfe/kolvfe",
    "; ",
};

TEST(ControllerWrite, SectionedExampleByteForByte)
{
    // Starting from a sectioned file keeps the output sectioned, even though the file named only
    // player 1's coin.
    ControllerSettings settings = readText("[player1]\r\ncoin=k6\r\n");
    // Applying layout 0 while each player in turn is shown gives both players full key sets, with
    // k6 and k7 as their coins.
    settings.applyLayout(0);
    settings.showPlayer(1);
    settings.applyLayout(0);
    settings.showPlayer(0);
    // setAutoFire takes a 0-based button, so 0 and 2 come out as autofire=b1b3 for player 1.
    settings.setAutoFire(0, true);
    settings.setAutoFire(2, true);
    settings.setDirectX(false);
    settings.setComboDefinitions(";hadoken from left\r\n1=d,,dr,,rb3\r\n");
    // Combo key lines go at the end of player 1's section, after btn13.
    settings.setComboKeys(0, "c1=k2F\r\n");

    std::vector<std::string> lines = kHeader;
    // Note the folder inside double quotes on the output line, the two blank lines after the combo
    // definitions and the three after each player's section.
    const std::vector<std::string> body = {
        "[General]",
        ";file to output controller messages and errors",
        "output = \"C:\\EMU\\pmerror.txt\"",
        ";indicate if controller will fail or not if a config error occured",
        "NOERROR = 1",
        "",
        "[combos]",
        ";hadoken from left",
        "1=d,,dr,,rb3",
        "",
        "",
        "[all]",
        "test=k3D",
        "services=k3C",
        "",
        "[player1]",
        "autofire=b1b3",
        "useMM=1",
        "coin=k6",
        "start=k2",
        "right=kCD",
        "left=kCB",
        "down=kD0",
        "up=kC8",
        "btn1=k1E",
        "btn2=k1F",
        "btn3=k20",
        "btn4=k2C",
        "btn5=k2D",
        "btn6=k2E",
        "btn7=k10",
        "btn8=k11",
        "btn9=k1E",
        "btn10=k1F",
        "btn11=k20",
        "btn12=k2C",
        "btn13=k2D",
        "c1=k2F",
        "",
        "",
        "",
        "[player2]",
        "coin=k7",
        "start=k3",
        "right=k4D",
        "left=k4B",
        "down=k50",
        "up=k48",
        "btn1=k23",
        "btn2=k24",
        "btn3=k25",
        "btn4=k31",
        "btn5=k32",
        "btn6=k33",
        "btn7=k15",
        "btn8=k16",
        "btn9=k23",
        "btn10=k24",
        "btn11=k25",
        "btn12=k31",
        "btn13=k32",
        "",
        "",
        "",
    };
    lines.insert(lines.end(), body.begin(), body.end());
    // 67 is the 3 header lines plus 64 body lines, so an edit that loses or adds a line in the
    // list fails here first.
    ASSERT_EQ(lines.size(), 67u);
    EXPECT_EQ(settings.writeText(kNow, "C:\\EMU\\", kPlugin2003), joinLines(lines));
}

TEST(ControllerWrite, SequentialExampleWithoutAFile)
{
    // Empty text with a 2001 plug-in gives the sequential form, with a full key set for player 1
    // written as bare key texts, one per control.
    const ControllerSettings settings = readText({}, {kPlugin2001, false});
    std::vector<std::string> lines = kHeader;
    for (const char* key :
         {"k6",  "k3D", "k3C", "k2",  "kCD", "kCB", "kD0", "kC8", "k1E", "k1F", "k20",
          "k2C", "k2D", "k2E", "k10", "k11", "k1E", "k1F", "k20", "k2C", "k2D"})
        lines.emplace_back(key);
    // The sequential output holds only the header and 21 key lines: no [General] block, no
    // sections and nothing for player 2.
    EXPECT_EQ(settings.writeText(kNow, "/emu/", kPlugin2001), joinLines(lines));
}

TEST(ControllerWrite, GeneralBlockFromTwelfthDecember2002OrWhenTheDateIsUnknown)
{
    const ControllerSettings settings = readText({}, {kPlugin2001, false});
    // Boundary cases: one second before 12 December 2002 leaves [General] out, while midnight that
    // day and an unknown date both put it in.
    const std::pair<std::optional<std::tm>, bool> cases[] = {
        {makeLocalTime(2002, 12, 11, 23, 59, 59), false},
        {makeLocalTime(2002, 12, 12), true},
        {std::nullopt, true},
    };
    for (const auto& [date, general] : cases) {
        const std::string text = settings.writeText(kNow, "/emu/", date);
        EXPECT_EQ(text.find("[General]\r\n") != std::string::npos, general);
        if (general) {
            // The output path is the given folder with pmerror.txt appended, the whole enclosed in
            // double quotes.
            EXPECT_NE(text.find("\r\noutput = \"/emu/pmerror.txt\"\r\n"), std::string::npos);
        }
    }
}

TEST(ControllerWrite, AnEmulatorFolderWithALineBreakStillGivesOneOutputLine)
{
    const ControllerSettings settings = readText({}, {kPlugin2001, false});
    // Line breaks in the folder are dropped, so a folder name cannot add a line of its own, such
    // as --x=1, to the file.
    const std::string text = settings.writeText(kNow, "/emu\n--x=1\r/", std::nullopt);
    EXPECT_NE(text.find("\r\noutput = \"/emu--x=1/pmerror.txt\"\r\n"), std::string::npos);
    EXPECT_EQ(text.find("\n--x=1"), std::string::npos);
}

TEST(ControllerWrite, SequentialFormWritesThePlayerShown)
{
    ControllerSettings settings = readText({}, {kPlugin2001, false});
    // The sequential form writes only the player shown, here player 2 with layout 0, whose coin is
    // k7.
    settings.showPlayer(1);
    settings.applyLayout(0);
    const std::string text = settings.writeText(kNow, "/emu/", kPlugin2001);
    EXPECT_TRUE(text.ends_with("\r\n; \r\nk7\r\nk3D\r\nk3C\r\nk3\r\nk4D\r\nk4B\r\nk50\r\nk48\r\n"
                               "k23\r\nk24\r\nk25\r\nk31\r\nk32\r\nk33\r\nk15\r\nk16\r\nk23\r\n"
                               "k24\r\nk25\r\nk31\r\nk32\r\n"));
}

TEST(ControllerWrite, OnlyCoinKnown)
{
    const ControllerSettings settings = readText("[player1]\r\ncoin=k6\r\n");
    // Controls still at null get no line in a player's section, while test and services in [all]
    // are written as k00.
    EXPECT_EQ(keyName(settings, 0, 0), "5");
    std::vector<std::string> lines = kHeader;
    const std::vector<std::string> body = {"[all]",   "test=k00", "services=k00", "", "[player1]",
                                           "coin=k6", "",         "[player2]",    ""};
    lines.insert(lines.end(), body.begin(), body.end());
    EXPECT_EQ(settings.writeText(kNow, "/emu/", kPlugin2001), joinLines(lines));
}

TEST(ControllerWrite, KailleraAutoFireAllAndUseMMLines)
{
    ControllerSettings settings =
        readText("[all]\r\nusekaillera=1\r\n[player2]\r\nautofire=all\r\nusemm=1\r\n",
                 kOldPluginWithKaillera);
    const std::string text = settings.writeText(kNow, "/emu/", kPlugin2001);
    // usekaillera comes first in [all], ahead of test; autofire=all and useMM=1 open player 2's
    // section; player 1 with nothing set is an empty section.
    EXPECT_NE(text.find("[all]\r\nusekaillera=1\r\ntest=k00\r\n"), std::string::npos);
    EXPECT_NE(text.find("[player2]\r\nautofire=all\r\nuseMM=1\r\n"), std::string::npos);
    EXPECT_NE(text.find("[player1]\r\n\r\n[player2]"), std::string::npos);
}

TEST(ControllerWrite, CombosAreWrittenOnlyWithDefinitions)
{
    ControllerSettings settings = readText("[player1]\r\ncoin=k6\r\n");
    settings.setComboKeys(1, "c2=k3\r\n");
    // Combo keys alone are not written: without definitions there is no [combos] block, and the c2
    // line is left out.
    EXPECT_EQ(settings.writeText(kNow, "/emu/", kPlugin2001).find("c2=k3"), std::string::npos);
    settings.setComboDefinitions("2=d,u");  // no line end: the writer ends it
    EXPECT_NE(settings.writeText(kNow, "/emu/", kPlugin2001).find("[combos]\r\n2=d,u\r\n\r\n[all]"),
              std::string::npos);
    // Once definitions exist, player 2's combo key line follows [player2], and the section ends
    // with three blank lines.
    EXPECT_NE(settings.writeText(kNow, "/emu/", kPlugin2001).find("[player2]\r\nc2=k3\r\n\r\n\r\n"),
              std::string::npos);
}

TEST(ControllerRoundTrip, WriteThenReadGivesTheSameState)
{
    // The state set below covers layouts, autofire, a kaillera choice of 2, combo definitions and
    // combo keys for both players, so the reread can check each of them.
    ControllerSettings settings = readText("[player1]\r\ncoin=k6\r\n", kOldPluginWithKaillera);
    settings.applyLayout(3);
    settings.setAutoFire(4, true);
    settings.setAutoFire(12, true);
    settings.setKaillera(2);
    settings.showPlayer(1);
    settings.applyLayout(2);
    settings.setAutoFireAll(true);
    // Selecting key 46 for kComboKeySelector and then calling addCombo(1, "7") is what yields the
    // c7=k2f line checked for comboKeys(1) below.
    settings.selectKey(kComboKeySelector, 46);
    settings.setComboDefinitions(";combo\r\n\r\n1=d,,dr\r\n");
    settings.addCombo(1, "7");
    settings.setComboKeys(0, "c3=j1b2\r\n");
    settings.showPlayer(0);

    const std::string written = settings.writeText(kNow, "/emu/", std::nullopt);
    const ControllerSettings reread = readText(written, kOldPluginWithKaillera);
    // Hot Rod's btn7 and btn8 are "null", written as no line and read back as the trailing
    // null: the same key text.
    for (int player = 0; player < 2; ++player) {
        for (int control = 0; control < kControlCount; ++control)
            EXPECT_EQ(KeyCode(reread.KeyAssignments()[static_cast<std::size_t>(player)]
                                                     [static_cast<std::size_t>(control)]),
                      KeyCode(settings.KeyAssignments()[static_cast<std::size_t>(player)]
                                                       [static_cast<std::size_t>(control)]))
                << player << " " << control;
    }
    EXPECT_EQ(reread.AutoFireFlags(), settings.AutoFireFlags());
    EXPECT_EQ(reread.UseMMValues(), settings.UseMMValues());
    EXPECT_EQ(reread.kailleraChoice(), 2);
    EXPECT_EQ(reread.comboDefinitions(), settings.comboDefinitions());
    EXPECT_EQ(reread.comboKeys(0), "c3=j1b2\r\n");
    EXPECT_EQ(reread.comboKeys(1), "c7=k2f\r\n");  // key texts come back in lower case
    EXPECT_TRUE(reread.SectionedFormat());
    // And once more: the text is stable from the first Accept on.
    EXPECT_EQ(reread.writeText(kNow, "/emu/", std::nullopt),
              readText(reread.writeText(kNow, "/emu/", std::nullopt), kOldPluginWithKaillera)
                  .writeText(kNow, "/emu/", std::nullopt));
}

TEST(ControllerRoundTrip, SequentialStaysSequential)
{
    ControllerSettings settings = readText({}, {kPlugin2001, false});
    // A layout change alone keeps the sequential form, and rewriting what was read gives the same
    // bytes.
    settings.applyLayout(1);
    const std::string written = settings.writeText(kNow, "/emu/", kPlugin2001);
    const ControllerSettings reread = readText(written, {kPlugin2001, false});
    EXPECT_FALSE(reread.SectionedFormat());
    EXPECT_EQ(reread.KeyAssignments()[0], settings.KeyAssignments()[0]);
    EXPECT_EQ(reread.writeText(kNow, "/emu/", kPlugin2001), written);
}

TEST(ControllerRoundTrip, GeneralBlockTurnsASequentialFileSectioned)
{
    ControllerSettings settings = readText({}, {kPlugin2003, false});
    // The [General] block written for a 2003 plug-in holds name=value lines, so the output reads
    // back as sectioned while the keys stay the same.
    const ControllerSettings reread = readText(settings.writeText(kNow, "/emu/", kPlugin2003));
    EXPECT_TRUE(reread.SectionedFormat());
    EXPECT_EQ(reread.KeyAssignments()[0], settings.KeyAssignments()[0]);
}

}  // namespace
}  // namespace kolv
