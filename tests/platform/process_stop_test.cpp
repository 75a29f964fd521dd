#include "platform/byte_spawn.h"
#include "platform/process_stop.h"
#include "support/wait_for_file.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <ostream>

namespace kolv {
namespace {

using namespace std::chrono_literals;
using test::TempFolder;

// Short enough to keep the test fast, long enough for a loaded machine to deliver a signal.
constexpr auto kTestGrace = 300ms;

// Starts a shell line the way the emulator is started, detached, its output into ready.txt; it
// says "ready" once it has set up what it does with SIGTERM.
SpawnOutcome startShell(const TempFolder& folder, const std::string& line)
{
    return spawnDetached({"/bin/sh",
                          {"-c", line + "; echo ready; exec sleep 30"},
                          folder.path(),
                          folder / "ready.txt"});
}

struct StopCase {
    const char* name;
    const char* setUp;  // the shell's line before it sleeps
    EmulatorEnd expected;
    bool waitsOutTheGrace;
};

void PrintTo(const StopCase& row, std::ostream* out)
{
    *out << row.name;
}

class StopProcess : public testing::TestWithParam<StopCase> {};

TEST_P(StopProcess, EndsTheProgramAndSaysHow)
{
    const StopCase& row = GetParam();
    const TempFolder folder;
    const SpawnOutcome started = startShell(folder, row.setUp);
    ASSERT_TRUE(started.started) << started.error;
    ASSERT_TRUE(started.process.holds());
    ASSERT_EQ(test::waitForLine(folder, "ready.txt"), "ready\n");
    ASSERT_FALSE(started.process.ended());

    const auto before = std::chrono::steady_clock::now();
    EXPECT_EQ(stopProcess(started.process, kTestGrace), row.expected);
    const auto took = std::chrono::steady_clock::now() - before;
    EXPECT_TRUE(started.process.ended());
    if (row.waitsOutTheGrace)
        EXPECT_GE(took, kTestGrace);
    else
        EXPECT_LT(took, kTestGrace);
    EXPECT_LT(took, kTestGrace + kKillWait);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, StopProcess,
    testing::Values(StopCase{"HonoursTerm", "true", EmulatorEnd::OnRequest, false},
                    // An ignored signal stays ignored across exec: sleep ignores it too.
                    StopCase{"IgnoresTerm", "trap '' TERM", EmulatorEnd::Killed, true}),
    [](const testing::TestParamInfo<StopCase>& info) { return std::string(info.param.name); });

TEST(StopProcess, AProgramThatEndedOrWasNeverHeldIsLeftAlone)
{
    const TempFolder folder;
    const SpawnOutcome quick = spawnDetached({"/bin/true", {}, folder.path(), ""});
    ASSERT_TRUE(quick.started) << quick.error;
    ASSERT_TRUE(quick.process.waitEnded(5s));
    EXPECT_EQ(stopProcess(quick.process, kTestGrace), EmulatorEnd::AlreadyEnded);

    const ProcessHandle none;
    EXPECT_FALSE(none.holds());
    EXPECT_FALSE(none.signal(SIGTERM));
    EXPECT_EQ(stopProcess(none, kTestGrace), EmulatorEnd::AlreadyEnded);
}

// The handle names the program itself, not the short-lived process that started it, and a
// program that never started gives none.
TEST(StopProcess, TheHandleIsTheProgramsOwn)
{
    const TempFolder folder;
    const SpawnOutcome running = spawnDetached({"/bin/sleep", {"30"}, folder.path(), ""});
    ASSERT_TRUE(running.process.holds());
    EXPECT_FALSE(running.process.waitEnded(200ms));
    EXPECT_EQ(stopProcess(running.process, kTestGrace), EmulatorEnd::OnRequest);

    const SpawnOutcome missing = spawnDetached({folder / "absent", {}, folder.path(), ""});
    EXPECT_FALSE(missing.started);
    EXPECT_FALSE(missing.process.holds());
}

// A wait on a program that runs lasts its whole time, however little of the last millisecond
// is left when the wait begins: the stop's grace is never cut short.
TEST(StopProcess, AWaitOnARunningProgramLastsItsWholeTime)
{
    const TempFolder folder;
    const SpawnOutcome running = spawnDetached({"/bin/sleep", {"30"}, folder.path(), ""});
    ASSERT_TRUE(running.process.holds());
    for (const auto timeout : {1ms, 2ms, 1ms, 3ms, 1ms, 5ms, 1ms, 2ms}) {
        const auto before = std::chrono::steady_clock::now();
        EXPECT_FALSE(running.process.waitEnded(timeout));
        EXPECT_GE(std::chrono::steady_clock::now() - before, timeout) << timeout.count() << " ms";
    }
    EXPECT_EQ(stopProcess(running.process, kTestGrace), EmulatorEnd::OnRequest);
}

}  // namespace
}  // namespace kolv
