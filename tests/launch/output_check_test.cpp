#include "launch/output_check.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <chrono>

namespace kolv {
namespace {

using test::TempFolder;

TEST(OutputCheck, OnlyTheCapitalWordCounts)
{
    const std::pair<std::string, bool> cases[] = {
        {"Kolv started\r\nERROR: game 99 unknown\r\n", true},
        {"xxERRORxx", true},
        {"error: lower case", false},
        {"Error: mixed", false},
        {"all fine", false},
        {"", false},
    };
    TempFolder emu;
    for (const auto& [text, shown] : cases) {
        emu.write("output.txt", text);
        const auto message = outputErrorMessage(emu / "output.txt");
        EXPECT_EQ(message.has_value(), shown) << text;
        if (message) {
            EXPECT_EQ(*message, text);
        }
    }
    EXPECT_FALSE(outputErrorMessage(emu / "absent.txt"));
}

TEST(OutputCheck, AFloodIsShownInPartAndSaysSo)
{
    TempFolder emu;
    std::string flood(3 * 65536 + 17, 'x');
    flood.replace(2 * 65536 - 2, 5, "ERROR");  // split between two pieces of reading
    emu.write("output.txt", flood);
    const auto message = outputErrorMessage(emu / "output.txt", 1000);
    ASSERT_TRUE(message);
    EXPECT_EQ(message->substr(0, 1000), flood.substr(0, 1000));
    EXPECT_NE(message->find("first 1000 of " + std::to_string(flood.size()) + " bytes"),
              std::string::npos);
    EXPECT_LT(message->size(), 1200u);
}

// An output as long as the limit is shown whole; one byte more is cut and says so.
TEST(OutputCheck, AnOutputOfExactlyTheLimitIsShownWhole)
{
    const std::pair<std::size_t, bool> cases[] = {
        {kShownOutputLimit - 1, false},
        {kShownOutputLimit, false},
        {kShownOutputLimit + 1, true},
        {2 * kShownOutputLimit, true},
    };
    TempFolder emu;
    for (const auto& [size, cut] : cases) {
        std::string output(size, 'x');
        output.replace(0, 5, "ERROR");
        emu.write("output.txt", output);
        const auto message = outputErrorMessage(emu / "output.txt");
        ASSERT_TRUE(message) << size;
        EXPECT_EQ(message->substr(0, kShownOutputLimit), output.substr(0, kShownOutputLimit));
        EXPECT_EQ(message->find("[The output is longer") != std::string::npos, cut) << size;
        if (!cut) {
            EXPECT_EQ(*message, output) << size;
        }
    }
}

// A huge output is searched only up to a stated limit, so the window answers at once; a FIFO
// or a folder in its place is not read and is reported as blocked.
TEST(OutputCheck, AHugeOrBlockedOutputIsNeverWaitedOn)
{
    TempFolder emu;
    const std::string huge = emu.writeSparse("output.txt", 4ULL << 30);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(outputErrorMessage(huge));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
    EXPECT_FALSE(outputBlocked(huge));

    // The word past the searched part is not seen; within it, it is.
    std::string late(kScannedOutputLimit + 10, 'x');
    late.replace(kScannedOutputLimit + 2, 5, "ERROR");
    emu.write("output.txt", late);
    EXPECT_FALSE(outputErrorMessage(emu / "output.txt"));
    late.replace(kScannedOutputLimit - 6, 5, "ERROR");
    emu.write("output.txt", late);
    EXPECT_TRUE(outputErrorMessage(emu / "output.txt"));

    const std::string fifo = emu.makeFifo("pipe.txt");
    EXPECT_FALSE(outputErrorMessage(fifo));
    EXPECT_TRUE(outputBlocked(fifo));
    EXPECT_TRUE(outputBlocked(emu.makeFolder("folder.txt")));
    EXPECT_FALSE(outputBlocked(emu / "absent.txt"));
}

}  // namespace
}  // namespace kolv
