// An emulator that cannot be started, or that ends at once: the start says so, and with the
// output collected the reason stands in output.txt as an "ERROR" line for the output check.
#include "emulator_plan.h"
#include "platform/emulator_process.h"
#include "temp_folder.h"

#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace kolv {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

TEST(StartEmulatorFaults, AProgramThatCannotRunLeavesItsReasonInTheOutput)
{
    const struct {
        const char* what;
        const char* content;  // written as Kolv.exe; nullptr: no such file
        bool executable;
        bool folder;  // Kolv.exe is a folder
    } cases[] = {
        {"a script without execute permission", "#!/bin/sh\necho started\n", false, false},
        {"bytes of another system, executable", "MZ\x90\x01 not for this system", true, false},
        {"no such file", nullptr, false, false},
        {"a folder", nullptr, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TempFolder emu;
        if (c.content)
            emu.write("Kolv.exe", c.content);
        if (c.folder)
            emu.write("Kolv.exe/keep", "x");
        if (c.executable)
            fs::permissions(emu / "Kolv.exe", fs::perms::owner_all);
        emu.write("output.txt", "the last launch's output\r\n");

        const StartOutcome outcome = startEmulator(test::planFor(emu), true);
        EXPECT_FALSE(outcome.started);
        EXPECT_FALSE(outcome.error.isEmpty());
        const std::string output = emu.read("output.txt");
        EXPECT_EQ(output.rfind("ERROR", 0), 0u) << output;
        EXPECT_NE(output.find(emu / "Kolv.exe"), std::string::npos) << output;
        EXPECT_EQ(output.find("last launch"), std::string::npos) << output;
    }
}

TEST(StartEmulatorFaults, AProgramThatEndsAtOnceLeavesAnEmptyOutput)
{
    const TempFolder emu;
    emu.write("Kolv.exe", "#!/bin/sh\n: >ended\nexit 3\n");
    fs::permissions(emu / "Kolv.exe", fs::perms::owner_all);
    emu.write("output.txt", "the last launch's output\r\n");

    const StartOutcome outcome = startEmulator(test::planFor(emu), true);
    ASSERT_TRUE(outcome.started) << outcome.error.toStdString();
    EXPECT_TRUE(outcome.error.isEmpty());
    EXPECT_EQ(emu.read("output.txt"), "") << "the start replaces the last launch's output";
    // The folder goes with the test: only once the program has run.
    QElapsedTimer timer;
    timer.start();
    while (!emu.exists("ended") && timer.elapsed() < 5000)
        QThread::msleep(10);
    EXPECT_TRUE(emu.exists("ended"));
}

}  // namespace
}  // namespace kolv
