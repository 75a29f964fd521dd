// The files a launch writes (the game's controller copy over the common file, KolvFE.bat,
// output.txt) when a write fails, the folder is read-only, a file is a link, or the front end
// is killed half-way: what the player has stays whole and a failure is not taken for success.
#include "common/files.h"
#include "config/file_set.h"
#include "launch/launch_plan.h"
#include "support/fault_injection.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <ostream>
#include <random>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace kolv {
namespace {

namespace fs = std::filesystem;
using test::FolderPicture;
using test::TempFolder;

// Game line used by most cases; with the game switch on, the plan picks the controller copy at
// kCopy under cfg/.
constexpr const char* kGame = "12 Kikaioh (JP)";
const std::string kCopy = std::string("cfg/") + kGame + "_controller.cfg";

// Longer than the batch line, so that a size limit between the two stops only the copy.
std::string copyText(char which, std::size_t length)
{
    // resize pads the header with the letter up to length, then CRLF is appended, so copyText('G',
    // 3000) is 3002 bytes.
    std::string text = std::string(1, which) + " controller of the game\r\n";
    text.resize(length, which);
    return text + "\r\n";
}

// Every case starts from these six files, so a launch always finds an old KolvFE.bat and
// output.txt to delete.
void writeStartingFiles(const TempFolder& emu)
{
    emu.write("kolv.cfg", "--use-sound=1\r\n");
    emu.write("renderer.cfg", ";renderer\r\n");
    emu.write("controller.cfg", "old common controller\r\n");
    emu.write(kCopy, copyText('G', 3000));
    emu.write("KolvFE.bat", "\"old\" 1 >output.txt\r\n");
    emu.write("output.txt", "old output\r\n");
}

// The switch is passed as true so per-game copies are chosen; appPath must end with a separator,
// since Kolv.exe is appended to it directly.
LaunchPlan planIn(const std::string& appPath, const std::string& gameLine = kGame)
{
    return planLaunch({appPath, gameLine, true}, RendererOption::D3D, appPath + "Kolv.exe");
}

// --- A write that fails ---------------------------------------------------------------------

enum class Way { FileSizeLimit, FolderInItsPlace, FolderMissing, FileInFolderPlace, FullDisk };
enum class Target { ControllerCopy, BatchFile };

struct LaunchFault {
    const char* name;
    Target target;
    Way way;
    // Each case lists what must be true afterwards; cleared, copyLands and batchLands are applied
    // to the before picture to build the expected one.
    bool cleared;     // the old output.txt and KolvFE.bat are deleted
    bool copyLands;   // controller.cfg takes the game's copy
    bool batchLands;  // KolvFE.bat holds the new line
};

std::string targetName(Target target)
{
    return target == Target::ControllerCopy ? "controller.cfg" : "KolvFE.bat";
}

// Returns a non-empty reason when the environment cannot stage the case, which the test turns into
// a skip. For FullDisk the small file system is mounted over the folder before the starting files
// are written, so those files live on it.
std::string prepare(const TempFolder& emu, const LaunchFault& c)
{
    if (c.way == Way::FullDisk) {
        if (std::string why = test::enterPrivateMounts(); !why.empty())
            return why;
        if (std::string why = test::mountSmallFileSystem(emu.path(), 64 * 1024); !why.empty())
            return why;
    }
    writeStartingFiles(emu);
    switch (c.way) {
    case Way::FolderInItsPlace:
        fs::remove(emu / targetName(c.target));
        // Writing a file under the target's name turns that name into a folder, so the later write
        // of the file itself fails.
        emu.write(targetName(c.target) + "/keep", "a folder's content");
        break;
    case Way::FolderMissing:
        if (c.target == Target::ControllerCopy)
            fs::remove_all(emu / "cfg");
        break;
    case Way::FileInFolderPlace:
        if (c.target == Target::ControllerCopy) {
            fs::remove_all(emu / "cfg");
            emu.write("cfg", "a file named like the folder");
        } else {
            // The batch cases point the app path at blocker/, so the batch file's path runs
            // through a plain file.
            emu.write("blocker", "a file named like the emulator folder");
        }
        break;
    case Way::FullDisk:
        // Deleting the last launch's files would make room for the batch file again.
        if (c.target == Target::BatchFile) {
            fs::remove(emu / "KolvFE.bat");
            fs::remove(emu / "output.txt");
        }
        // Fills the 64 KiB file system, so the next write that needs space fails.
        test::fillUp(emu / "filler");
        break;
    case Way::FileSizeLimit:
        break;
    }
    return {};
}

// Only two batch cases move the whole plan out of the emulator folder, into a folder that is
// absent or a file; every other case plans in the emulator folder itself.
std::string appPathFor(const TempFolder& emu, const LaunchFault& c)
{
    if (c.target == Target::BatchFile && c.way == Way::FolderMissing)
        return emu / "absent/";
    if (c.target == Target::BatchFile && c.way == Way::FileInFolderPlace)
        return emu / "blocker/";
    return emu.path();
}

// Failure messages name the case.
void PrintTo(const LaunchFault& c, std::ostream* out)
{
    *out << c.name;
}

class LaunchFaults : public testing::TestWithParam<LaunchFault> {};

// Each case stages a fault, runs the launch through runFaulted, and compares the folder afterwards
// with the picture taken before, adjusted by the case's flags.
TEST_P(LaunchFaults, KeepThePlayersFilesAndReportWhetherTheBatchFileWasWritten)
{
    const LaunchFault& c = GetParam();
    const TempFolder emu;
    const std::string appPath = appPathFor(emu, c);
    // The line names the files that exist when the launch is planned: the starting files.
    writeStartingFiles(emu);
    const std::string line = planIn(appPath).batchBytes;
    // runFaulted runs the staging step, then the launch, and hands back the skip reason, the
    // folder pictures before and after, and the launch's result.
    const auto run = test::runFaulted(
        emu.path(), [&] { return prepare(emu, c); },
        [&] {
            const LaunchPlan plan = planIn(appPath);
            if (c.way != Way::FileSizeLimit)
                return prepareLaunchFiles(plan);
            // The limit is half the length of the file meant to fail. For the copy, 3002 bytes
            // give a limit of 1501, which the shorter batch line passes; for the batch file, half
            // its line also stops the longer copy, which is why batch_size_limit has copyLands
            // false.
            const std::size_t length =
                c.target == Target::BatchFile ? plan.batchBytes.size() : copyText('G', 3000).size();
            const test::FileSizeLimit limit(length / 2);
            // If the limit cannot be set, the launch is not run and false is returned.
            return limit.applied() && prepareLaunchFiles(plan);
        });
    ASSERT_TRUE(run) << "the launching process failed";
    if (!run->skipped.empty())
        GTEST_SKIP() << run->skipped;

    // Expected state is the untouched before picture plus exactly the changes the case allows.
    FolderPicture expected = run->before;
    if (c.cleared) {
        expected.erase("output.txt");
        // A KolvFE.bat that is a folder is never deleted, so it stays in the expected picture.
        if (expected.count("KolvFE.bat") && expected["KolvFE.bat"] != "<folder>")
            expected.erase("KolvFE.bat");
    }
    if (c.copyLands)
        expected["controller.cfg"] = test::contentText(copyText('G', 3000));
    if (c.batchLands)
        expected["KolvFE.bat"] = test::contentText(line);
    EXPECT_EQ(run->after, expected);
    // The launch's result must be true only when the new batch line really landed.
    EXPECT_EQ(run->reported, c.batchLands);
}

// In batch_folder_in_place the copy still lands because only the batch write fails; the two cases
// planned outside the emulator folder leave it uncleared, since nothing in it is touched.
const LaunchFault kLaunchFaults[] = {
    {"copy_size_limit", Target::ControllerCopy, Way::FileSizeLimit, true, false, true},
    {"copy_folder_in_place", Target::ControllerCopy, Way::FolderInItsPlace, true, false, true},
    {"copy_cfg_folder_missing", Target::ControllerCopy, Way::FolderMissing, true, false, true},
    {"copy_file_in_cfg_place", Target::ControllerCopy, Way::FileInFolderPlace, true, false, true},
    // The deleted output.txt and KolvFE.bat make room for the new batch file.
    {"copy_full_disk", Target::ControllerCopy, Way::FullDisk, true, false, true},
    {"batch_size_limit", Target::BatchFile, Way::FileSizeLimit, true, false, false},
    {"batch_folder_in_place", Target::BatchFile, Way::FolderInItsPlace, true, true, false},
    {"batch_folder_missing", Target::BatchFile, Way::FolderMissing, false, false, false},
    {"batch_file_in_folder_place", Target::BatchFile, Way::FileInFolderPlace, false, false, false},
    {"batch_full_disk", Target::BatchFile, Way::FullDisk, true, false, false},
};

// Each instance is named after its case, so a failure points straight at it.
INSTANTIATE_TEST_SUITE_P(Launch, LaunchFaults, testing::ValuesIn(kLaunchFaults),
                         [](const testing::TestParamInfo<LaunchFault>& info) {
                             return std::string(info.param.name);
                         });

// --- A read-only emulator folder --------------------------------------------------------------

TEST(ReadOnlyEmulatorFolder, NothingChangesAndNoWriteCountsAsDone)
{
    // Each action runs against a read-only emulator folder and returns whether any write counted
    // as done.
    const struct {
        const char* what;
        std::function<bool(const std::string& appPath)> act;
    } cases[] = {
        {"Accept of each file with the switch on",
         [](const std::string& appPath) {
             bool anyDone = false;
             // anyDone is put after the call so that writeAccepted runs for every file; with it
             // first, the first true would short-circuit the rest.
             for (const ConfigFile file : {ConfigFile::Core, ConfigFile::Renderer,
                                           ConfigFile::Glide, ConfigFile::Controller})
                 anyDone = writeAccepted({appPath, kGame, true}, file, "new\r\n") || anyDone;
             return anyDone;
         }},
        // The last launch's KolvFE.bat cannot be deleted either.
        {"launch", [](const std::string& appPath) { return prepareLaunchFiles(planIn(appPath)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TempFolder emu;
        const auto run = test::runFaulted(
            emu.path(),
            [&]() -> std::string {
                writeStartingFiles(emu);
                if (std::string why = test::enterPrivateMounts(); !why.empty())
                    return why;
                // The folder is made read-only only after the starting files exist, so the launch
                // finds files it cannot delete or replace.
                return test::makeReadOnly(emu.path());
            },
            [&] { return c.act(emu.path()); });
        ASSERT_TRUE(run) << "the writing process failed";
        if (!run->skipped.empty())
            GTEST_SKIP() << run->skipped;
        // Nothing may change, and no write may be reported as done.
        EXPECT_EQ(run->after, run->before);
        EXPECT_FALSE(run->reported) << "a write into a read-only folder was taken as done";
    }
}

// --- The common controller file is a symbolic link --------------------------------------------

// The game's copy is written through the link into the file it names; the link stays.
TEST(LaunchIntoLinks, TheCommonControllerLinkIsWrittenThrough)
{
    const TempFolder emu;
    const TempFolder elsewhere;
    writeStartingFiles(emu);
    const std::string outside = elsewhere.write("player's controller.cfg", "keep me\r\n");
    fs::remove(emu / "controller.cfg");
    // controller.cfg is replaced by a link to a file outside the emulator folder.
    fs::create_symlink(outside, emu / "controller.cfg");

    EXPECT_TRUE(prepareLaunchFiles(planIn(emu.path())));
    EXPECT_TRUE(fs::is_symlink(emu / "controller.cfg"));
    EXPECT_EQ(elsewhere.read("player's controller.cfg"), copyText('G', 3000));
}

// --- The launch killed at a random moment -------------------------------------------------------

unsigned seedForThisRun()
{
    // Setting KOLVFE_FAULT_SEED repeats the kill timings of an earlier run; otherwise a fresh seed
    // is drawn.
    const char* fixed = std::getenv("KOLVFE_FAULT_SEED");
    return fixed ? static_cast<unsigned>(std::stoul(fixed)) : std::random_device()();
}

// What the launch's own redirection does when the emulator starts: output.txt created empty.
void createOutputFile(const std::string& path)
{
    // Created with O_TRUNC, so an existing output.txt is emptied, as the batch line's redirection
    // would do.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0)
        ::close(fd);
}

TEST(LaunchKilled, FilesAreWholeOrAbsentAndLeftoversAreNeverTakenForThem)
{
    const unsigned seed = seedForThisRun();
    // The seed is printed and recorded so that a failing run can be repeated with the variable
    // set.
    std::cout << "KOLVFE_FAULT_SEED=" << seed << std::endl;
    RecordProperty("seed", std::to_string(seed));
    std::mt19937 random(seed);
    // Each launch is killed after a delay of up to 3 ms.
    std::uniform_int_distribution<int> delayMicroseconds(0, 3000);

    // Two games with controller copies of their own, launched in turn.
    const std::string games[] = {kGame, "13 Kikaioh (US)"};
    // Different lengths, 5002 and 1702 bytes, so a half-written copy cannot pass for either whole
    // one.
    const std::string copies[] = {copyText('A', 5000), copyText('B', 1700)};
    const TempFolder emu;
    emu.write("kolv.cfg", "--use-sound=1\r\n");
    emu.write("controller.cfg", copies[0]);
    for (int game = 0; game < 2; ++game)
        emu.write("cfg/" + games[game] + "_controller.cfg", copies[game]);
    // Lines are planned once up front; a launch killed part-way must leave one of them whole or
    // none at all.
    const std::string lines[] = {planIn(emu.path(), games[0]).batchBytes,
                                 planIn(emu.path(), games[1]).batchBytes};
    const FolderPicture copiesBefore = test::pictureOf(emu / "cfg");
    // Rounds alternate between the two games, and output.txt is created only after the files were
    // prepared successfully.
    const auto launch = [&](long round) {
        const LaunchPlan plan = planIn(emu.path(), games[round % 2]);
        if (prepareLaunchFiles(plan))
            createOutputFile(plan.outputPath);
    };
    std::size_t leftovers = 0;
    for (int kill = 0; kill < 200; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill) + ", seed " + std::to_string(seed));
        ASSERT_TRUE(test::killDuring(launch, std::chrono::microseconds(delayMicroseconds(random))));
        const FolderPicture now = test::pictureOf(emu.path());
        // Reset every round, so after the loop it counts the leftovers from the last round alone.
        leftovers = 0;
        for (const auto& [name, bytes] : now) {
            if (name == "controller.cfg")
                EXPECT_TRUE(bytes == test::contentText(copies[0])
                            || bytes == test::contentText(copies[1]))
                    << bytes;
            else if (name == "KolvFE.bat")
                EXPECT_TRUE(bytes == test::contentText(lines[0])
                            || bytes == test::contentText(lines[1]))
                    << bytes;
            else if (name == "output.txt")
                EXPECT_EQ(bytes, "");
            else if (isTemporaryFileName(name))
                ++leftovers;
            else if (name != "kolv.cfg" && name.rfind("cfg", 0) != 0)
                ADD_FAILURE() << "unexpected " << name;
        }
        EXPECT_EQ(now.count("controller.cfg"), 1u) << "the common controller file has gone";
        // The per-game copies are only ever read by a launch, so they must match the start
        // exactly.
        EXPECT_EQ(test::pictureOf(emu / "cfg"), copiesBefore);
        // Stops at the first failing round, so one fault does not repeat 200 times.
        if (HasFailure())
            return;
    }
    std::cout << leftovers << " temporary files left by the killed launches" << std::endl;

    // The next launch works as if they were not there and leaves them as they are.
    const FolderPicture before = test::pictureOf(emu.path());
    // kGame is the first game, so the batch line and controller copy must be that game's, whatever
    // leftovers are present.
    ASSERT_TRUE(prepareLaunchFiles(planIn(emu.path())));
    EXPECT_EQ(emu.read("KolvFE.bat"), lines[0]);
    EXPECT_EQ(emu.read("controller.cfg"), copies[0]);
    for (const auto& [name, bytes] : test::pictureOf(emu.path())) {
        if (!isTemporaryFileName(name))
            continue;
        // Each temporary file present now must already have existed before this launch, with the
        // same content.
        const auto old = before.find(name);
        EXPECT_TRUE(old != before.end() && old->second == bytes) << name << " is new or changed";
    }
}

}  // namespace
}  // namespace kolv
