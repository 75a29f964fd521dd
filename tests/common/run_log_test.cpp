/*
 * Checks RunLog through the files it leaves on disk. Each startRun shifts earlier runs to numbered
 * names and keeps two of them. A line break inside a line is written as a space, and the file
 * stays within kMostBytes. A FIFO, a symbolic link and a default-constructed log receive nothing.
 */
#include "common/run_log.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace kolv {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

TEST(RunLog, KeepsTheLastRunsEachBounded)
{
    const TempFolder state;
    const RunLog log(state / "KolvFE/kolvfe.log");
    for (int run = 1; run <= 5; ++run) {
        log.startRun();
        log.line("run " + std::to_string(run) + "\nsecond half");
    }
    EXPECT_NE(state.read("KolvFE/kolvfe.log").find("run 5 second half\n"), std::string::npos);
    EXPECT_NE(state.read("KolvFE/kolvfe.log.1").find("run 4"), std::string::npos);
    EXPECT_NE(state.read("KolvFE/kolvfe.log.2").find("run 3"), std::string::npos);
    // Five runs leave only the current file, .1 and .2, so the two oldest runs are dropped rather
    // than kept as .3 and beyond.
    EXPECT_FALSE(state.exists("KolvFE/kolvfe.log.3"));

    const std::string longLine(100 * 1024, 'x');
    for (int i = 0; i < 20; ++i)
        log.line(longLine);
    EXPECT_LE(fs::file_size(state / "KolvFE/kolvfe.log"), RunLog::kMostBytes);
}

TEST(RunLog, NeverWritesIntoAFifoOrThroughALink)
{
    const TempFolder state;
    state.makeFifo("fifo.log");
    RunLog(state / "fifo.log").line("nothing waits");
    const std::string kept = state.write("user's file", "keep");
    fs::create_symlink(kept, state / "link.log");
    RunLog(state / "link.log").line("not here");
    EXPECT_EQ(state.read("user's file"), "keep");
    RunLog().line("a log that writes nothing");
}

}  // namespace
}  // namespace kolv
