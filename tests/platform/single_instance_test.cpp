/*
 * Checks that SingleInstance lets only one holder have the lock file at a time. It also checks
 * that nothing left at the lock's path can block the program or make it wait, and that no user
 * file there is lost. A last test forks several processes that all try at once and expects exactly
 * one of them to get the lock. Each test builds its lock path inside a fresh TempFolder through
 * lockIn, so every SingleInstance in a test competes for the same file.
 */
#include "platform/single_instance.h"
#include "temp_folder.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <filesystem>

#include <sys/wait.h>
#include <unistd.h>

namespace kolv {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

// Gives every instance in a test the same path inside the folder, which is what makes them compete
// for one lock.
QString lockIn(const TempFolder& folder)
{
    return QString::fromStdString(folder / "kolvfe.lock");
}

TEST(SingleInstance, OnlyOneHolderAtATime)
{
    TempFolder folder;
    {
        // second fails even though it lives in the same process as first, so the lock must also
        // shut out holders within one process.
        SingleInstance first(lockIn(folder));
        ASSERT_TRUE(first.acquire());
        SingleInstance second(lockIn(folder));
        EXPECT_FALSE(second.acquire());
    }
    // first and second were destroyed when the block closed, so this succeeds only if destruction
    // gives the lock back.
    SingleInstance afterwards(lockIn(folder));
    EXPECT_TRUE(afterwards.acquire());
}

// Whatever a lock file left behind holds, or whatever stands in its place, it cannot keep the
// program out, nothing waits on it, and no file of the user's is deleted.
TEST(SingleInstance, NothingLeftInTheLocksPlaceKeepsTheProgramOut)
{
    // The lambdas capture nothing, so each converts to the plain function pointer that make holds.
    const struct {
        const char* what;
        void (*make)(const TempFolder&);
    } cases[] = {
        {"lock of a vanished process",
         [](const TempFolder& f) { f.write("kolvfe.lock", "4194305\nkolvfe\n"); }},
        {"another host's PID 1",
         [](const TempFolder& f) { f.write("kolvfe.lock", "1\nkolvfe\nfar-away-host\n"); }},
        {"random bytes", [](const TempFolder& f) { f.write("kolvfe.lock", "\xff\x00\x13junk"); }},
        {"2 GB sparse file", [](const TempFolder& f) { f.writeSparse("kolvfe.lock", 2ULL << 30); }},
        {"FIFO", [](const TempFolder& f) { f.makeFifo("kolvfe.lock"); }},
        {"folder with a file", [](const TempFolder& f) { f.write("kolvfe.lock/keep", "user's"); }},
        {"link to /dev/zero",
         [](const TempFolder& f) { fs::create_symlink("/dev/zero", f / "kolvfe.lock"); }},
        {"link to a file",
         [](const TempFolder& f) {
             fs::create_symlink(f.write("user's file", "keep me"), f / "kolvfe.lock");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own folder, so what one case leaves behind cannot affect the next.
        TempFolder folder;
        c.make(folder);
        // A FIFO or a 2 GB file could block or stall a naive open or read, so the time limit
        // catches any waiting.
        QElapsedTimer clock;
        clock.start();
        SingleInstance instance(lockIn(folder));
        EXPECT_TRUE(instance.acquire());
        EXPECT_LT(clock.elapsed(), 1000);
        // A second refusal shows that the replacement is a working lock and not just a skipped
        // one.
        SingleInstance second(lockIn(folder));
        EXPECT_FALSE(second.acquire());
        // Only the "link to a file" case makes this file, and its contents must be untouched.
        if (folder.exists("user's file")) {
            EXPECT_EQ(folder.read("user's file"), "keep me");
        }
        if (std::string(c.what) == "folder with a file") {
            EXPECT_EQ(folder.read("kolvfe.lock/keep"), "user's");
        }
    }
}

// Started at the same instant, with or without a FIFO in the lock's place, exactly one holds
// the lock.
TEST(SingleInstance, ManyStartsAtOnceGiveExactlyOneHolder)
{
    for (const bool fifo : {false, true}) {
        SCOPED_TRACE(fifo ? "FIFO in its place" : "no lock file");
        TempFolder folder;
        if (fifo)
            folder.makeFifo("kolvfe.lock");
        constexpr int kStarts = 8;
        // Children block on the read end until the parent closes the write end. Each read then
        // returns at end of file at the same moment.
        int go[2];
        ASSERT_EQ(::pipe(go), 0);
        pid_t children[kStarts];
        for (pid_t& child : children) {
            child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                ::close(go[1]);
                // The child closes its inherited copy of the write end first. Otherwise that copy
                // would keep the pipe open and its own read would never end.
                char byte = 0;
                [[maybe_unused]] const auto got = ::read(go[0], &byte, 1);  // all start together
                SingleInstance instance(lockIn(folder));
                // The child sleeps 300 ms while holding the result so the lock stays held while
                // the others try. Without it, an early holder could exit and free the lock,
                // letting a later child also win. _exit ends the child without unwinding, so its
                // copy of folder is not destroyed and the test framework's exit handlers do not
                // run. The exit code is 0 for the holder and 1 otherwise.
                const bool held = instance.acquire();
                ::usleep(300000);  // keep it while the others try
                ::_exit(held ? 0 : 1);
            }
        }
        ::close(go[0]);
        ::close(go[1]);  // releases every child at once
        int holders = 0;
        for (const pid_t child : children) {
            int status = 0;
            ::waitpid(child, &status, 0);
            // A child that was killed, or that exited with any code other than 0, counts as not
            // holding the lock.
            holders += WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 1 : 0;
        }
        EXPECT_EQ(holders, 1);
    }
}

}  // namespace
}  // namespace kolv
