/*
 * Checks how renderer settings are written as text, that the text reads back to the same settings,
 * which file load reads, and which files accept writes. The shared helpers loadedWithoutFile,
 * loadedFrom and kNow come from renderer_test_support. kNow fixes the timestamp in the ";Created"
 * header line, so written text can be compared byte for byte with golden strings. TempFolder gives
 * a scratch folder with a cfg subfolder for the per-game copies.
 */
#include "config/file_set.h"
#include "config/renderer_settings.h"
#include "renderer_test_support.h"
#include "support/golden_files.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace kolv {
namespace {

using namespace kolv::test;

TEST(RendererFileWriter, FirstUseExampleByteForByte)
{
    // The golden text is the created line followed by the first-use body.
    EXPECT_EQ(loadedWithoutFile().writeText(kNow),
              std::string(golden::kCreatedLine) + std::string(golden::kRendererFirstUse));
}

TEST(RendererFileWriter, AfterResetToDefaultTheFrameRateAndScanLinesAreWritten)
{
    // Reset turns the frame-rate mark on, unlike the first-use state, so a FramerateManual line is
    // written.
    Settings settings = loadedWithoutFile();
    settings.resetToDefault();
    // The first-use file with the frame rate line before "Filtering".
    std::string expected =
        std::string(golden::kCreatedLine) + std::string(golden::kRendererFirstUse);
    // The frame-rate line goes just before the Filtering line, matching the key order shown in the
    // next test.
    expected.insert(expected.find("Filtering = "), "FramerateManual = 100\r\n");
    EXPECT_EQ(settings.writeText(kNow), expected);
}

// Every key appears once, in a fixed order, each line ending in CRLF. Box states are written as 0
// for Off, 1 for On and 2 for Grey.
TEST(RendererFileWriter, EveryValueAndEveryOptionalLine)
{
    Settings settings = loadedWithoutFile();
    settings.setBox(Box::FullScreen, State::Grey);
    settings.setBox(Box::Dithering, State::On);
    settings.setBox(Box::DisplayFps, State::Off);
    settings.setBox(Box::FrameLimit, State::Grey);
    settings.setBox(Box::FrameSkip, State::On);
    settings.setBox(Box::AutoFrameRate, State::Off);
    settings.setBox(Box::RendererKeys, State::Off);
    settings.setBox(Box::FrameRateMark, State::On);
    settings.editText(Text::FrameRate, "75");
    // Editing a size turns the window-size mark on, which is what lets XSize and YSize be written.
    settings.editText(Text::Width, "1024");
    settings.editText(Text::Height, "768");
    settings.setDepth(RendererDepth::Bits16);
    settings.chooseEntry(List::ScanLines, 2);
    // A list with nothing selected is written as -1.
    settings.chooseEntry(List::Blending, Settings::kNothingSelected);
    settings.chooseEntry(List::Filtering, 3);
    settings.chooseEntry(List::Caching, 1);
    settings.chooseEntry(List::TextureType, 0);
    settings.chooseEntry(List::TurnDisplay, 2);
    EXPECT_EQ(settings.writeText(kNow),
              ";Created with Quen's KoLv Front End 2026-12-12 22:08:50\r\n"
              "XSize = 1024\r\n"
              "YSize = 768\r\n"
              "FullScreen = 2\r\n"
              "ColorDepth = 16\r\n"
              "ScanLines = 2\r\n"
              "Blending = -1\r\n"
              "Dithering = 1\r\n"
              "ShowFPS = 0\r\n"
              "FrameLimitation = 2\r\n"
              "FrameSkipping = 1\r\n"
              "FramerateDetection = 0\r\n"
              "FramerateManual = 75\r\n"
              "Filtering = 3\r\n"
              "TextureCaching = 1\r\n"
              "TextureType = 0\r\n"
              "TurnDisplay = 2\r\n"
              "EnableKeys = 0\r\n");
}

// Which of the optional lines a change leaves out, starting from the first-use settings.
TEST(RendererFileWriter, ConditionsOfTheOptionalLines)
{
    // Each change is applied to first-use settings. absent lists keys that must not appear;
    // present lists whole lines that must.
    struct Row {
        const char* what;
        std::function<void(Settings&)> change;
        std::vector<std::string> absent;
        std::vector<std::string> present;
    };
    // An empty width or height drops both size lines. The frame rate needs its mark on and
    // non-empty text. Renderer keys are left out when grey but written as 0 when off.
    const Row rows[] = {
        {"window size off",
         [](Settings& s) { s.setBox(Box::WindowSizeMark, State::Off); },
         {"XSize", "YSize"},
         {}},
        {"empty width", [](Settings& s) { s.editText(Text::Width, ""); }, {"XSize", "YSize"}, {}},
        {"empty height", [](Settings& s) { s.editText(Text::Height, ""); }, {"XSize", "YSize"}, {}},
        {"scan lines mark off",
         [](Settings& s) { s.setBox(Box::ScanLinesMark, State::Off); },
         {"ScanLines"},
         {}},
        {"filtering mark off",
         [](Settings& s) { s.setBox(Box::TextureFilteringMark, State::Off); },
         {"Filtering"},
         {}},
        {"caching mark off",
         [](Settings& s) { s.setBox(Box::TextureCachingMark, State::Off); },
         {"TextureCaching"},
         {}},
        {"quality mark off",
         [](Settings& s) { s.setBox(Box::TextureQualityMark, State::Off); },
         {"TextureType"},
         {}},
        {"frame rate typed without its mark",
         [](Settings& s) { s.editText(Text::FrameRate, "60"); },
         {"FramerateManual"},
         {}},
        {"frame rate mark on, empty text",
         [](Settings& s) {
             s.setBox(Box::FrameRateMark, State::On);
             s.editText(Text::FrameRate, "");
         },
         {"FramerateManual"},
         {}},
        {"renderer keys grey",
         [](Settings& s) { s.setBox(Box::RendererKeys, State::Grey); },
         {"EnableKeys"},
         {}},
        {"renderer keys off",
         [](Settings& s) { s.setBox(Box::RendererKeys, State::Off); },
         {},
         {"EnableKeys = 0"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Settings settings = loadedWithoutFile();
        row.change(settings);
        // The header line always comes first, so every setting line follows a newline.
        const std::string file = settings.writeText(kNow);
        for (const auto& key : row.absent)
            EXPECT_EQ(file.find("\n" + key + " = "), std::string::npos) << key;
        for (const auto& line : row.present)
            EXPECT_NE(file.find("\n" + line + "\r\n"), std::string::npos) << line;
    }
}

// With the window-size mark off, the size lines are not written. Loading turns the mark back on,
// and the size falls back to the start 640 x 480.
TEST(RendererFile, WindowSizeClearedComesBackOnAtTheNextLoad)
{
    Settings settings = loadedWithoutFile();
    settings.setBox(Box::WindowSizeMark, State::Off);
    // editText turns the mark back on, so it is cleared again on the next line.
    settings.editText(Text::Width, "1024");
    settings.setBox(Box::WindowSizeMark, State::Off);
    const Settings next = loadedFrom(settings.writeText(kNow));
    EXPECT_EQ(next.box(Box::WindowSizeMark), State::On);
    EXPECT_EQ(next.text(Text::Width), "640");
    EXPECT_EQ(next.text(Text::Height), "480");
}

TEST(RendererFile, WriteThenReadGivesTheSameSettings)
{
    std::vector<Settings> cases = {loadedWithoutFile()};

    Settings changed = loadedWithoutFile();
    for (std::size_t index = 0; index < Settings::kBoxCount; ++index) {
        // Casting an index to Box relies on the Box values running from 0 to kBoxCount - 1.
        const auto box = static_cast<Box>(index);
        // The marks that every Load turns on stay on; the others take every state.
        if (box == Box::WindowSizeMark || box == Box::ScanLinesMark
            || box == Box::TextureQualityMark || box == Box::TextureCachingMark
            || box == Box::TextureFilteringMark)
            continue;
        // A frame-rate mark that is off writes no line, and renderer keys that are off write
        // EnableKeys = 0. Both read back as Off, while every other box alternates between Grey and
        // On.
        if (box == Box::FrameRateMark || box == Box::RendererKeys)
            changed.setBox(box, State::Off);
        else
            changed.setBox(box, index % 2 ? State::Grey : State::On);
    }
    changed.editText(Text::Width, "1280");
    changed.editText(Text::Height, "1024");
    // "100" is also the start text, so the value still matches after a reload that has no line for
    // it.
    changed.editText(Text::FrameRate, "100");  // not written while its mark is off
    changed.setDepth(RendererDepth::Bits16);
    changed.chooseEntry(List::ScanLines, 1);
    changed.chooseEntry(List::TextureType, Settings::kNothingSelected);
    changed.chooseEntry(List::Filtering, 2);
    changed.chooseEntry(List::Caching, 2);
    changed.chooseEntry(List::Blending, Settings::kNothingSelected);
    changed.chooseEntry(List::TurnDisplay, 1);
    cases.push_back(changed);

    Settings frameRate = loadedWithoutFile();
    frameRate.setBox(Box::FrameRateMark, State::On);
    // The reader keeps a fraction and a sign, as in "XSize = 1.50" giving "1.5", so these texts
    // survive the round trip unchanged.
    frameRate.editText(Text::FrameRate, "57.5");
    frameRate.editText(Text::Width, "-3");
    cases.push_back(frameRate);

    Settings reset = changed;
    reset.resetToDefault();
    cases.push_back(reset);

    for (std::size_t index = 0; index < cases.size(); ++index)
        EXPECT_EQ(loadedFrom(cases[index].writeText(kNow)), cases[index]) << index;
}

// With the game switch on and a non-empty cfg/<game>_renderer.cfg, that file is read. Otherwise
// renderer.cfg is read, and with neither file the result equals loadedWithoutFile.
TEST(RendererFile, LoadChoosesTheFileByTheGameSettingRules)
{
    const test::TempFolder folder;
    folder.makeFolder("cfg");
    const std::string game = "12 Kikaioh (JP)";
    const auto context = [&](bool gameSetting) {
        return GameContext{folder.path(), game, gameSetting};
    };

    EXPECT_EQ(RendererSettings::load(context(true)), loadedWithoutFile());

    folder.write("renderer.cfg", "FullScreen = 1\r\n");
    EXPECT_EQ(RendererSettings::load(context(true)).box(Box::FullScreen), State::On);

    // An empty game file is passed over, so the common FullScreen = 1 still applies.
    folder.write("cfg/" + game + "_renderer.cfg", "");  // empty: counts as absent
    EXPECT_EQ(RendererSettings::load(context(true)).box(Box::FullScreen), State::On);

    folder.write("cfg/" + game + "_renderer.cfg", "Dithering = 1\r\n");
    const Settings own = RendererSettings::load(context(true));
    EXPECT_EQ(own.box(Box::Dithering), State::On);
    // Only the game file is read; nothing is merged from the common file, so FullScreen goes back
    // to Off.
    EXPECT_EQ(own.box(Box::FullScreen), State::Off);

    // With the switch off, the common file is read even though a game file exists.
    const Settings common = RendererSettings::load(context(false));
    EXPECT_EQ(common.box(Box::Dithering), State::Off);
    EXPECT_EQ(common.box(Box::FullScreen), State::On);
}

// accept writes renderer.cfg every time and writes the game copy only while the switch is on. It
// returns true in all three cases here.
TEST(RendererFile, AcceptWritesTheCommonFileAndTheCopyWhileTheSwitchIsOn)
{
    const test::TempFolder folder;
    folder.makeFolder("cfg");
    // The clock is fixed at kNow, so the files written must equal writeText(kNow).
    const FixedClock clock(kNow);
    Settings settings = loadedWithoutFile();
    settings.setBox(Box::FullScreen, State::On);
    const std::string expected = settings.writeText(kNow);

    const GameContext on{folder.path(), "12 Kikaioh (JP)", true};
    EXPECT_TRUE(settings.accept(on, clock));
    EXPECT_EQ(folder.read("renderer.cfg"), expected);
    EXPECT_EQ(folder.read("cfg/12 Kikaioh (JP)_renderer.cfg"), expected);

    // With the switch off, the common file is rewritten and the earlier game copy is left as it
    // was.
    const GameContext off{folder.path(), "12 Kikaioh (JP)", false};
    EXPECT_TRUE(loadedWithoutFile().accept(off, clock));
    EXPECT_EQ(folder.read("renderer.cfg"), loadedWithoutFile().writeText(kNow));
    EXPECT_EQ(folder.read("cfg/12 Kikaioh (JP)_renderer.cfg"), expected);

    // A game line that cannot name a file gets no copy; the common file is still written.
    const GameContext slash{folder.path(), "24 Xevious 3D/G (JP) Ver. A", true};
    EXPECT_TRUE(settings.accept(slash, clock));
    EXPECT_EQ(folder.read("renderer.cfg"), expected);
    EXPECT_FALSE(folder.exists("cfg/24 Xevious 3D"));
}

}  // namespace
}  // namespace kolv
