/*
 * Checks the in-memory RendererSettings: design values from default construction against values
 * after selectStartEntries, the list entries and presets, how choosing, editing and clicking set
 * marks, the number-box typing filter, and reset to default. loadedWithoutFile is defined here as
 * a default-built Settings with start entries selected. Boxes are reached by index through boxAt,
 * so loops can cover all kBoxCount of them.
 */
#include "config/renderer_settings.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace kolv {
namespace {

using Settings = RendererSettings;
using Box = RendererBox;
using State = TriState;
using Text = RendererText;
using List = RendererList;

// Design values followed by selectStartEntries: five marks go on and every list gets its start
// position, as the first test's tables show.
Settings loadedWithoutFile()
{
    Settings settings;
    settings.selectStartEntries();
    return settings;
}

struct BoxRow {
    Box box;
    State design;
    State afterLoad;
};

TEST(RendererSettings, DesignValuesAndValuesAfterLoadWithoutAFile)
{
    // Only the five list and size marks differ: off by design, on after start entries.
    const BoxRow rows[] = {
        {Box::AutoFrameRate, State::On, State::On},
        {Box::DisplayFps, State::On, State::On},
        {Box::FullScreen, State::Off, State::Off},
        {Box::Dithering, State::Off, State::Off},
        {Box::FrameSkip, State::Off, State::Off},
        {Box::FrameLimit, State::On, State::On},
        {Box::WindowSizeMark, State::Off, State::On},
        {Box::ScanLinesMark, State::Off, State::On},
        {Box::FrameRateMark, State::Off, State::Off},
        {Box::TextureQualityMark, State::Off, State::On},
        {Box::TextureCachingMark, State::Off, State::On},
        {Box::TextureFilteringMark, State::Off, State::On},
        {Box::RendererKeys, State::On, State::On},
    };
    const Settings design;
    const Settings loaded = loadedWithoutFile();
    for (const BoxRow& row : rows) {
        EXPECT_EQ(design.box(row.box), row.design) << static_cast<int>(row.box);
        EXPECT_EQ(loaded.box(row.box), row.afterLoad) << static_cast<int>(row.box);
    }

    // The texts and colour depth are the same before and after start entries.
    for (const Settings& settings : {design, loaded}) {
        EXPECT_EQ(settings.text(Text::FrameRate), "100");
        EXPECT_EQ(settings.text(Text::Width), "640");
        EXPECT_EQ(settings.text(Text::Height), "480");
        EXPECT_EQ(settings.depth(), RendererDepth::Bits32);
    }

    // TextureType starts at 3, which is "8bit"; every other list starts at 0.
    const std::pair<List, int> afterLoad[] = {
        {List::ScanLines, 0}, {List::TextureType, 3}, {List::Filtering, 0},
        {List::Caching, 0},   {List::Blending, 0},    {List::TurnDisplay, 0},
    };
    for (const auto& [list, position] : afterLoad) {
        EXPECT_EQ(design.position(list), Settings::kNothingSelected);
        EXPECT_EQ(loaded.position(list), position) << Settings::facts(list).controlName;
    }
    EXPECT_EQ(design.preset(), Settings::kNothingSelected);
    // Preset 2 is "640 x 480", which matches the start width and height.
    EXPECT_EQ(loaded.preset(), 2);
}

TEST(RendererSettings, ListEntriesInOrder)
{
    // Each entry is followed by "|", so an empty list would give an empty string.
    const auto entries = [](List list) {
        std::string joined;
        for (const auto entry : Settings::facts(list).entries)
            joined += std::string(entry) + "|";
        return joined;
    };
    EXPECT_EQ(entries(List::ScanLines), "none|black|bright|");
    EXPECT_EQ(entries(List::TextureType), "Default|4 bit|5bit|8bit|");
    EXPECT_EQ(entries(List::Filtering), "0|1|2|3|");
    EXPECT_EQ(entries(List::Caching), "0|1|2|");
    EXPECT_EQ(entries(List::Blending), "0|1|2|");
    EXPECT_EQ(entries(List::TurnDisplay), "0|1|2|");
}

// Relies on the Box values running from 0 to kBoxCount - 1.
Box boxAt(std::size_t index)
{
    return static_cast<Box>(index);
}

TEST(RendererSettings, ChoosingAnEntryTurnsOnTheListsMarkAndNoOtherBox)
{
    // Blending and TurnDisplay have no mark, so choosing in them changes no box.
    const std::pair<List, std::optional<Box>> rows[] = {
        {List::ScanLines, Box::ScanLinesMark},
        {List::TextureType, Box::TextureQualityMark},
        {List::Filtering, Box::TextureFilteringMark},
        {List::Caching, Box::TextureCachingMark},
        {List::Blending, std::nullopt},
        {List::TurnDisplay, std::nullopt},
    };
    for (const auto& [list, mark] : rows) {
        SCOPED_TRACE(Settings::facts(list).controlName);
        const Settings before;
        // kNothingSelected counts as a choice too, and turns the mark on in the same way.
        for (const int position : {2, Settings::kNothingSelected}) {
            Settings settings = before;
            ASSERT_TRUE(settings.chooseEntry(list, position));
            EXPECT_EQ(settings.position(list), position);
            for (std::size_t index = 0; index < Settings::kBoxCount; ++index) {
                const Box box = boxAt(index);
                // A nullopt mark never equals a Box, so for the two unmarked lists every box must
                // match before.
                EXPECT_EQ(settings.box(box), box == mark ? State::On : before.box(box)) << index;
            }
        }
    }
}

TEST(RendererSettings, APositionTheListDoesNotHoldChangesNothing)
{
    for (const auto& facts : Settings::lists()) {
        SCOPED_TRACE(facts.controlName);
        const int size = static_cast<int>(facts.entries.size());
        // -2 lies below the range, size is one past the last entry, and 32767 is the signed 16-bit
        // maximum.
        for (const int position : {-2, size, 32767}) {
            Settings settings = loadedWithoutFile();
            const Settings before = settings;
            if (facts.mark)
                settings.setBox(*facts.mark, State::Off);
            const Settings marked = settings;
            EXPECT_FALSE(settings.chooseEntry(facts.list, position));
            EXPECT_EQ(settings, marked);
            EXPECT_EQ(settings.position(facts.list), before.position(facts.list));
        }
    }
}

TEST(RendererSettings, ChoosingTheEntryAlreadyShownStillCountsAsAChoice)
{
    Settings settings = loadedWithoutFile();
    settings.setBox(Box::TextureFilteringMark, State::Off);
    // Choosing the position already shown still turns the mark on; no change is needed for it to
    // count.
    settings.chooseEntry(List::Filtering, settings.position(List::Filtering));
    EXPECT_EQ(settings.box(Box::TextureFilteringMark), State::On);

    settings.setBox(Box::WindowSizeMark, State::Off);
    // Re-entering the same width still turns the window-size mark on.
    settings.editText(Text::Width, settings.text(Text::Width));
    EXPECT_EQ(settings.box(Box::WindowSizeMark), State::On);
}

TEST(RendererSettings, PresetsFillTheSizeBoxesAndTurnOnWindowSize)
{
    const char* const rows[][3] = {
        {"320 x 240", "320", "240"}, {"512 x 384", "512", "384"},   {"640 x 480", "640", "480"},
        {"800 x 600", "800", "600"}, {"1024 x 768", "1024", "768"}, {"1280 x 1024", "1280", "1024"},
    };
    ASSERT_EQ(Settings::presets().size(), std::size(rows));
    for (std::size_t index = 0; index < std::size(rows); ++index) {
        SCOPED_TRACE(rows[index][0]);
        EXPECT_EQ(Settings::presets()[index].entry, rows[index][0]);
        Settings settings;
        // Width and mark are cleared first, so the checks show that the preset fills the text and
        // turns the mark on.
        settings.editText(Text::Width, "");
        settings.setBox(Box::WindowSizeMark, State::Off);
        ASSERT_TRUE(settings.choosePreset(static_cast<int>(index)));
        EXPECT_EQ(settings.preset(), static_cast<int>(index));
        EXPECT_EQ(settings.text(Text::Width), rows[index][1]);
        EXPECT_EQ(settings.text(Text::Height), rows[index][2]);
        EXPECT_EQ(settings.box(Box::WindowSizeMark), State::On);
    }
    // There are six presets, so 6 is one past the end. A refused index leaves everything at the
    // defaults.
    for (const int outside : {-1, 6}) {
        Settings settings;
        EXPECT_FALSE(settings.choosePreset(outside));
        EXPECT_EQ(settings, Settings());
    }
}

TEST(RendererSettings, EditingASizeTurnsOnWindowSizeButTheFrameRateTurnsOnNothing)
{
    for (const Text text : {Text::Width, Text::Height}) {
        Settings settings;
        // Even an empty size text turns the window-size mark on.
        settings.editText(text, "");
        EXPECT_EQ(settings.text(text), "");
        EXPECT_EQ(settings.box(Box::WindowSizeMark), State::On);
    }
    Settings settings;
    settings.editText(Text::FrameRate, "75");
    Settings expected;
    EXPECT_EQ(settings.text(Text::FrameRate), "75");
    EXPECT_EQ(settings.box(Box::FrameRateMark), State::Off);
    // expected differs from a default Settings only in its frame-rate text, so the match shows the
    // edit changed nothing else.
    expected.editText(Text::FrameRate, "75");
    EXPECT_EQ(settings, expected);
}

TEST(RendererSettings, AClickTurnsOffAnOnBoxAndOnAnyOther)
{
    const std::pair<State, State> rows[] = {
        {State::Off, State::On}, {State::On, State::Off}, {State::Grey, State::On}};
    for (const auto& [before, after] : rows) {
        Settings settings;
        settings.setBox(Box::FullScreen, before);
        settings.clickBox(Box::FullScreen);
        EXPECT_EQ(settings.box(Box::FullScreen), after) << static_cast<int>(before);
    }
}

TEST(RendererSettings, NumberBoxesKeepOnlyDigitsAndBackspace)
{
    // Backspace is kept so that a typed digit can be removed. A digit from outside ASCII, like
    // U+0663, is refused.
    const std::pair<char32_t, bool> rows[] = {
        {U'0', true},   {U'9', true},     {U'\b', true},      {U'/', false}, {U':', false},
        {U'a', false},  {U' ', false},    {U'-', false},      {U'.', false}, {U'\r', false},
        {U'\0', false}, {U'\x7f', false}, {U'\u0663', false},  // an Arabic-Indic three
    };
    for (const auto& [typed, kept] : rows)
        EXPECT_EQ(Settings::kNumberBoxTyping.takes(typed, 0), kept) << static_cast<unsigned>(typed);
}

// What "Reset to Default" gives, whatever the dialog showed before.
void expectResetValues(const Settings& settings)
{
    // After reset every box is On except FullScreen, Dithering and FrameSkip. The frame-rate mark
    // is included, unlike after start entries.
    for (std::size_t index = 0; index < Settings::kBoxCount; ++index) {
        const Box box = boxAt(index);
        const bool off = box == Box::FullScreen || box == Box::Dithering || box == Box::FrameSkip;
        EXPECT_EQ(settings.box(box), off ? State::Off : State::On) << index;
    }
    EXPECT_EQ(settings.text(Text::FrameRate), "100");
    EXPECT_EQ(settings.text(Text::Width), "640");
    EXPECT_EQ(settings.text(Text::Height), "480");
    EXPECT_EQ(settings.preset(), 2);
    const Settings loaded = loadedWithoutFile();
    for (const auto& facts : Settings::lists())
        EXPECT_EQ(settings.position(facts.list), loaded.position(facts.list)) << facts.controlName;
    EXPECT_EQ(settings.depth(), RendererDepth::Bits32);
}

TEST(RendererSettings, ResetToDefaultGivesTheSameValuesFromAnyStart)
{
    // Every box, text, preset, list and the depth are moved away from the reset values before
    // reset runs.
    Settings changed = loadedWithoutFile();
    for (std::size_t index = 0; index < Settings::kBoxCount; ++index)
        changed.setBox(boxAt(index), index % 2 ? State::Grey : State::Off);
    changed.editText(Text::FrameRate, "");
    changed.editText(Text::Width, "12");
    changed.editText(Text::Height, "");
    changed.choosePreset(5);
    for (const auto& facts : Settings::lists())
        changed.chooseEntry(facts.list, Settings::kNothingSelected);
    changed.chooseEntry(List::ScanLines, 2);
    changed.setDepth(RendererDepth::Bits16);

    // The scan lines list already showing "none" still ends with its mark on.
    Settings showingNone = loadedWithoutFile();
    showingNone.setBox(Box::ScanLinesMark, State::Off);

    // The four starts are design values, start entries, the changed settings and the scan-lines
    // case; each reset copy must give the same values.
    for (Settings settings : {Settings(), loadedWithoutFile(), changed, showingNone}) {
        settings.resetToDefault();
        expectResetValues(settings);
    }
}

}  // namespace
}  // namespace kolv
