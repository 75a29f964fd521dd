// controller.cfg texts no writer produces: junk, NUL bytes, huge lines and files, numbers
// beyond 16 bits. Reading must end, in time proportional to the text, with sane state.

#include "common/clock.h"
#include "config/controller_settings.h"
#include "config_test_support.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace kolv {
namespace {

using test::kNow;
using test::repeated;

// The same plug-in facts serve every read here, with the first member empty, so each result
// depends on the text alone.
const ControllerPluginFacts kFacts{std::nullopt, true};

ControllerSettings readJunk(std::string_view text)
{
    ControllerSettings settings;
    settings.readText(text, kFacts);
    return settings;
}

int key(const ControllerSettings& settings, int player, int control)
{
    return settings
        .KeyAssignments()[static_cast<std::size_t>(player)][static_cast<std::size_t>(control)];
}

// Checks that every assignment, whatever the text, stays a valid index from 0 to kKeyCount - 1,
// and that such state can still be written out.
void expectPositionsInList(const ControllerSettings& settings, const std::string& what)
{
    for (const auto& keys : settings.KeyAssignments()) {
        for (const int position : keys)
            EXPECT_TRUE(position >= 0 && position < kKeyCount) << what;
    }
    // Writing what was read works too.
    EXPECT_FALSE(settings.writeText(kNow, "/emu/", std::nullopt).empty()) << what;
}

TEST(ControllerBadInput, BinaryJunk)
{
    // A fixed seed makes the mebibyte of junk the same on every run, so a failure can be repeated.
    std::mt19937 random(20021212);
    std::uniform_int_distribution<int> byte(0, 255);
    std::string junk(1 << 20, '\0');
    for (char& c : junk)
        c = static_cast<char>(byte(random));
    expectPositionsInList(readJunk(junk), "junk");
}

TEST(ControllerBadInput, NulBytesAreOrdinaryCharacters)
{
    using namespace std::string_literals;
    // The NUL makes co\0in a name that matches no control, yet the line still has the name=value
    // form. The file therefore counts as sectioned, and coin keeps kTrailingNull.
    const ControllerSettings keyWithNul = readJunk("co\0in=k6\r\n"s);
    EXPECT_TRUE(keyWithNul.SectionedFormat());
    EXPECT_EQ(key(keyWithNul, 0, 0), kTrailingNull);
    const ControllerSettings valueWithNul = readJunk("coin=k6\0\r\nstart=k2"s);
    EXPECT_EQ(key(valueWithNul, 0, 0), 0);  // names no entry: "Escape"
    EXPECT_EQ(key(valueWithNul, 0, 3), 1);
    const ControllerSettings combos = readJunk("[combos]\r\n1=\0d\r\n[all]"s);
    // The combo block keeps the NUL byte and gains CR LF after its last line.
    EXPECT_EQ(combos.comboDefinitions(), "1=\0d\r\n"s);
    expectPositionsInList(readJunk(std::string(4096, '\0')), "only NUL");
}

TEST(ControllerBadInput, FiftyMegabyteLines)
{
    constexpr std::size_t kLength = 50u << 20;
    // A bare text names no entry and becomes the first control's key, "Escape".
    const ControllerSettings bare = readJunk(std::string(kLength, 'a'));
    EXPECT_EQ(key(bare, 0, 0), 0);
    EXPECT_FALSE(bare.SectionedFormat());

    const ControllerSettings zeros = readJunk("coin=k" + std::string(kLength, '0') + "6");
    // Leading zeros of any length are skipped, so this line names the same entry as coin=k6.
    EXPECT_EQ(key(zeros, 0, 0), findKeyByName("5"));

    const ControllerSettings combos = readJunk("[combos]\r\n" + std::string(kLength, 'x'));
    EXPECT_EQ(combos.comboDefinitions().size(), kLength + 2);
}

TEST(ControllerBadInput, LongAutoFireValue)
{
    // Only indices 0 and 11 end up set: the many b1 give index 0 and the closing b12 gives index
    // 11, while b013 and the long run of B add nothing.
    const ControllerSettings autoFire = readJunk("autofire=" + repeated("b1", 1u << 20) + "b013b"
                                                 + repeated("B", 1u << 20) + "b12");
    ControllerSettings::PlayerFlags expected{};
    expected[0] = true;
    expected[11] = true;
    EXPECT_EQ(autoFire.AutoFireFlags()[0], expected);
}

TEST(ControllerBadInput, AMillionLines)
{
    const ControllerSettings keys = readJunk(repeated("coin=k6\r\n", 1000000) + "coin=k7");
    EXPECT_EQ(key(keys, 0, 0), findKeyByName("6"));
    const ControllerSettings bare = readJunk(repeated("k6\r\n", 1000000));
    // Sequential lines beyond the 21st are ignored, so control 20 gets the 21st k6 and the other
    // 999,979 lines change nothing.
    EXPECT_EQ(key(bare, 0, 20), findKeyByName("5"));
    const ControllerSettings heads = readJunk(repeated("[combos]\r\n", 1000000));
    EXPECT_EQ(heads.comboDefinitions(), "");
    const ControllerSettings empty = readJunk(repeated("\r\n", 1000000) + "[player2]\r\ncoin=k6");
    // A million empty lines before the head do not stop player 2's coin line from being read.
    EXPECT_EQ(key(empty, 1, 0), findKeyByName("5"));
    const ControllerSettings comboKeys = readJunk(repeated("c1=k2\n", 1000000));
    // Each c1=k2 line is kept as c1=k2 plus CR LF, 7 bytes, so none of the million is dropped.
    EXPECT_EQ(comboKeys.comboKeys(0).size(), 7u * 1000000);
}

TEST(ControllerBadInput, NumbersBeyondSixteenBitsLeaveFieldsUnchanged)
{
    const ControllerSettings settings =
        readJunk("usekaillera=1\r\nusekaillera=65537\r\nusekaillera=1e400\r\n"
                 "[player2]\r\nusemm=3\r\nusemm=99999999999999999999\r\nusemm=-32769\r\n"
                 "btn70000=k2\r\nbtn65544=k2\r\nbtn1e9=k2\r\n");
    // 65537 and 1e400 fall outside 16 bits, so the earlier 1 stays.
    EXPECT_EQ(settings.kailleraChoice(), 1);
    EXPECT_EQ(settings.UseMMValues()[1], 3);
    // btn70000, btn65544 and btn1e9 name no control, and each of player 2's keys stays at
    // kTrailingNull.
    for (int control = 0; control < kControlCount; ++control)
        EXPECT_EQ(key(settings, 1, control), kTrailingNull) << control;
}

TEST(ControllerBadInput, CombosHeadAtTheEnd)
{
    for (const char* text :
         {"[combos]", "coin=k6\r\n[combos]", "[combos]\r\n", "[combos]\r\n\r\n"}) {
        const ControllerSettings settings = readJunk(text);
        EXPECT_LE(settings.comboDefinitions().size(), 2u) << text;
        expectPositionsInList(settings, text);
    }
}

}  // namespace
}  // namespace kolv
