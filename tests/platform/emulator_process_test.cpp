/*
 * Starts a fake emulator through startEmulator with a plan from planFor, then reads output.txt to
 * see what the program received. The first test checks that arguments holding shell syntax arrive
 * whole and unchanged, and that the program runs in the plan's folder. The second checks that a
 * file the system cannot run leaves started false and an ERROR line in output.txt. The third
 * checks that with output collection off nothing is written.
 */
#include "emulator_plan.h"
#include "platform/emulator_process.h"
#include "support/wait_for_file.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace kolv {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

// Arguments with shell syntax in them, which must reach the program as they are.
LaunchPlan planWithArguments(const TempFolder& emu)
{
    // $(x) and the backticks would be expanded if the command line went through a shell; the test
    // expects them back literally, as one argument.
    return test::planFor(emu, {"12", "--use-config-file=" + emu.path() + "my $(x) `y`.cfg"});
}

TEST(StartEmulator, ArgumentsArriveUnchangedAndOutputIsCollected)
{
    TempFolder emu;
    // The fake emulator prints its working folder and each argument on a line of its own.
    emu.write("Kolv.exe", "#!/bin/sh\npwd\nfor a in \"$@\"; do echo \"[$a]\"; done\n");
    fs::permissions(emu / "Kolv.exe", fs::perms::owner_all);
    const auto outcome = startEmulator(planWithArguments(emu), true);
    ASSERT_TRUE(outcome.started) << outcome.error.toStdString();
    const std::string output = test::waitForLine(emu, "output.txt");
    EXPECT_NE(output.find("[12]\n[--use-config-file=" + emu.path() + "my $(x) `y`.cfg]"),
              std::string::npos)
        << output;
    // pwd prints the folder without the trailing slash that emu.path() ends with, so the slash is
    // cut before checking that the output starts with it.
    EXPECT_EQ(output.rfind(emu.path().substr(0, emu.path().size() - 1), 0), 0u) << output;
}

TEST(StartEmulator, AProgramThatCannotStartLeavesAnErrorInTheOutput)
{
    TempFolder emu;
    // No execute permission is set and the bytes are not a script, so the start must fail.
    emu.write("Kolv.exe", "MZ not a program for this system");
    const auto outcome = startEmulator(planWithArguments(emu), true);
    EXPECT_FALSE(outcome.started);
    EXPECT_FALSE(outcome.error.isEmpty());
    EXPECT_NE(emu.read("output.txt").find("ERROR"), std::string::npos);
}

TEST(StartEmulator, WithoutOutputNothingIsWritten)
{
    TempFolder emu;
    // No Kolv.exe is written here, so the start fails; false turns collection off, so not even the
    // error reaches output.txt.
    const auto outcome = startEmulator(planWithArguments(emu), false);
    EXPECT_FALSE(outcome.started);
    EXPECT_FALSE(emu.exists("output.txt"));
}

}  // namespace
}  // namespace kolv
