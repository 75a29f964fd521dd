/*
 * Checks the Glide settings values: their start values, which setters tick which marks, the range
 * checks on list positions, how a click changes a tri-state box, what reset keeps, and the
 * frame-rate typing filter. Each test works on a fresh GlideSettings through its public setters
 * and getters. Results are compared either with literal values or with a second, default-built
 * instance, so any field a call should leave alone shows up as a difference.
 */
#include "config/glide_settings.h"
#include "input/toggle_keys.h"

#include <gtest/gtest.h>

#include <utility>

namespace kolv {
namespace {

// The four tri-state boxes, looped over so that each box test covers every one of them.
constexpr GlideBox kAllBoxes[] = {GlideBox::ShowFps, GlideBox::FrameSkipping,
                                  GlideBox::FrameLimitation, GlideBox::FrameRateDetection};
// Filtering has a toggle key but no box, so this list holds one entry more than kAllBoxes.
constexpr GlideToggle kAllToggles[] = {GlideToggle::Filtering, GlideToggle::ShowFps,
                                       GlideToggle::FrameSkipping, GlideToggle::FrameLimitation,
                                       GlideToggle::FrameRateDetection};

TEST(GlideSettings, StartValues)
{
    // The start resolution is position 12 (see the range test below), which names "1024x768" in
    // kGlideResolutions.
    const GlideSettings s;
    EXPECT_TRUE(s.resolutionMark());
    EXPECT_EQ(kGlideResolutions[s.resolution()], "1024x768");
    EXPECT_TRUE(s.filteringMark());
    EXPECT_EQ(kGlideFilteringModes[s.filtering()], "Bilinear filtering, not sprites");
    EXPECT_EQ(s.box(GlideBox::ShowFps), TriState::On);
    EXPECT_EQ(s.box(GlideBox::FrameSkipping), TriState::Off);
    EXPECT_EQ(s.box(GlideBox::FrameLimitation), TriState::On);
    EXPECT_EQ(s.box(GlideBox::FrameRateDetection), TriState::On);
    EXPECT_TRUE(s.frameRateMark());
    EXPECT_EQ(s.frameRate(), "100");
    // Off-screen drawing is not offered at start, so its mark is clear until offerOffScreen is
    // called.
    EXPECT_FALSE(s.offScreenOffered());
    EXPECT_FALSE(s.offScreenMark());
    EXPECT_EQ(kGlideOffScreenModes[s.offScreenDrawing()], "None");
    // Every toggle starts on list position 0, whose key code is 0.
    for (const GlideToggle t : kAllToggles) {
        EXPECT_EQ(s.toggleKey(t), 0);
        EXPECT_EQ(s.toggleKeyCode(t), 0);
    }
}

// All other marks are cleared first, so a mark found ticked afterwards can only come from the
// chooser that ticked it.
TEST(GlideSettings, OnlyTheResolutionListTicksItsMark)
{
    GlideSettings s;
    s.setResolutionMark(false);
    s.setFilteringMark(false);
    s.setFrameRateMark(false);
    s.chooseFiltering(0);
    s.chooseOffScreenDrawing(4);
    s.editFrameRate("60");
    for (const GlideToggle t : kAllToggles)
        s.chooseToggleKey(t, FindToggleKey(122));
    EXPECT_FALSE(s.filteringMark());
    EXPECT_FALSE(s.frameRateMark());
    EXPECT_FALSE(s.offScreenMark());
    EXPECT_FALSE(s.resolutionMark());
    EXPECT_EQ(s.filtering(), 0);
    EXPECT_EQ(s.offScreenDrawing(), 4);
    EXPECT_EQ(s.frameRate(), "60");
    EXPECT_EQ(s.toggleKeyCode(GlideToggle::FrameRateDetection), 122);

    // Of all the choosers called here, only this one ticks its list's mark.
    s.chooseResolution(5);
    EXPECT_TRUE(s.resolutionMark());
    EXPECT_EQ(s.resolution(), 5);
}

// A rejected position leaves both the value and the mark as they were.
TEST(GlideSettings, PositionsOutsideAListAreIgnored)
{
    GlideSettings s;
    // 24 lies past the end of the resolution list; -2 and 1000 fall outside on either side.
    for (const int bad : {-2, 24, 1000}) {
        s.setResolutionMark(false);
        s.chooseResolution(bad);
        EXPECT_FALSE(s.resolutionMark()) << bad;
        EXPECT_EQ(s.resolution(), 12) << bad;
    }
    // Position 2 is the start filtering value and 3 is refused, so the filtering list has exactly
    // three entries.
    for (const int bad : {-2, 3}) {
        s.chooseFiltering(bad);
        EXPECT_EQ(s.filtering(), 2) << bad;
    }
    for (const int bad : {-2, 5}) {
        s.chooseOffScreenDrawing(bad);
        EXPECT_EQ(s.offScreenDrawing(), 0) << bad;
    }
    for (const int bad : {-1, 97}) {
        s.chooseToggleKey(GlideToggle::ShowFps, bad);
        EXPECT_EQ(s.toggleKey(GlideToggle::ShowFps), 0) << bad;
    }
    // "No selection" is a state every value list can hold.
    s.chooseResolution(kNoSelection);
    s.chooseFiltering(kNoSelection);
    s.chooseOffScreenDrawing(kNoSelection);
    EXPECT_EQ(s.resolution(), kNoSelection);
    EXPECT_EQ(s.filtering(), kNoSelection);
    EXPECT_EQ(s.offScreenDrawing(), kNoSelection);
}

// Off goes to On, On to Off, and Grey to On. Grey is never a result of a click.
TEST(GlideSettings, AClickTicksOrClearsABoxAndTicksAGreyOne)
{
    const std::pair<TriState, TriState> cases[] = {
        {TriState::Off, TriState::On},
        {TriState::On, TriState::Off},
        {TriState::Grey, TriState::On},
    };
    for (const auto& [before, after] : cases) {
        for (const GlideBox b : kAllBoxes) {
            GlideSettings s;
            s.setBoxState(b, before);
            s.clickBox(b);
            EXPECT_EQ(s.box(b), after) << static_cast<int>(b);
            for (const GlideBox other : kAllBoxes) {
                if (other != b) {
                    // s started as a default instance, so comparing with a fresh one shows that
                    // the click changed only box b.
                    EXPECT_EQ(s.box(other), GlideSettings().box(other));
                }
            }
        }
    }
}

// Reset brings back marks, boxes, resolution and frame rate. It keeps the filtering choice, the
// off-screen offer, mark and mode, and the toggle keys.
TEST(GlideSettings, ResetToDefaultKeepsFilteringModeOffScreenDrawingAndToggleKeys)
{
    GlideSettings s;
    s.setResolutionMark(false);
    s.chooseResolution(3);
    // chooseResolution ticks the mark, so it is cleared again after the choice.
    s.setResolutionMark(false);
    s.setFilteringMark(false);
    s.chooseFiltering(0);
    for (const GlideBox b : kAllBoxes)
        s.setBoxState(b, TriState::Grey);
    s.setFrameRateMark(false);
    s.editFrameRate("");
    s.offerOffScreen();
    s.setOffScreenMark(true);
    s.chooseOffScreenDrawing(3);
    s.chooseToggleKey(GlideToggle::Filtering, FindToggleKey(8));
    s.chooseToggleKey(GlideToggle::FrameRateDetection, FindToggleKey(145));

    // expected holds only the kept values on top of defaults. An exact match therefore shows that
    // every other field went back to its start value.
    s.resetToDefault();

    GlideSettings expected;
    expected.chooseFiltering(0);
    expected.offerOffScreen();
    expected.setOffScreenMark(true);
    expected.chooseOffScreenDrawing(3);
    expected.chooseToggleKey(GlideToggle::Filtering, FindToggleKey(8));
    expected.chooseToggleKey(GlideToggle::FrameRateDetection, FindToggleKey(145));
    EXPECT_EQ(s, expected);
    EXPECT_EQ(s.box(GlideBox::FrameSkipping), TriState::Off);
    EXPECT_EQ(s.frameRate(), "100");
    EXPECT_EQ(s.resolution(), 12);
}

// takes(character, keptLength) accepts a digit only while fewer than four characters are already
// kept.
TEST(GlideSettings, FrameRateBoxTakesDigitsWhileFourCharactersAreNotReached)
{
    const struct {
        char typed;
        std::size_t keptLength;
        bool taken;
    } cases[] = {
        {'0', 0, true},  {'9', 3, true},   {'5', 4, false}, {'5', 10, false},
        {'a', 0, false}, {'-', 0, false},  {'+', 1, false}, {'.', 1, false},
        {' ', 0, false}, {'\0', 0, false}, {'/', 0, false}, {':', 0, false},
    };
    // Worked case: '9' with 3 kept is taken as the fourth character, while '5' with 4 kept is
    // refused. '/' and ':' sit on either side of the digits in ASCII and are refused.
    for (const auto& c : cases)
        EXPECT_EQ(GlideSettings::kFrameRateTyping.takes(static_cast<unsigned char>(c.typed),
                                                        c.keptLength),
                  c.taken)
            << "'" << c.typed << "' kept " << c.keptLength;
}

}  // namespace
}  // namespace kolv
