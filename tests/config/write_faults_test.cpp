// Writes of the configuration files that fail half-way, or are killed half-way: the files the
// player already has stay whole, nothing half-written or temporary takes their place, and a
// failed write is not reported as a success.
#include "common/files.h"
#include "config/controller_settings.h"
#include "config/core_settings.h"
#include "config/file_set.h"
#include "config/glide_settings.h"
#include "config/renderer_settings.h"
#include "config_test_support.h"
#include "support/fault_injection.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace kolv {
namespace {

using test::kGame;
using test::kNow;

namespace fs = std::filesystem;
using test::FolderPicture;
using test::TempFolder;

// The text each dialog's Accept writes, as its own writer makes it.
std::string acceptedText(ConfigFile file, const std::string& appPath)
{
    switch (file) {
    case ConfigFile::Core:
        return CoreSettings(appPath, "1.02").writeText(kNow);
    case ConfigFile::Renderer: {
        RendererSettings settings;
        settings.selectStartEntries();
        return settings.writeText(kNow);
    }
    case ConfigFile::Glide:
        return GlideSettings().writeText(kNow);
    case ConfigFile::Controller:
        return ControllerSettings().writeText(kNow, appPath, std::nullopt);
    }
    return {};
}

constexpr ConfigFile kAllFiles[] = {ConfigFile::Core, ConfigFile::Renderer, ConfigFile::Glide,
                                    ConfigFile::Controller};

std::string copyName(ConfigFile file)
{
    return "cfg/" + std::string(kGame) + "_" + std::string(fileName(file));
}

// --- A write that fails ---------------------------------------------------------------------

enum class Way {
    FileSizeLimit,      // the process may not write a file as long as the new text
    FolderInItsPlace,   // a folder (with a file in it) where the file goes
    FolderMissing,      // the folder the file goes into does not exist
    FileInFolderPlace,  // a file where the folder the file goes into should be
    FullDisk,           // a small file system that is full
};

struct WriteFault {
    const char* name;
    ConfigFile file;
    bool copy;  // the game's own copy (switch on) rather than the common file (switch off)
    Way way;
    bool commonLands;  // the common file gets the new text all the same
    bool reported;     // Accept says that every file it should write was written
};

// The folder as the game left it: every common file and every copy with text of its own.
void writeStartingFiles(const TempFolder& emu)
{
    for (const ConfigFile file : kAllFiles) {
        emu.write(fileName(file), "old common " + std::string(fileName(file)) + "\r\n");
        emu.write(copyName(file), "old copy " + std::string(fileName(file)) + "\r\n");
    }
}

// Sets the fault up in the child that will write, and returns why it cannot, or "".
std::string prepare(const TempFolder& emu, const WriteFault& c)
{
    const std::string target = c.copy ? copyName(c.file) : std::string(fileName(c.file));
    if (c.way == Way::FullDisk) {
        if (std::string why = test::enterPrivateMounts(); !why.empty())
            return why;
        const std::string folder = c.copy ? emu.makeFolder("cfg") : emu.path();
        if (std::string why = test::mountSmallFileSystem(folder, 64 * 1024); !why.empty())
            return why;
    }
    writeStartingFiles(emu);
    switch (c.way) {
    case Way::FolderInItsPlace:
        fs::remove(emu / target);
        emu.write(target + "/keep", "a folder's content");
        break;
    case Way::FolderMissing:
        if (c.copy)
            fs::remove_all(emu / "cfg");
        break;
    case Way::FileInFolderPlace:
        if (c.copy) {
            fs::remove_all(emu / "cfg");
            emu.write("cfg", "a file named like the folder");
        } else {
            emu.write("blocker", "a file named like the emulator folder");
        }
        break;
    case Way::FullDisk:
        test::fillUp(c.copy ? emu / "cfg/filler" : emu / "filler");
        break;
    case Way::FileSizeLimit:
        break;
    }
    return {};
}

GameContext contextFor(const TempFolder& emu, const WriteFault& c)
{
    std::string appPath = emu.path();
    if (!c.copy && c.way == Way::FolderMissing)
        appPath = emu / "absent/";
    if (!c.copy && c.way == Way::FileInFolderPlace)
        appPath = emu / "blocker/";
    return {appPath, kGame, c.copy};
}

// Failure messages name the case.
void PrintTo(const WriteFault& c, std::ostream* out)
{
    *out << c.name;
}

class WriteFaults : public testing::TestWithParam<WriteFault> {};

TEST_P(WriteFaults, KeepThePreviousFilesWholeAndSayWhetherAllWereWritten)
{
    const WriteFault& c = GetParam();
    const TempFolder emu;
    const GameContext context = contextFor(emu, c);
    const std::string text = acceptedText(c.file, context.appPath);
    const auto run = test::runFaulted(
        emu.path(), [&] { return prepare(emu, c); },
        [&] {
            if (c.way != Way::FileSizeLimit)
                return writeAccepted(context, c.file, text);
            const test::FileSizeLimit limit(text.size() / 2);
            return limit.applied() && writeAccepted(context, c.file, text);
        });
    ASSERT_TRUE(run) << "the writing process failed";
    if (!run->skipped.empty())
        GTEST_SKIP() << run->skipped;

    FolderPicture expected = run->before;
    if (c.commonLands)
        expected[std::string(fileName(c.file))] = test::contentText(text);
    EXPECT_EQ(run->after, expected);
    EXPECT_EQ(run->reported, c.reported);
}

const WriteFault kWriteFaults[] = {
    {"kolv_cfg_size_limit", ConfigFile::Core, false, Way::FileSizeLimit, false, false},
    {"kolv_cfg_folder_in_place", ConfigFile::Core, false, Way::FolderInItsPlace, false, false},
    {"kolv_cfg_folder_missing", ConfigFile::Core, false, Way::FolderMissing, false, false},
    {"kolv_cfg_file_in_folder_place", ConfigFile::Core, false, Way::FileInFolderPlace, false,
     false},
    {"kolv_cfg_full_disk", ConfigFile::Core, false, Way::FullDisk, false, false},
    {"renderer_cfg_size_limit", ConfigFile::Renderer, false, Way::FileSizeLimit, false, false},
    {"renderer_cfg_folder_in_place", ConfigFile::Renderer, false, Way::FolderInItsPlace, false,
     false},
    {"renderer_cfg_full_disk", ConfigFile::Renderer, false, Way::FullDisk, false, false},
    {"glide_cfg_size_limit", ConfigFile::Glide, false, Way::FileSizeLimit, false, false},
    {"glide_cfg_folder_in_place", ConfigFile::Glide, false, Way::FolderInItsPlace, false, false},
    {"glide_cfg_full_disk", ConfigFile::Glide, false, Way::FullDisk, false, false},
    {"controller_cfg_size_limit", ConfigFile::Controller, false, Way::FileSizeLimit, false, false},
    {"controller_cfg_folder_in_place", ConfigFile::Controller, false, Way::FolderInItsPlace, false,
     false},
    {"controller_cfg_full_disk", ConfigFile::Controller, false, Way::FullDisk, false, false},
    // The game's copy gets the same text as the common file, so a size limit stops both; the
    // other faults are in cfg/ alone: the common file is written, and Accept says that the
    // copy was not, unless without a cfg/ folder the game has no copy to write.
    {"copy_size_limit", ConfigFile::Renderer, true, Way::FileSizeLimit, false, false},
    {"copy_folder_in_place", ConfigFile::Renderer, true, Way::FolderInItsPlace, true, false},
    {"copy_cfg_folder_missing", ConfigFile::Controller, true, Way::FolderMissing, true, true},
    {"copy_file_in_cfg_place", ConfigFile::Glide, true, Way::FileInFolderPlace, true, true},
    {"copy_full_disk", ConfigFile::Core, true, Way::FullDisk, true, false},
};

INSTANTIATE_TEST_SUITE_P(Accept, WriteFaults, testing::ValuesIn(kWriteFaults),
                         [](const testing::TestParamInfo<WriteFault>& info) {
                             return std::string(info.param.name);
                         });

// --- A copy that is a symbolic link -----------------------------------------------------------

// As an editor does: the file the link names is replaced, the link stays. A link to a folder
// cannot be written through, and then nothing changes on either side.
TEST(AcceptIntoLinks, TheFileTheLinkNamesIsReplacedAndTheLinkStays)
{
    const struct {
        const char* what;
        bool folder;  // the link names a folder rather than a file
        bool dangling;
    } cases[] = {{"link to a file", false, false},
                 {"link to a folder", true, false},
                 {"link to nothing", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TempFolder emu;
        const TempFolder elsewhere;
        emu.makeFolder("cfg");
        const std::string pointed =
            c.folder ? elsewhere.makeFolder("folder") : elsewhere / "player's file";
        if (!c.dangling && !c.folder)
            elsewhere.write("player's file", "keep me");
        fs::create_symlink(pointed, emu / copyName(ConfigFile::Controller));
        const FolderPicture outside = test::pictureOf(elsewhere.path());

        const std::string text = acceptedText(ConfigFile::Controller, emu.path());
        EXPECT_EQ(writeAccepted({emu.path(), kGame, true}, ConfigFile::Controller, text),
                  !c.folder);
        EXPECT_TRUE(fs::is_symlink(emu / copyName(ConfigFile::Controller)));
        EXPECT_EQ(fs::read_symlink(emu / copyName(ConfigFile::Controller)), pointed);
        if (c.folder) {
            EXPECT_EQ(test::pictureOf(elsewhere.path()), outside);
        } else {
            EXPECT_EQ(elsewhere.read("player's file"), text);
            EXPECT_EQ(
                std::distance(fs::directory_iterator(elsewhere.path()), fs::directory_iterator()),
                1);  // no temporary left
        }
    }
}

// --- Accept killed at a random moment --------------------------------------------------------

// Two complete sets of the four files, of different lengths, so that a half-written file or a
// mix of the two cannot pass for either.
std::string variant(char which, ConfigFile file)
{
    const std::size_t length = which == 'A' ? 5000 : 1700;
    std::string text = std::string(1, which) + " " + std::string(fileName(file)) + "\r\n";
    text.resize(length, which);
    return text + "\r\n";
}

unsigned seedForThisRun()
{
    const char* fixed = std::getenv("KOLVFE_FAULT_SEED");
    return fixed ? static_cast<unsigned>(std::stoul(fixed)) : std::random_device()();
}

TEST(AcceptKilled, EveryFileIsTheWholeOldOrTheWholeNewText)
{
    const unsigned seed = seedForThisRun();
    std::cout << "KOLVFE_FAULT_SEED=" << seed << std::endl;
    RecordProperty("seed", std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayMicroseconds(0, 3000);

    const TempFolder emu;
    emu.makeFolder("cfg");
    const GameContext context{emu.path(), kGame, true};
    std::vector<std::string> targets;
    for (const ConfigFile file : kAllFiles) {
        targets.emplace_back(fileName(file));
        targets.push_back(copyName(file));
    }
    const auto accept = [&context](long round) {
        for (const ConfigFile file : kAllFiles)
            writeAccepted(context, file, variant(round % 2 == 0 ? 'A' : 'B', file));
    };

    std::set<std::string> seen;
    std::size_t leftovers = 0;
    for (int kill = 0; kill < 200; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill) + ", seed " + std::to_string(seed));
        ASSERT_TRUE(test::killDuring(accept, std::chrono::microseconds(delayMicroseconds(random))));
        leftovers = 0;
        for (const auto& [name, bytes] : test::pictureOf(emu.path())) {
            if (name == "cfg")
                continue;
            const auto target = std::find(targets.begin(), targets.end(), name);
            if (target == targets.end()) {
                EXPECT_TRUE(isTemporaryFileName(fs::path(name).filename().string())) << name;
                ++leftovers;
                continue;
            }
            seen.insert(name);
            const ConfigFile file = kAllFiles[(target - targets.begin()) / 2];
            EXPECT_TRUE(bytes == test::contentText(variant('A', file))
                        || bytes == test::contentText(variant('B', file)))
                << name << " holds " << bytes;
        }
        for (const auto& name : seen)
            EXPECT_TRUE(emu.exists(name)) << name << " was there before and has gone";
        if (HasFailure())
            return;
    }
    std::cout << leftovers << " temporary files left by the killed writes" << std::endl;

    // A later Accept and Load take no notice of what the killed ones left behind.
    const FolderPicture before = test::pictureOf(emu.path());
    for (const ConfigFile file : kAllFiles) {
        ASSERT_TRUE(writeAccepted(context, file, acceptedText(file, emu.path())));
        EXPECT_EQ(chosenFilePath(context, file), emu / copyName(file));
    }
    for (const auto& [name, bytes] : test::pictureOf(emu.path())) {
        if (!isTemporaryFileName(fs::path(name).filename().string()))
            continue;
        const auto old = before.find(name);
        EXPECT_TRUE(old != before.end() && old->second == bytes) << name << " is new or changed";
    }
}

}  // namespace
}  // namespace kolv
