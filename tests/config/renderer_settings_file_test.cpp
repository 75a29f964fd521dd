#include "config/renderer_settings_file.h"

#include "common/clock.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

namespace kolv {
namespace {

using Settings = RendererSettings;
using Box = Settings::Box;
using State = Settings::State;
using Text = Settings::Text;
using List = Settings::List;

const std::tm kNow = makeLocalTime(2026, 12, 12, 22, 8, 50);

Settings loadedWithoutFile()
{
    Settings settings;
    settings.selectStartEntries();
    return settings;
}

// Load on a file of this text.
Settings loadedFrom(std::string_view text)
{
    Settings settings = loadedWithoutFile();
    readRendererText(settings, text);
    return settings;
}

TEST(RendererFileWriter, FirstUseExampleByteForByte)
{
    EXPECT_EQ(writeRendererText(loadedWithoutFile(), kNow),
              ";Created with Quen's KoLv Front End 2026-12-12 22:08:50\r\n"
              "XSize = 640\r\n"
              "YSize = 480\r\n"
              "FullScreen = 0\r\n"
              "ColorDepth = 32\r\n"
              "ScanLines = 0\r\n"
              "Blending = 0\r\n"
              "Dithering = 0\r\n"
              "ShowFPS = 1\r\n"
              "FrameLimitation = 1\r\n"
              "FrameSkipping = 0\r\n"
              "FramerateDetection = 1\r\n"
              "Filtering = 0\r\n"
              "TextureCaching = 0\r\n"
              "TextureType = 3\r\n"
              "TurnDisplay = 0\r\n");
}

TEST(RendererFileWriter, AfterResetToDefaultTheFrameRateAndScanLinesAreWritten)
{
    Settings settings = loadedWithoutFile();
    settings.resetToDefault();
    EXPECT_EQ(writeRendererText(settings, kNow),
              ";Created with Quen's KoLv Front End 2026-12-12 22:08:50\r\n"
              "XSize = 640\r\n"
              "YSize = 480\r\n"
              "FullScreen = 0\r\n"
              "ColorDepth = 32\r\n"
              "ScanLines = 0\r\n"
              "Blending = 0\r\n"
              "Dithering = 0\r\n"
              "ShowFPS = 1\r\n"
              "FrameLimitation = 1\r\n"
              "FrameSkipping = 0\r\n"
              "FramerateDetection = 1\r\n"
              "FramerateManual = 100\r\n"
              "Filtering = 0\r\n"
              "TextureCaching = 0\r\n"
              "TextureType = 3\r\n"
              "TurnDisplay = 0\r\n");
}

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
    settings.editText(Text::Width, "1024");
    settings.editText(Text::Height, "768");
    settings.setDepth(Settings::Depth::Bits16);
    settings.chooseEntry(List::ScanLines, 2);
    settings.chooseEntry(List::Blending, Settings::kNothingSelected);
    settings.chooseEntry(List::Filtering, 3);
    settings.chooseEntry(List::Caching, 1);
    settings.chooseEntry(List::TextureType, 0);
    settings.chooseEntry(List::TurnDisplay, 2);
    EXPECT_EQ(writeRendererText(settings, kNow),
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
    struct Row {
        const char* what;
        std::function<void(Settings&)> change;
        std::vector<std::string> absent;
        std::vector<std::string> present;
    };
    const Row rows[] = {
        {"window size off", [](Settings& s) { s.setBox(Box::WindowSizeMark, State::Off); },
         {"XSize", "YSize"}, {}},
        {"empty width", [](Settings& s) { s.editText(Text::Width, ""); }, {"XSize", "YSize"}, {}},
        {"empty height", [](Settings& s) { s.editText(Text::Height, ""); }, {"XSize", "YSize"}, {}},
        {"scan lines mark off", [](Settings& s) { s.setBox(Box::ScanLinesMark, State::Off); },
         {"ScanLines"}, {}},
        {"filtering mark off",
         [](Settings& s) { s.setBox(Box::TextureFilteringMark, State::Off); }, {"Filtering"}, {}},
        {"caching mark off", [](Settings& s) { s.setBox(Box::TextureCachingMark, State::Off); },
         {"TextureCaching"}, {}},
        {"quality mark off", [](Settings& s) { s.setBox(Box::TextureQualityMark, State::Off); },
         {"TextureType"}, {}},
        {"frame rate typed without its mark", [](Settings& s) { s.editText(Text::FrameRate, "60"); },
         {"FramerateManual"}, {}},
        {"frame rate mark on, empty text",
         [](Settings& s) {
             s.setBox(Box::FrameRateMark, State::On);
             s.editText(Text::FrameRate, "");
         },
         {"FramerateManual"}, {}},
        {"renderer keys grey", [](Settings& s) { s.setBox(Box::RendererKeys, State::Grey); },
         {"EnableKeys"}, {}},
        {"renderer keys off", [](Settings& s) { s.setBox(Box::RendererKeys, State::Off); }, {},
         {"EnableKeys = 0"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Settings settings = loadedWithoutFile();
        row.change(settings);
        const std::string file = writeRendererText(settings, kNow);
        for (const auto& key : row.absent)
            EXPECT_EQ(file.find("\n" + key + " = "), std::string::npos) << key;
        for (const auto& line : row.present)
            EXPECT_NE(file.find("\n" + line + "\r\n"), std::string::npos) << line;
    }
}

// A reader line and what it does to the design values.
struct ReaderRow {
    const char* line;
    std::function<void(Settings&)> effect;  // nothing: the line changes nothing
};

std::function<void(Settings&)> box(Box target, State state)
{
    return [=](Settings& s) { s.setBox(target, state); };
}
std::function<void(Settings&)> text(Text target, std::string value, Box mark)
{
    return [=](Settings& s) {
        s.setBox(mark, State::On);
        s.editText(target, value);
    };
}
std::function<void(Settings&)> markOnly(Box mark)
{
    return [=](Settings& s) { s.setBox(mark, State::On); };
}
std::function<void(Settings&)> entry(List list, int position)
{
    return [=](Settings& s) { s.chooseEntry(list, position); };
}
std::function<void(Settings&)> depth16()
{
    return [](Settings& s) { s.setDepth(Settings::Depth::Bits16); };
}

TEST(RendererFileReader, EachLineHasItsEffect)
{
    const ReaderRow rows[] = {
        // Every key, written as the writer writes it.
        {"ShowFPS = 0", box(Box::DisplayFps, State::Off)},
        {"FramerateDetection = 0", box(Box::AutoFrameRate, State::Off)},
        {"FrameSkipping = 1", box(Box::FrameSkip, State::On)},
        {"FrameLimitation = 0", box(Box::FrameLimit, State::Off)},
        {"FramerateManual = 60", text(Text::FrameRate, "60", Box::FrameRateMark)},
        {"Filtering = 3", entry(List::Filtering, 3)},
        {"TextureType = 1", entry(List::TextureType, 1)},
        {"EnableKeys = 0", box(Box::RendererKeys, State::Off)},
        {"TextureCaching = 2", entry(List::Caching, 2)},
        {"FullScreen = 1", box(Box::FullScreen, State::On)},
        {"XSize = 800", text(Text::Width, "800", Box::WindowSizeMark)},
        {"YSize = 600", text(Text::Height, "600", Box::WindowSizeMark)},
        {"Dithering = 1", box(Box::Dithering, State::On)},
        {"ColorDepth = 16", depth16()},
        {"TurnDisplay = 2", entry(List::TurnDisplay, 2)},
        {"Blending = 1", entry(List::Blending, 1)},
        {"ScanLines = 2", entry(List::ScanLines, 2)},
        // Letter case and blanks around key and value; tabs are no blanks in a key.
        {"showfps=0", box(Box::DisplayFps, State::Off)},
        {"  SHOWFPS   =   0   ", box(Box::DisplayFps, State::Off)},
        {"ShowFps =\t0", box(Box::DisplayFps, State::Off)},
        {"\tShowFPS = 0", nullptr},
        {"Show FPS = 0", nullptr},
        // Values are numbers: the leading number, blanks inside skipped, 0 when there is none.
        {"ShowFPS = yes", box(Box::DisplayFps, State::Off)},
        {"ShowFPS =", box(Box::DisplayFps, State::Off)},
        {"FullScreen = 1abc", box(Box::FullScreen, State::On)},
        {"ShowFPS = 0 = 1", box(Box::DisplayFps, State::Off)},
        {"XSize = 1e3", text(Text::Width, "1000", Box::WindowSizeMark)},
        {"XSize = 8 00", text(Text::Width, "800", Box::WindowSizeMark)},
        {"XSize = 0800", text(Text::Width, "800", Box::WindowSizeMark)},
        {"XSize = - 5", text(Text::Width, "-5", Box::WindowSizeMark)},
        {"XSize = 1.50", text(Text::Width, "1.5", Box::WindowSizeMark)},
        {"XSize = -0", text(Text::Width, "0", Box::WindowSizeMark)},
        {"XSize = abc", text(Text::Width, "0", Box::WindowSizeMark)},
        {"XSize = 999999999999999", text(Text::Width, "999999999999999", Box::WindowSizeMark)},
        {"FramerateManual = 2.5", text(Text::FrameRate, "2.5", Box::FrameRateMark)},
        // States: nearest whole number, a half to the even neighbour; only 0, 1 and 2.
        {"FullScreen = 2", box(Box::FullScreen, State::Grey)},
        {"FullScreen = 1.5", box(Box::FullScreen, State::Grey)},
        {"FullScreen = 2.5", box(Box::FullScreen, State::Grey)},
        {"FullScreen = 0.6", box(Box::FullScreen, State::On)},
        {"ShowFPS = 0.5", box(Box::DisplayFps, State::Off)},
        {"ShowFPS = -0.4", box(Box::DisplayFps, State::Off)},
        {"ShowFPS = 3", nullptr},
        {"ShowFPS = -1", nullptr},
        {"ShowFPS = 2.6", nullptr},
        // Lists: the position, -1 for nothing; a position the list lacks leaves it, but the
        // line's mark still goes on.
        {"ScanLines = bright", entry(List::ScanLines, 0)},
        {"ScanLines = 1.5", entry(List::ScanLines, 2)},
        {"ScanLines = 3", markOnly(Box::ScanLinesMark)},
        {"TextureType = -1", entry(List::TextureType, -1)},
        {"TextureType = -2", markOnly(Box::TextureQualityMark)},
        {"Blending = 7", nullptr},
        // Colour depth: 16 is "16", anything else "32".
        {"ColorDepth = 16.0", depth16()},
        {"ColorDepth = 1 6", depth16()},
        {"ColorDepth = 16.4", nullptr},
        // Lines that are not settings.
        {";Created with Quen's KoLv Front End 2026-12-12 22:08:50", nullptr},
        {";ShowFPS = 0", nullptr},
        {"ShowFPS 0", nullptr},
        {"= 0", nullptr},
        {"Unknown = 1", nullptr},
        {"", nullptr},
    };
    for (const ReaderRow& row : rows) {
        SCOPED_TRACE(row.line);
        Settings read;
        readRendererLine(read, row.line);
        Settings expected;
        if (row.effect)
            row.effect(expected);
        EXPECT_EQ(read, expected);
    }
}

TEST(RendererFileReader, LinesEndAtCrLfLoneCrAndLoneLfAndALaterLineWins)
{
    const Settings settings =
        loadedFrom("FullScreen = 1\rDithering = 1\nShowFPS = 0\r\nFrameSkipping = 1");
    EXPECT_EQ(settings.box(Box::FullScreen), State::On);
    EXPECT_EQ(settings.box(Box::Dithering), State::On);
    EXPECT_EQ(settings.box(Box::DisplayFps), State::Off);
    EXPECT_EQ(settings.box(Box::FrameSkip), State::On);

    EXPECT_EQ(loadedFrom("ColorDepth = 16\r\nColorDepth = 24\r\n").depth(),
              Settings::Depth::Bits32);
    EXPECT_EQ(loadedFrom("ColorDepth = 24\r\ncolordepth = 16\r\n").depth(),
              Settings::Depth::Bits16);
}

TEST(RendererFileReader, ReadingBeginsFromTheStartEntries)
{
    // A size file leaves the preset list on "640 x 480".
    const Settings sized = loadedFrom("XSize = 800\r\nYSize = 600\r\n");
    EXPECT_EQ(sized.text(Text::Width), "800");
    EXPECT_EQ(sized.text(Text::Height), "600");
    EXPECT_EQ(sized.preset(), Settings::kStartPreset);

    EXPECT_EQ(loadedFrom("Blending = 7").position(List::Blending), 0);
    const Settings nothing = loadedFrom("Blending = -1");
    EXPECT_EQ(nothing.position(List::Blending), -1);
    EXPECT_NE(writeRendererText(nothing, kNow).find("\r\nBlending = -1\r\n"), std::string::npos);

    const Settings grey = loadedFrom("FullScreen = 2");
    EXPECT_NE(writeRendererText(grey, kNow).find("\r\nFullScreen = 2\r\n"), std::string::npos);

    // A file without the keys line leaves the keys on.
    EXPECT_EQ(loadedFrom("ShowFPS = 1").box(Box::RendererKeys), State::On);
}

TEST(RendererFileReader, WindowSizeClearedComesBackOnAtTheNextLoad)
{
    Settings settings = loadedWithoutFile();
    settings.setBox(Box::WindowSizeMark, State::Off);
    settings.editText(Text::Width, "1024");
    settings.setBox(Box::WindowSizeMark, State::Off);
    const Settings next = loadedFrom(writeRendererText(settings, kNow));
    EXPECT_EQ(next.box(Box::WindowSizeMark), State::On);
    EXPECT_EQ(next.text(Text::Width), "640");
    EXPECT_EQ(next.text(Text::Height), "480");
}

TEST(RendererFile, WriteThenReadGivesTheSameSettings)
{
    std::vector<Settings> cases = {loadedWithoutFile()};

    Settings changed = loadedWithoutFile();
    for (std::size_t index = 0; index < Settings::kBoxCount; ++index) {
        const auto box = static_cast<Box>(index);
        // The marks that every Load turns on stay on; the others take every state.
        if (box == Box::WindowSizeMark || box == Box::ScanLinesMark || box == Box::TextureQualityMark
            || box == Box::TextureCachingMark || box == Box::TextureFilteringMark)
            continue;
        if (box == Box::FrameRateMark || box == Box::RendererKeys)
            changed.setBox(box, State::Off);
        else
            changed.setBox(box, index % 2 ? State::Grey : State::On);
    }
    changed.editText(Text::Width, "1280");
    changed.editText(Text::Height, "1024");
    changed.editText(Text::FrameRate, "100");  // not written while its mark is off
    changed.setDepth(Settings::Depth::Bits16);
    changed.chooseEntry(List::ScanLines, 1);
    changed.chooseEntry(List::TextureType, Settings::kNothingSelected);
    changed.chooseEntry(List::Filtering, 2);
    changed.chooseEntry(List::Caching, 2);
    changed.chooseEntry(List::Blending, Settings::kNothingSelected);
    changed.chooseEntry(List::TurnDisplay, 1);
    cases.push_back(changed);

    Settings frameRate = loadedWithoutFile();
    frameRate.setBox(Box::FrameRateMark, State::On);
    frameRate.editText(Text::FrameRate, "57.5");
    frameRate.editText(Text::Width, "-3");
    cases.push_back(frameRate);

    Settings reset = changed;
    reset.resetToDefault();
    cases.push_back(reset);

    for (std::size_t index = 0; index < cases.size(); ++index)
        EXPECT_EQ(loadedFrom(writeRendererText(cases[index], kNow)), cases[index]) << index;
}

TEST(RendererFileReader, OutOfRangeNumbersLeaveTheControl)
{
    const char* const lines[] = {
        "FullScreen = 1e400", "ShowFPS = -1e400",   "FullScreen = 70000",  "Blending = 1e400",
        "Blending = 32768",   "TurnDisplay = -32769", "XSize = 1e400",     "YSize = 1e15",
        "FramerateManual = -1e300",
    };
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        Settings settings = loadedWithoutFile();
        settings.setBox(Box::WindowSizeMark, State::Off);
        settings.setBox(Box::FrameRateMark, State::Off);
        Settings read = settings;
        readRendererLine(read, line);
        // A size or frame rate line still turns its mark on; the text stays.
        read.setBox(Box::WindowSizeMark, State::Off);
        read.setBox(Box::FrameRateMark, State::Off);
        EXPECT_EQ(read, settings);
    }
    Settings huge = loadedWithoutFile();
    readRendererLine(huge, "ColorDepth = 16");
    readRendererLine(huge, "ColorDepth = 1e400");
    EXPECT_EQ(huge.depth(), Settings::Depth::Bits32);
}

TEST(RendererFileReader, BadInputNeitherCrashesNorHangs)
{
    constexpr std::size_t kBig = 50'000'000;
    const auto junk = [] {
        std::mt19937 random(20261212);
        std::string text(1 << 20, '\0');
        for (char& c : text)
            c = static_cast<char>(random());
        return text;
    };
    const auto manyLines = [] {
        std::string text;
        for (int index = 0; index < 1'000'000; ++index)
            text += index % 2 ? "FullScreen = 1\r\n" : "fullscreen=0\r";
        return text;
    };
    const auto fixed = [](std::string text) { return [text] { return text; }; };
    const auto unchanged = [](Settings&) {};

    struct Row {
        const char* what;
        std::function<std::string()> make;  // built one at a time: the big ones are 50 MB
        std::function<void(Settings&)> effect;  // nothing: only that it returns
    };
    const Row rows[] = {
        {"junk", junk, nullptr},
        {"NUL in a key", fixed(std::string("Show\0FPS = 0", 12)), unchanged},
        {"NUL in a value", fixed(std::string("ShowFPS = 0\0 1\r\nFullScreen\0 = 1", 31)),
         box(Box::DisplayFps, State::Off)},
        // Too long for plain digits: the width stays.
        {"50 MB number", [&] { return "XSize = " + std::string(kBig, '7'); }, unchanged},
        {"50 MB of blanks", [&] { return "ShowFPS =" + std::string(kBig, ' ') + "0"; },
         box(Box::DisplayFps, State::Off)},
        {"50 MB key", [&] { return std::string(kBig, 'k') + " = 1"; }, unchanged},
        {"50 MB without =", [&] { return std::string(kBig, 'x'); }, unchanged},
        {"50 MB exponent", [&] { return "FullScreen = 1e" + std::string(kBig, '9'); }, unchanged},
        {"a million lines", manyLines, box(Box::FullScreen, State::On)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const Settings read = loadedFrom(row.make());
        if (!row.effect)
            continue;
        Settings expected = loadedWithoutFile();
        row.effect(expected);
        EXPECT_EQ(read, expected);
    }
}

TEST(RendererFile, LoadChoosesTheFileByTheGameSettingRules)
{
    const test::TempFolder folder;
    folder.makeFolder("cfg");
    const std::string game = "12 Kikaioh (JP)";
    const auto context = [&](bool gameSetting) {
        return GameContext{folder.path(), game, gameSetting};
    };

    EXPECT_EQ(loadRendererSettings(context(true)), loadedWithoutFile());

    folder.write("renderer.cfg", "FullScreen = 1\r\n");
    EXPECT_EQ(loadRendererSettings(context(true)).box(Box::FullScreen), State::On);

    folder.write("cfg/" + game + "_renderer.cfg", "");  // empty: counts as absent
    EXPECT_EQ(loadRendererSettings(context(true)).box(Box::FullScreen), State::On);

    folder.write("cfg/" + game + "_renderer.cfg", "Dithering = 1\r\n");
    const Settings own = loadRendererSettings(context(true));
    EXPECT_EQ(own.box(Box::Dithering), State::On);
    EXPECT_EQ(own.box(Box::FullScreen), State::Off);

    const Settings common = loadRendererSettings(context(false));
    EXPECT_EQ(common.box(Box::Dithering), State::Off);
    EXPECT_EQ(common.box(Box::FullScreen), State::On);
}

TEST(RendererFile, AcceptWritesTheCommonFileAndTheCopyWhileTheSwitchIsOn)
{
    const test::TempFolder folder;
    folder.makeFolder("cfg");
    const FixedClock clock(kNow);
    Settings settings = loadedWithoutFile();
    settings.setBox(Box::FullScreen, State::On);
    const std::string expected = writeRendererText(settings, kNow);

    const GameContext on{folder.path(), "12 Kikaioh (JP)", true};
    EXPECT_TRUE(acceptRendererSettings(settings, on, clock));
    EXPECT_EQ(folder.read("renderer.cfg"), expected);
    EXPECT_EQ(folder.read("cfg/12 Kikaioh (JP)_renderer.cfg"), expected);

    const GameContext off{folder.path(), "12 Kikaioh (JP)", false};
    EXPECT_TRUE(acceptRendererSettings(loadedWithoutFile(), off, clock));
    EXPECT_EQ(folder.read("renderer.cfg"), writeRendererText(loadedWithoutFile(), kNow));
    EXPECT_EQ(folder.read("cfg/12 Kikaioh (JP)_renderer.cfg"), expected);

    // A game line that cannot name a file gets no copy; the common file is still written.
    const GameContext slash{folder.path(), "24 Xevious 3D/G (JP) Ver. A", true};
    EXPECT_TRUE(acceptRendererSettings(settings, slash, clock));
    EXPECT_EQ(folder.read("renderer.cfg"), expected);
    EXPECT_FALSE(folder.exists("cfg/24 Xevious 3D"));
}

}  // namespace
}  // namespace kolv
