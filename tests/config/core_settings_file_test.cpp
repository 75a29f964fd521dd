/*
 * Tests how CoreSettings is loaded from and saved to disk, and how the stored switches are read.
 * Each test uses a TempFolder as the emulator folder and a MemorySettingsStore as the settings
 * store. CoreSettings::load picks the per-game copy cfg/<game>_kolv.cfg or the common kolv.cfg,
 * depending on the game-setting flag in GameContext. accept writes the common file, writes the
 * copy when that flag is on, and saves two switches to the store. rewriteCoreFile and
 * trainerOffered are checked on their own.
 */
#include "config/core_settings.h"
#include "config_test_support.h"
#include "emulator/detection.h"
#include "settings/settings_keys.h"
#include "support/golden_files.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace kolv {
namespace {

using test::kClock;
using test::kGame;

using test::TempFolder;

// Reads a key from the store with "absent" as the default, so a missing entry can be told apart
// from one written as an empty string.
std::string stored(const MemorySettingsStore& store, const SettingKey& key)
{
    return store.read(std::string(key.section), std::string(key.key), "absent");
}

void store(MemorySettingsStore& settings, const SettingKey& key, const std::string& text)
{
    settings.write(std::string(key.section), std::string(key.key), text);
}

// With no file and an empty store, load equals a fresh CoreSettings except for the
// list-available-games switch, and the ROMs folder is the emulator path followed by "roms".
TEST(CoreSettingsFile, LoadWithoutAFileGivesStartValuesAndStoredSwitches)
{
    const TempFolder emu;
    MemorySettingsStore empty;
    const CoreSettings loaded = CoreSettings::load({emu.path(), kGame, true}, "1.02", empty);
    CoreSettings expected(emu.path(), "1.02");
    expected.setListAvailableGames(false);  // checked before Load, "0" when nothing is stored
    EXPECT_EQ(loaded, expected);
    EXPECT_EQ(loaded.romsDirectory(), emu.path() + "roms");
}

// One stored text, the switch value set before reading, and the value expected after
// readCoreSwitches.
struct SwitchCase {
    std::string stored;
    bool before;
    bool after;
};

TEST(CoreSettingsFile, StoredSwitchesTakeOnlyOffAndOn)
{
    // Only texts that read as 0 or 1 change a switch: " 1 " turns it on and "0.4" turns it off.
    // "2", "-1", "yes", "", "1x" and "99999" all leave the before value, whether that was on or
    // off.
    const SwitchCase cases[] = {
        {"0", true, false}, {"1", false, true},   {" 1 ", false, true},  {"0.4", true, false},
        {"2", true, true},  {"2", false, false},  {"-1", true, true},    {"yes", false, false},
        {"", true, true},   {"1x", false, false}, {"99999", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE('"' + c.stored + '"');
        MemorySettingsStore settings;
        store(settings, keys::ListAvailableGames, c.stored);
        store(settings, keys::StartTrainer, c.stored);
        CoreSettings values("/emu/", "0.9");
        values.setListAvailableGames(c.before);
        values.setStartTrainer(c.before);
        readCoreSwitches(settings, values);
        EXPECT_EQ(values.listAvailableGames(), c.after);
        EXPECT_EQ(values.startTrainer(), c.after);
    }
}

// The game-setting flag, whether the per-game copy and the common file exist, and the filter
// cutoff expected from the file that load reads.
struct ChoiceCase {
    std::string name;
    bool gameSetting;
    bool copyPresent;
    bool commonPresent;
    std::string expectedCutoff;
};

TEST(CoreSettingsFile, LoadReadsTheFileTheGameSettingSwitchChooses)
{
    // With the flag on, the copy wins when present (111), whether or not the common file exists;
    // otherwise the common file is used (222). With the flag off, the common file is used even
    // when a copy exists. With neither file, the cutoff keeps its start value 22050.
    const ChoiceCase cases[] = {
        {"switch on, copy present", true, true, true, "111"},
        {"switch on, no copy", true, false, true, "222"},
        {"switch off, copy present", false, true, true, "222"},
        {"switch on, copy present, no common file", true, true, false, "111"},
        {"no file at all", true, false, false, "22050"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TempFolder emu;
        emu.makeFolder("cfg");
        if (c.copyPresent)
            emu.write(std::string("cfg/") + kGame + "_kolv.cfg", "--sound-filter-cutoff=111\r\n");
        if (c.commonPresent)
            emu.write("kolv.cfg", "--sound-filter-cutoff=222\r\n");
        MemorySettingsStore settings;
        const CoreSettings loaded =
            CoreSettings::load({emu.path(), kGame, c.gameSetting}, "0.5", settings);
        EXPECT_EQ(loaded.number(CoreNumber::FilterCutoff), c.expectedCutoff);
    }
}

// An empty per-game copy is skipped, so the common file's use-sound=no still applies with the flag
// on.
TEST(CoreSettingsFile, EmptyCopyCountsAsAbsent)
{
    const TempFolder emu;
    emu.write(std::string("cfg/") + kGame + "_kolv.cfg", "");
    emu.write("kolv.cfg", "--use-sound=no\r\n");
    MemorySettingsStore settings;
    EXPECT_FALSE(
        CoreSettings::load({emu.path(), kGame, true}, "0.5", settings).check(CoreCheck::UseSound));
}

TEST(CoreSettingsFile, AcceptWritesTheCommonFileTheCopyAndTheStore)
{
    const TempFolder emu;
    emu.makeFolder("cfg");
    MemorySettingsStore settings;
    const GameContext context{emu.path(), kGame, true};
    CoreSettings values = CoreSettings::load(context, "0.5", settings);
    values.editNumber(CoreNumber::SurroundLiteMultiplier, "45");
    values.setListAvailableGames(true);
    // accept writes writeText at kClock.now() to the common file, an identical copy because the
    // flag is on, and "1"/"0" for the two switches in the store.
    values.accept(context, kClock, settings);

    const std::string common = emu.read("kolv.cfg");
    EXPECT_EQ(common, values.writeText(kClock.now()));
    EXPECT_NE(common.find("\r\n--sound-surround-lite-multiplier=45\r\n"), std::string::npos);
    EXPECT_EQ(emu.read(std::string("cfg/") + kGame + "_kolv.cfg"), common);
    EXPECT_EQ(stored(settings, keys::ListAvailableGames), "1");
    EXPECT_EQ(stored(settings, keys::StartTrainer), "0");

    // Read back as the next opening of the dialog sees it.
    CoreSettings expected = values;
    // Reading a file sets the cutoff mark, because the writer always emits the cutoff line; the
    // reload therefore differs from the saved values only in that mark.
    expected.setCheck(CoreCheck::FilterCutoffMark, true);
    EXPECT_EQ(CoreSettings::load(context, "0.5", settings), expected);
}

TEST(CoreSettingsFile, AcceptWithTheSwitchOffLeavesTheCopyAlone)
{
    const TempFolder emu;
    const std::string copy = std::string("cfg/") + kGame + "_kolv.cfg";
    emu.write(copy, "--use-sound=no\r\n");
    MemorySettingsStore settings;
    const GameContext context{emu.path(), kGame, false};
    // With the flag off, load reads the absent common file and gets start values, so accept writes
    // use-sound=yes to kolv.cfg and never touches the copy.
    CoreSettings::load(context, "1.0", settings).accept(context, kClock, settings);
    EXPECT_EQ(emu.read(copy), "--use-sound=no\r\n");
    EXPECT_NE(emu.read("kolv.cfg").find("--use-sound=yes\r\n"), std::string::npos);
}

TEST(CoreSettingsFile, StoreIsSavedWhenTheFileCannotBeWritten)
{
    const TempFolder emu;
    // A folder sitting at kolv.cfg makes the file write fail, yet accept still saves both
    // switches; list-available-games is "1" because it starts on in a directly built CoreSettings.
    emu.makeFolder("kolv.cfg");  // a folder where the file should be
    MemorySettingsStore settings;
    const GameContext context{emu.path(), "", false};
    CoreSettings values(emu.path(), "0.5");
    values.setStartTrainer(true);
    values.accept(context, kClock, settings);
    EXPECT_EQ(stored(settings, keys::StartTrainer), "1");
    EXPECT_EQ(stored(settings, keys::ListAvailableGames), "1");
}

TEST(CoreSettingsFile, RewriteGivesTheNewVersionsLayoutFromTheOldFile)
{
    const TempFolder emu;
    CoreSettings old(emu.path(), "0.5");
    old.setCheck(CoreCheck::Interpreter, true);
    old.setCheck(CoreCheck::UseSound, false);
    emu.write("kolv.cfg", old.writeText(makeLocalTime(2004, 1, 1)));
    MemorySettingsStore settings;
    store(settings, keys::StartTrainer, "1");

    // rewriteCoreFile reads a file written in the 0.5 layout and rewrites it in the 1.02 layout.
    // The processor lines, interpreter included, disappear and a single use-slow-geometry line
    // takes their place. The stored trainer switch is kept, and list-available-games is written as
    // "0".
    rewriteCoreFile({emu.path(), "", false}, "1.02", settings, kClock);

    EXPECT_EQ(emu.read("kolv.cfg"), std::string(test::golden::kCreatedLine)
                                        + test::golden::coreSoundLines(emu.path() + "roms", "no")
                                        + std::string(test::golden::kCoreStereoLine)
                                        + "--use-slow-geometry=yes\r\n");
    EXPECT_EQ(stored(settings, keys::StartTrainer), "1");
    EXPECT_EQ(stored(settings, keys::ListAvailableGames), "0");
}

struct TrainerCase {
    std::string version;
    bool present;
    bool offered;
};

TEST(CoreSettingsFile, TrainerSwitchIsOfferedUnder09WithTheTrainerPresent)
{
    // The trainer switch is offered only for version "0.9" with "Kolv 0.9 Trainer.exe" present;
    // both 0.5 and 1.02 refuse it even when the file exists.
    const TrainerCase cases[] = {
        {"0.9", true, true},
        {"0.9", false, false},
        {"0.5", true, false},
        {"1.02", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version + (c.present ? " present" : " absent"));
        const TempFolder emu;
        if (c.present)
            emu.write("Kolv 0.9 Trainer.exe", "MZ");
        EXPECT_EQ(trainerOffered(emu.path(), c.version), c.offered);
    }
    const TempFolder emu;
    emu.write("Kolv 0.9 Trainer.exe", "");
    // The file must also have content: a zero-byte trainer counts as absent.
    EXPECT_FALSE(trainerOffered(emu.path(), "0.9")) << "an empty file is absent";
}

}  // namespace
}  // namespace kolv
