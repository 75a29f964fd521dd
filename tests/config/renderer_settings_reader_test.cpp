/*
 * Checks the reader for renderer settings text. readRendererLine is called on single lines and
 * loadedFrom on whole texts. Each table row pairs a line with its expected effect, written as
 * setter calls on a default-built Settings, so comparing whole objects also proves that the line
 * touched nothing else. Other tests cover line endings, later lines overriding earlier ones, the
 * start entries a load begins from, numbers out of range, and very large or random input.
 */
#include "config/renderer_settings.h"
#include "renderer_test_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>

namespace kolv {
namespace {

using namespace kolv::test;

// A reader line and what it does to the design values.
struct ReaderRow {
    // Given to readRendererLine as one line, without a line ending.
    const char* line;
    std::function<void(Settings&)> effect;  // nothing: the line changes nothing
};

// Builds the expected effect of a box line as a deferred setter call.
std::function<void(Settings&)> box(Box target, State state)
{
    return [=](Settings& s) { s.setBox(target, state); };
}
// A size or frame-rate line also turns its mark on. editText turns on the window-size mark but not
// the frame-rate one, so the mark is set explicitly.
std::function<void(Settings&)> text(Text target, std::string value, Box mark)
{
    return [=](Settings& s) {
        s.setBox(mark, State::On);
        s.editText(target, value);
    };
}
// For a list line whose position the list does not hold: the mark still goes on, but the position
// stays.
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
    return [](Settings& s) { s.setDepth(RendererDepth::Bits16); };
}
TEST(RendererFileReader, EachLineHasItsEffect)
{
    // Worked cases: "FullScreen = 1.5" and "2.5" both round to the even 2, which is Grey; "0.6"
    // rounds to 1, which is On; "ShowFPS = 0.5" rounds to 0, which is Off. "XSize = 1e3" is stored
    // as "1000".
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
    // read and expected both start from design values, not from start entries, so the effect is
    // measured against the plain default.
    for (const ReaderRow& row : rows) {
        SCOPED_TRACE(row.line);
        Settings read;
        readRendererLine(read, row.line);
        Settings expected;
        // A row with no effect expects the line to leave every value as it was.
        if (row.effect)
            row.effect(expected);
        EXPECT_EQ(read, expected);
    }
}

TEST(RendererFileReader, LinesEndAtCrLfLoneCrAndLoneLfAndALaterLineWins)
{
    // A lone CR, a lone LF, a CRLF and a final line with no ending each end a line.
    const Settings settings =
        loadedFrom("FullScreen = 1\rDithering = 1\nShowFPS = 0\r\nFrameSkipping = 1");
    EXPECT_EQ(settings.box(Box::FullScreen), State::On);
    EXPECT_EQ(settings.box(Box::Dithering), State::On);
    EXPECT_EQ(settings.box(Box::DisplayFps), State::Off);
    EXPECT_EQ(settings.box(Box::FrameSkip), State::On);

    // A later line wins even when it sets 32. Any depth other than 16, here 24, reads as 32.
    EXPECT_EQ(loadedFrom("ColorDepth = 16\r\nColorDepth = 24\r\n").depth(), RendererDepth::Bits32);
    // The key is matched regardless of letter case, so the lower-case later line still overrides
    // the earlier one.
    EXPECT_EQ(loadedFrom("ColorDepth = 24\r\ncolordepth = 16\r\n").depth(), RendererDepth::Bits16);
}

TEST(RendererFileReader, ReadingBeginsFromTheStartEntries)
{
    // A size file leaves the preset list on "640 x 480".
    const Settings sized = loadedFrom("XSize = 800\r\nYSize = 600\r\n");
    EXPECT_EQ(sized.text(Text::Width), "800");
    EXPECT_EQ(sized.text(Text::Height), "600");
    // Size lines change the texts but not the preset list.
    EXPECT_EQ(sized.preset(), Settings::kStartPreset);

    // 7 is not a Blending position, so the list keeps its start position 0.
    EXPECT_EQ(loadedFrom("Blending = 7").position(List::Blending), 0);
    const Settings nothing = loadedFrom("Blending = -1");
    EXPECT_EQ(nothing.position(List::Blending), -1);
    EXPECT_NE(nothing.writeText(kNow).find("\r\nBlending = -1\r\n"), std::string::npos);

    const Settings grey = loadedFrom("FullScreen = 2");
    EXPECT_NE(grey.writeText(kNow).find("\r\nFullScreen = 2\r\n"), std::string::npos);

    // A file without the keys line leaves the keys on.
    EXPECT_EQ(loadedFrom("ShowFPS = 1").box(Box::RendererKeys), State::On);
}
TEST(RendererFileReader, OutOfRangeNumbersLeaveTheControl)
{
    // Limits covered: beyond double range (1e400), just past the signed 16-bit range for states
    // and lists (70000, 32768, -32769), and 1e15 for a size. That 1e15 is one more than the
    // fifteen-nines width accepted in the table above.
    const char* const lines[] = {
        "FullScreen = 1e400", "ShowFPS = -1e400", "FullScreen = 70000",
        "Blending = 1e400",   "Blending = 32768", "TurnDisplay = -32769",
        "XSize = 1e400",      "YSize = 1e15",     "FramerateManual = -1e300",
    };
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        Settings settings = loadedWithoutFile();
        // Both marks start off so that, after they are cleared again, the comparison shows whether
        // the read changed anything else.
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
    // Unlike the other keys, an out-of-range depth is not ignored: like any value other than 16,
    // it sets 32.
    readRendererLine(huge, "ColorDepth = 1e400");
    EXPECT_EQ(huge.depth(), RendererDepth::Bits32);
}

TEST(RendererFileReader, BadInputNeitherCrashesNorHangs)
{
    // 50 MB inputs check that the reader handles very long keys, values and blank runs in a single
    // line.
    constexpr std::size_t kBig = 50'000'000;
    const auto junk = [] {
        // A fixed seed makes the random megabyte the same on every run.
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
    // Wraps a fixed string as a maker, so every row builds its text the same way.
    const auto fixed = [](std::string text) { return [text] { return text; }; };
    // Unlike nullptr, this effect still triggers the comparison, and it requires the read to
    // change nothing.
    const auto unchanged = [](Settings&) {};

    struct Row {
        const char* what;
        std::function<std::string()> make;      // built one at a time: the big ones are 50 MB
        std::function<void(Settings&)> effect;  // nothing: only that it returns
    };
    // In the NUL-in-value row, the NUL ends the first value at 0, and the key that contains a NUL
    // matches no setting.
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
        // The text is built inside the loop, so only one large string is held at a time.
        const Settings read = loadedFrom(row.make());
        if (!row.effect)
            continue;
        Settings expected = loadedWithoutFile();
        row.effect(expected);
        EXPECT_EQ(read, expected);
    }
}

}  // namespace
}  // namespace kolv
