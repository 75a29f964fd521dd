/*
 * Checks CoreSettings, which is built from an application folder and a version string and holds
 * boolean checks indexed by CoreCheck, number texts indexed by CoreNumber, a roms directory and
 * two stored switches. Tests read the model through check, number and the getters, and compare
 * whole models with ==, so an edit must change the value it names and nothing else. Editing a
 * number turns on the check that markOf gives for it only when the text really changes. In both
 * preset tests, a number's mark ends on where the preset changed its text and off where it did
 * not.
 */
#include "config/core_settings.h"
#include "config_test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace kolv {
namespace {

using test::kAppPath;

struct StartCase {
    std::string version;
    bool geometry;
    bool processorOptions;
    std::string_view geometryCaption;
};

TEST(CoreSettings, StartValuesDependOnTheVersionOnlyForGeometry)
{
    // Only the 0.5 row expects Geometry on and processor options present. The 0.9 and 1.02 rows
    // expect the same values, so the rest of the start values is checked the same way for every
    // version.
    const StartCase cases[] = {
        {"0.5", true, true, "Use Fast Geometry"},
        {"0.9", false, false, "Use Slow Geometry"},
        {"1.02", false, false, "Use Slow Geometry"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        const CoreSettings values(kAppPath, c.version);
        EXPECT_EQ(values.check(CoreCheck::Geometry), c.geometry);
        EXPECT_EQ(values.hasProcessorOptions(), c.processorOptions);
        EXPECT_EQ(values.geometryCaption(), c.geometryCaption);

        // Indexed by CoreCheck value. The row's geometry flag is the only entry that varies from
        // row to row.
        const bool expectedOn[kCoreCheckCount] = {true,       false, false, false, false,
                                                  false,      true,  true,  true,  false,
                                                  c.geometry, true,  false};
        for (int i = 0; i < kCoreCheckCount; ++i)
            EXPECT_EQ(values.check(static_cast<CoreCheck>(i)), expectedOn[i]) << "Check1 " << i;
        EXPECT_EQ(values.number(CoreNumber::FilterCutoff), "22050");
        EXPECT_EQ(values.number(CoreNumber::SurroundLiteMultiplier), "40");
        EXPECT_EQ(values.number(CoreNumber::CodeBufferSize), "8192");
        EXPECT_EQ(values.number(CoreNumber::TropBufferSize), "8192");
        // The start roms directory is the application folder with roms appended, as
        // ValuesStayOnOneLine below shows with a folder of its own.
        EXPECT_EQ(values.romsDirectory(), "/emu/roms");
        EXPECT_TRUE(values.listAvailableGames());
        EXPECT_FALSE(values.startTrainer());
    }
}

TEST(CoreSettings, EditingANumberSetsItsMarkOnlyWhenTheTextChanges)
{
    for (const CoreNumber number : kCoreNumbers) {
        SCOPED_TRACE(static_cast<int>(number));
        CoreSettings values(kAppPath, "0.5");
        // The mark is cleared first, so only a mark set by the next editNumber can make the check
        // true.
        values.setCheck(markOf(number), false);

        // Writing back the current text, such as 22050 for the cutoff, counts as no change.
        values.editNumber(number, values.number(number));
        EXPECT_FALSE(values.check(markOf(number))) << "the same text is no change";

        values.editNumber(number, "45");
        EXPECT_EQ(values.number(number), "45");
        EXPECT_TRUE(values.check(markOf(number)));

        // Cleared again, so the empty-text edit is judged on its own rather than by the mark left
        // over from 45.
        values.setCheck(markOf(number), false);
        values.editNumber(number, "");
        EXPECT_EQ(values.number(number), "");
        EXPECT_TRUE(values.check(markOf(number))) << "emptying the box is a change too";
    }
}

TEST(CoreSettings, EditingANumberTouchesNoOtherValue)
{
    CoreSettings values(kAppPath, "0.5");
    CoreSettings expected = values;
    values.editNumber(CoreNumber::SurroundLiteMultiplier, "45");
    expected.setCheck(CoreCheck::SurroundLiteMultiplierMark, true);
    // The mark alone does not make the models equal, so the number's text takes part in ==.
    EXPECT_NE(values, expected);
    expected.editNumber(CoreNumber::SurroundLiteMultiplier, "45");
    EXPECT_EQ(values, expected);
}

TEST(CoreSettings, ValuesStayOnOneLine)
{
    CoreSettings values(kAppPath, "0.5");
    // Carriage returns and line feeds are dropped, not replaced: 11\r\n025 keeps its digits and
    // becomes 11025.
    values.editNumber(CoreNumber::FilterCutoff, "11\r\n025");
    values.setRomsDirectory("/roms\r\n--use-sound=no");
    EXPECT_EQ(values.number(CoreNumber::FilterCutoff), "11025");
    EXPECT_EQ(values.romsDirectory(), "/roms--use-sound=no");
    // The start value from the emulator folder too.
    EXPECT_EQ(CoreSettings("/emu\n--use-sound=no/", "1.02").romsDirectory(),
              "/emu--use-sound=no/roms");
}

TEST(CoreSettings, ChosenFolderBecomesTheRomsDirectoryUnlessCancelled)
{
    // An empty choice leaves the directory as it was. A chosen path replaces it whole, spaces
    // included.
    CoreSettings values(kAppPath, "1.02");
    values.chooseFolder("");
    EXPECT_EQ(values.romsDirectory(), "/emu/roms");
    values.chooseFolder("/media/Arcade Roms");
    EXPECT_EQ(values.romsDirectory(), "/media/Arcade Roms");
}

// Every value away from what either preset gives.
CoreSettings everythingChanged(const std::string& version)
{
    CoreSettings values("/emu/", version);
    const bool presetOpposite[kCoreCheckCount] = {false, true,  true,  true,  true,  true, false,
                                                  false, false, false, false, false, true};
    for (int i = 0; i < kCoreCheckCount; ++i)
        values.setCheck(static_cast<CoreCheck>(i), presetOpposite[i]);
    values.editNumber(CoreNumber::FilterCutoff, "11025");
    values.editNumber(CoreNumber::SurroundLiteMultiplier, "55");
    values.editNumber(CoreNumber::CodeBufferSize, "4096");
    values.editNumber(CoreNumber::TropBufferSize, "1024");
    values.setRomsDirectory("/elsewhere");
    // Both stored switches are set to the opposite of their start values, so
    // PresetsSetEveryCoreValue can show that presets leave them alone.
    values.setListAvailableGames(true);
    values.setStartTrainer(true);
    return values;
}

// interpreter and geometry are the expected checks at positions 9 and 10 of that test's array, the
// only two positions that vary with version and preset.
struct PresetCase {
    std::string version;
    int preset;
    bool interpreter;
    bool geometry;
};

TEST(CoreSettings, PresetsSetEveryCoreValue)
{
    // Preset 0 turns Geometry on only for 0.5 and preset 1 only for 1.0, while the interpreter
    // check follows the preset alone.
    const PresetCase cases[] = {
        {"0.5", 0, false, true},
        {"0.5", 1, true, false},
        {"1.0", 0, false, false},
        {"1.0", 1, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version + " preset " + std::to_string(c.preset));
        CoreSettings values = everythingChanged(c.version);
        values.applyPreset(c.preset);

        const bool expectedOn[kCoreCheckCount] = {
            true,  false,
            true,  // the cutoff's text changed back to 22050, which sets its mark again
            false,
            true,  // the same for the multiplier: 55 became 40
            false, true,  true, true, c.interpreter, c.geometry, true, false};
        for (int i = 0; i < kCoreCheckCount; ++i)
            EXPECT_EQ(values.check(static_cast<CoreCheck>(i)), expectedOn[i]) << "Check1 " << i;
        EXPECT_EQ(values.number(CoreNumber::FilterCutoff), "22050");
        EXPECT_EQ(values.number(CoreNumber::SurroundLiteMultiplier), "40");
        EXPECT_EQ(values.number(CoreNumber::CodeBufferSize), "8192");
        EXPECT_EQ(values.number(CoreNumber::TropBufferSize), "8192");
        EXPECT_EQ(values.romsDirectory(), "/emu/roms");
        EXPECT_TRUE(values.listAvailableGames()) << "presets leave the stored switches alone";
        EXPECT_TRUE(values.startTrainer());
    }
}

TEST(CoreSettings, PresetLeavesMarksOffWhereTheNumbersAlreadyHoldItsTexts)
{
    CoreSettings values(kAppPath, "0.5");
    values.setCheck(CoreCheck::FilterCutoffMark, true);
    values.setCheck(CoreCheck::SurroundLiteMultiplierMark, true);
    values.applyPreset(0);
    // Both marks end off because the preset's texts already match what the numbers hold. After
    // everythingChanged, the same marks end on.
    EXPECT_FALSE(values.check(CoreCheck::FilterCutoffMark));
    EXPECT_FALSE(values.check(CoreCheck::SurroundLiteMultiplierMark));
    EXPECT_EQ(values, CoreSettings(kAppPath, "0.5"))
        << "preset 0 on start values gives the start values";
}

TEST(CoreSettings, UnknownPresetChangesNothing)
{
    const CoreSettings before = everythingChanged("0.5");
    // Indices below 0 and at or past 2 leave the model unchanged and have an empty caption. Only
    // presets 0 and 1 have captions.
    for (const int preset : {-1, 2, 99}) {
        CoreSettings values = before;
        values.applyPreset(preset);
        EXPECT_EQ(values, before) << preset;
        EXPECT_EQ(corePresetCaption(preset), "");
    }
    EXPECT_EQ(corePresetCaption(0), "Use Default Settings");
    EXPECT_EQ(corePresetCaption(1), "Strider 2 (USA) Settings");
}

}  // namespace
}  // namespace kolv
