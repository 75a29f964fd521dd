/*
 * Checks GlideSettings' text format in both directions: writeText's exact bytes, layout and
 * left-out lines, readText's handling of each kind of line, and round trips between them. Each
 * reading case applies readText to one startModel and the expected setter calls to another, then
 * compares the whole models. Any effect beyond the expected one therefore fails the case.
 * expectShowable bounds every value the dialog uses, and the junk and very large inputs must keep
 * to those bounds. All writing uses kNow, so the header is the same in every test.
 */
#include "common/clock.h"
#include "common/line_splitter.h"
#include "common/text.h"
#include "config/glide_settings.h"
#include "config_test_support.h"
#include "input/toggle_keys.h"
#include "support/golden_files.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <random>
#include <string>

namespace kolv {
namespace {

using test::binaryJunk;
using test::kNow;
using test::repeated;

}  // namespace

// Readable failure messages for whole-model comparisons.
[[maybe_unused]] static void PrintTo(const GlideSettings& s, std::ostream* out)
{
    *out << "{marks " << s.resolutionMark() << s.filteringMark() << s.frameRateMark()
         << s.offScreenMark() << " offered " << s.offScreenOffered() << " resolution "
         << s.resolution() << " filtering " << s.filtering() << " offscreen "
         << s.offScreenDrawing() << " boxes";
    // PrintTo sits in kolv, outside the anonymous namespace, because Google Test finds it there by
    // argument-dependent lookup beside GlideSettings. Box states print as their integer values.
    for (std::size_t b = 0; b < kGlideBoxCount; ++b)
        *out << ' ' << static_cast<int>(s.box(static_cast<GlideBox>(b)));
    *out << " rate \"" << s.frameRate() << "\" keys";
    for (std::size_t t = 0; t < kGlideToggleCount; ++t)
        *out << ' ' << s.toggleKeyCode(static_cast<GlideToggle>(t));
    *out << '}';
}

namespace {

// The complete text writeText gives for a default model at kNow.
const std::string kDefaultFile =
    std::string(test::golden::kGlideHeader) + std::string(test::golden::kGlideFirstUse);

// The column (1-based) of the first "=" once tabs are expanded to stops of eight.
std::size_t equalsColumn(std::string_view line)
{
    std::size_t column = 0;
    for (const char c : line) {
        if (c == '=')
            return column + 1;
        // A tab jumps to the next multiple of eight. For Resolution followed by two tabs, the name
        // ends at 10, the tabs move to 16 and 24, and = is reported at column 25. A line without =
        // gives 0.
        column = c == '\t' ? (column / 8 + 1) * 8 : column + 1;
    }
    return 0;
}

TEST(GlideFileWriting, AllDefaultsGiveTheKnownFileByteForByte)
{
    EXPECT_EQ(GlideSettings().writeText(kNow), kDefaultFile);
}

TEST(GlideFileWriting, HeaderAndEveryEqualsSignStandWhereTheEmulatorExpectsThem)
{
    GlideSettings s;
    s.offerOffScreen();
    s.setOffScreenMark(true);
    const std::string text = s.writeText(kNow);
    const auto lines = splitLines(text);
    // Fifteen lines: the header, a blank line and thirteen setting lines.
    ASSERT_EQ(lines.size(), 15u);
    EXPECT_EQ(lines[0].find("KoLv Front End"), 56u);
    EXPECT_EQ(lines[1], "");
    // Names are padded with one to three tabs by length: ShowFPS, at 7 columns, needs three to
    // reach 24.
    for (std::size_t i = 2; i < lines.size(); ++i)
        EXPECT_EQ(equalsColumn(lines[i]), 25u) << lines[i];
    // OffScreenDrawing fills 16 columns, so a single tab reaches 24.
    EXPECT_NE(text.find("OffScreenDrawing\t= 0\r\nKey_Filtering"), std::string::npos);
}

TEST(GlideFileWriting, MarksAndAnEmptyFrameRateLeaveTheirLinesOut)
{
    GlideSettings s;
    s.setResolutionMark(false);
    s.setFilteringMark(false);
    s.editFrameRate("");
    s.offerOffScreen();  // offered but not ticked: still no line
    const std::string text = s.writeText(kNow);
    // \nFiltering is searched with its line feed so that Key_Filtering, which is still written,
    // does not match.
    for (const std::string_view absent :
         {"Resolution", "\nFiltering", "FramerateManual", "OffScreen"})
        EXPECT_EQ(text.find(absent), std::string::npos) << absent;
    EXPECT_NE(text.find("\r\n\r\nShowFPS\t\t\t= 1\r\n"), std::string::npos);

    s.editFrameRate("60");
    s.setFrameRateMark(false);
    // A non-empty rate is also left out while its mark is off.
    EXPECT_EQ(s.writeText(kNow).find("FramerateManual"), std::string::npos);
}

TEST(GlideFileWriting, ValuesAreWrittenAsTheyStand)
{
    GlideSettings s;
    // kNoSelection is written as -1 rather than skipped while the mark is on.
    s.chooseResolution(kNoSelection);
    s.chooseFiltering(0);
    s.setBoxState(GlideBox::ShowFps, TriState::Grey);
    s.setBoxTicked(GlideBox::FrameSkipping, true);
    s.setBoxTicked(GlideBox::FrameLimitation, false);
    // Written with its leading zeros. Reading the same text gives 75.
    s.editFrameRate("0075");
    s.setOffScreenMark(true);
    s.chooseOffScreenDrawing(4);
    // Toggle keys are written in upper-case hexadecimal without padding: 8 gives 0x8, 122 gives
    // 0x7A, 145 gives 0x91 and 65 gives 0x41.
    s.chooseToggleKey(GlideToggle::Filtering, FindToggleKey(8));
    s.chooseToggleKey(GlideToggle::ShowFps, FindToggleKey(122));
    s.chooseToggleKey(GlideToggle::FrameSkipping, FindToggleKey(145));
    s.chooseToggleKey(GlideToggle::FrameLimitation, FindToggleKey(65));
    // Cuts at the offset where the default file's body starts, so the header here must be as long
    // as the default one.
    const std::string body = s.writeText(kNow).substr(kDefaultFile.find("\r\n\r\n") + 4);
    // Lines come in a fixed order, FrameLimitation before FrameSkipping, whatever order the
    // setters ran in.
    EXPECT_EQ(body, "Resolution\t\t= -1\r\n"
                    "Filtering\t\t= 0\r\n"
                    "ShowFPS\t\t\t= 2\r\n"
                    "FrameLimitation\t\t= 0\r\n"
                    "FrameSkipping\t\t= 1\r\n"
                    "FramerateDetection\t= 1\r\n"
                    "FramerateManual\t\t= 0075\r\n"
                    "OffScreenDrawing\t= 4\r\n"
                    "Key_Filtering\t\t= 0x8\r\n"
                    "Key_ShowFPS\t\t= 0x7A\r\n"
                    "Key_FrameLimitation\t= 0x41\r\n"
                    "Key_FrameSkipping\t= 0x91\r\n"
                    "Key_FramerateDetection\t= 0x0\r\n");
}

TEST(GlideFileRoundTrip, WrittenValuesReadBackTheSame)
{
    GlideSettings s;
    s.chooseResolution(15);
    s.chooseFiltering(1);
    s.setBoxState(GlideBox::FrameRateDetection, TriState::Grey);
    s.setBoxTicked(GlideBox::ShowFps, false);
    s.setBoxTicked(GlideBox::FrameSkipping, true);
    s.editFrameRate("75");
    s.offerOffScreen();
    s.setOffScreenMark(true);
    s.chooseOffScreenDrawing(2);
    int code = 8;
    for (const GlideToggle t :
         {GlideToggle::Filtering, GlideToggle::ShowFps, GlideToggle::FrameSkipping,
          GlideToggle::FrameLimitation, GlideToggle::FrameRateDetection})
        s.chooseToggleKey(t, FindToggleKey(code++));  // 8, 9, then codes the table lacks: none
    // 89 is 0x59, so one more toggle holds a real key beside the first two.
    s.chooseToggleKey(GlideToggle::FrameLimitation, FindToggleKey(89));

    GlideSettings back;
    back.readText(s.writeText(kNow));
    EXPECT_EQ(back, s);
    // The second write gives the same bytes, so reading and writing again changes nothing in the
    // text.
    EXPECT_EQ(back.writeText(kNow), s.writeText(kNow));
}

TEST(GlideFileRoundTrip, LinesLeftOutReopenWithTheirDefaults)
{
    GlideSettings s;
    // Lines left out change nothing in back, so it keeps a fresh model's values, marks included,
    // even though s held filtering 0.
    s.setResolutionMark(false);
    s.chooseFiltering(0);
    s.setFilteringMark(false);
    s.editFrameRate("");
    GlideSettings back;
    back.readText(s.writeText(kNow));
    EXPECT_EQ(back, GlideSettings());
}

// Each row: the file's text and what it changes on a start model whose marks are off and whose
// toggle keys are all "A", so that setting a mark and choosing "none" both show.
struct GlideReadCase {
    std::string text;
    std::function<void(GlideSettings&)> effect;
};

GlideSettings startModel()
{
    GlideSettings s;
    s.setResolutionMark(false);
    s.setFilteringMark(false);
    s.setFrameRateMark(false);
    for (std::size_t t = 0; t < kGlideToggleCount; ++t)
        s.chooseToggleKey(static_cast<GlideToggle>(t), FindToggleKey('A'));
    return s;
}

// Reading a valid line sets its mark as well as its value, and these helpers build that
// expectation.
void resolution(GlideSettings& s, int position)
{
    s.setResolutionMark(true);
    s.chooseResolution(position);
}

void frameRate(GlideSettings& s, const std::string& text)
{
    s.setFrameRateMark(true);
    s.editFrameRate(text);
}

// A read OffScreenDrawing line also offers the option.
void offScreen(GlideSettings& s, int position)
{
    s.offerOffScreen();
    s.setOffScreenMark(true);
    s.chooseOffScreenDrawing(position);
}

void key(GlideSettings& s, GlideToggle which, int code)
{
    s.chooseToggleKey(which, FindToggleKey(code));
}

const auto nothing = [](GlideSettings&) {};

TEST(GlideFileReading, LinesHaveTheirEffects)
{
    using T = GlideToggle;
    // Keys match in any case and may be led by spaces. Before the = they may be followed by tabs
    // and then spaces. A leading tab, a space ahead of a tab, or a blank inside the name leaves
    // the key unknown, and the line changes nothing.
    const GlideReadCase cases[] = {
        // Keys: case, blanks, tabs.
        {"RESOLUTION = 5", [](auto& s) { resolution(s, 5); }},
        {"Resolution\t\t= 5", [](auto& s) { resolution(s, 5); }},
        {"  resolution\t\t\t\t =5", [](auto& s) { resolution(s, 5); }},
        {"Resolution \t\t= 5", nothing},  // a blank before the tabs stays in the key
        {"\tResolution\t= 5", nothing},
        {"Resolution\t \t= 5", nothing},
        {"resolution  \t= 5", nothing},
        {"Resolu tion = 5", nothing},
        {"Unknown = 5", nothing},
        {"; Resolution = 5", nothing},
        {"Resolution 5", nothing},
        // Decimal values.
        {"Resolution = 23", [](auto& s) { resolution(s, 23); }},
        {"Resolution = -1", [](auto& s) { resolution(s, -1); }},
        {"Resolution = 30", [](auto& s) { s.setResolutionMark(true); }},
        {"Resolution = 24", [](auto& s) { s.setResolutionMark(true); }},
        {"Resolution = -2", [](auto& s) { s.setResolutionMark(true); }},
        {"Resolution = 99999999999", [](auto& s) { s.setResolutionMark(true); }},
        {"Resolution = 1e400", [](auto& s) { s.setResolutionMark(true); }},
        {"Resolution = 4.5", [](auto& s) { resolution(s, 4); }},
        {"Resolution = 5.5", [](auto& s) { resolution(s, 6); }},
        {"Resolution = 7 ; seven", [](auto& s) { resolution(s, 7); }},
        {"Resolution =\t3", [](auto& s) { resolution(s, 3); }},
        {"Resolution = x", [](auto& s) { resolution(s, 0); }},
        {"Resolution =", [](auto& s) { resolution(s, 0); }},
        {"Resolution = 1 = 2", [](auto& s) { resolution(s, 1); }},
        {"Filtering = 0",
         [](auto& s) {
             // Filtering takes 0 and -1 here, while 3 only sets the mark. Likewise for Resolution,
             // where -1 to 23 are taken, an out-of-range or overflowing number sets the mark but
             // keeps the value, and text that is no number gives 0.
             s.setFilteringMark(true);
             s.chooseFiltering(0);
         }},
        {"Filtering = -1",
         [](auto& s) {
             // Halves round to even in these rows: 4.5 gives 4, 5.5 gives 6, and 59.5 and 60.5
             // both give 60. Reading stops after the number, so a trailing comment or a second =
             // is ignored.
             s.setFilteringMark(true);
             s.chooseFiltering(-1);
         }},
        {"Filtering = 3", [](auto& s) { s.setFilteringMark(true); }},
        {"ShowFPS = 2", [](auto& s) { s.setBoxState(GlideBox::ShowFps, TriState::Grey); }},
        {"ShowFPS = 0", [](auto& s) { s.setBoxState(GlideBox::ShowFps, TriState::Off); }},
        {"ShowFPS = 7", nothing},
        {"ShowFPS = -1", nothing},
        {"FrameSkipping = 1", [](auto& s) { s.setBoxTicked(GlideBox::FrameSkipping, true); }},
        {"FrameLimitation = 0", [](auto& s) { s.setBoxTicked(GlideBox::FrameLimitation, false); }},
        {"FramerateDetection = 0",
         [](auto& s) { s.setBoxTicked(GlideBox::FrameRateDetection, false); }},
        {"FramerateDetection = 70000", nothing},
        {"FramerateManual = 59.5", [](auto& s) { frameRate(s, "60"); }},
        {"FramerateManual = 60.5", [](auto& s) { frameRate(s, "60"); }},
        {"FramerateManual = 0075", [](auto& s) { frameRate(s, "75"); }},
        {"FramerateManual = -5", [](auto& s) { frameRate(s, "-5"); }},
        {"FramerateManual = 32767", [](auto& s) { frameRate(s, "32767"); }},
        {"FramerateManual = 32768", [](auto& s) { s.setFrameRateMark(true); }},
        {"FramerateManual = fast", [](auto& s) { frameRate(s, "0"); }},
        {"OffScreenDrawing\t= 3", [](auto& s) { offScreen(s, 3); }},
        {"OffScreenDrawing\t= -1", [](auto& s) { offScreen(s, -1); }},
        {"OffScreenDrawing\t= 5", [](auto& s) { offScreen(s, 0); }},
        // Toggle keys: hexadecimal behind two passed-over characters.
        {"Key_Filtering\t\t= 0x7A", [](auto& s) { key(s, T::Filtering, 122); }},
        {"key_filtering = 0x7a", [](auto& s) { key(s, T::Filtering, 122); }},
        {"Key_Filtering = 122", [](auto& s) { key(s, T::Filtering, 0); }},
        {"Key_Filtering = 0x", [](auto& s) { key(s, T::Filtering, 0); }},
        {"Key_Filtering =", [](auto& s) { key(s, T::Filtering, 0); }},
        {"Key_Filtering = 0", [](auto& s) { key(s, T::Filtering, 0); }},
        {"Key_Filtering = 0x5E", [](auto& s) { key(s, T::Filtering, 0); }},
        {"Key_Filtering = 0xZ1", [](auto& s) { key(s, T::Filtering, 0); }},
        {"Key_Filtering = $$42", [](auto& s) { key(s, T::Filtering, 'B'); }},
        {"Key_Filtering = 0x42;", [](auto& s) { key(s, T::Filtering, 'B'); }},
        {"Key_Filtering =    0x41", [](auto& s) { key(s, T::Filtering, 0); }},  // only "  0x" fits
        {"Key_Filtering = 0x0090", [](auto& s) { key(s, T::Filtering, 0); }},   // only " 0x00" fits
        {"Key_ShowFPS=0x91", [](auto& s) { key(s, T::ShowFps, 145); }},
        {"Key_ShowFPS =0x91", [](auto& s) { key(s, T::ShowFps, 145); }},
        {"Key_FrameSkipping\t= 0x8", [](auto& s) { key(s, T::FrameSkipping, 8); }},
        {"Key_FrameLimitation\t= 0x59", [](auto& s) { key(s, T::FrameLimitation, 89); }},
        {"Key_FramerateDetection\t= 0x70", [](auto& s) { key(s, T::FrameRateDetection, 112); }},
        // Lines: endings, order, later lines win.
        {"Resolution = 5\r\nResolution = 7", [](auto& s) { resolution(s, 7); }},
        {"Resolution = 5\rFiltering = 1",
         [](auto& s) {
             // A carriage return, a line feed or both end a line, and a later line for the same
             // key overrides an earlier one. An invalid later ShowFPS leaves the earlier value.
             resolution(s, 5);
             s.setFilteringMark(true);
             s.chooseFiltering(1);
         }},
        {"Resolution = 5\nFiltering = 1",
         [](auto& s) {
             // Box lines read 0, 1 and 2 and ignore values such as 7, -1 and 70000.
             // FramerateManual keeps -5 and 32767 but only marks 32768. An out-of-range
             // OffScreenDrawing such as 5 becomes 0 rather than keeping the value.
             resolution(s, 5);
             s.setFilteringMark(true);
             s.chooseFiltering(1);
         }},
        {"Resolution = 30\r\nResolution = 99999\r\n", [](auto& s) { s.setResolutionMark(true); }},
        {"ShowFPS = 2\r\nShowFPS = 9\r\n",
         [](auto& s) { s.setBoxState(GlideBox::ShowFps, TriState::Grey); }},
        {"", nothing},
        {"\r\n\r\n\r", nothing},
    };
    // Key values skip their first two characters and read hexadecimal after them, so 0x7A, 0x7a
    // and $$42 give 122, 122 and 0x42, and a trailing semicolon is ignored. Missing digits, or a
    // code FindToggleKey's table lacks, give FindToggleKey(0).
    for (const auto& c : cases) {
        GlideSettings actual = startModel();
        actual.readText(c.text);
        GlideSettings expected = startModel();
        c.effect(expected);
        // Both models start from startModel, so equality shows the line had the listed effect and
        // nothing else.
        EXPECT_EQ(actual, expected) << '"' << c.text << '"';
    }
}

// Whatever a file holds, every value stays one the dialog can show.
void expectShowable(const GlideSettings& s)
{
    // Every choice is an index into its list, from kNoSelection up to one below the list's size.
    EXPECT_GE(s.resolution(), kNoSelection);
    EXPECT_LT(s.resolution(), static_cast<int>(kGlideResolutions.size()));
    EXPECT_GE(s.filtering(), kNoSelection);
    EXPECT_LT(s.filtering(), static_cast<int>(kGlideFilteringModes.size()));
    EXPECT_GE(s.offScreenDrawing(), kNoSelection);
    EXPECT_LT(s.offScreenDrawing(), static_cast<int>(kGlideOffScreenModes.size()));
    for (std::size_t b = 0; b < kGlideBoxCount; ++b)
        EXPECT_LE(static_cast<int>(s.box(static_cast<GlideBox>(b))), 2);
    for (std::size_t t = 0; t < kGlideToggleCount; ++t) {
        // toggleKey gives the key's position in the table, unlike toggleKeyCode, and must stay
        // below kToggleKeyCount.
        EXPECT_GE(s.toggleKey(static_cast<GlideToggle>(t)), 0);
        EXPECT_LT(s.toggleKey(static_cast<GlideToggle>(t)), static_cast<int>(kToggleKeyCount));
    }
}

TEST(GlideFileReading, BadInputNeitherCrashesNorLeavesAnUnshowableValue)
{
    using namespace std::string_literals;
    constexpr std::size_t k50MB = 50u * 1024 * 1024;
    // The large rows hold 52,428,800 bytes of one character, and the repeated rows run to half a
    // million or a million lines, where the last line still wins. Rows with a null effect are
    // random bytes whose result is not predicted.
    const GlideReadCase cases[] = {
        {binaryJunk(1u << 20, 20261212), nullptr},
        {binaryJunk(4096, 20261212) + "\r\nResolution = 3\r\n" + binaryJunk(4096, 20261212),
         nullptr},
        {"Resol\0ution = 5\r\nResolution\0 = 5"s, nothing},
        {"Resolution = 5\0 9\r\nKey_ShowFPS = 0x\0"s + "7A"s,
         [](auto& s) {
             // A NUL ends a number but stays part of a key. So 5 is read here, and the key line
             // finds no digits after 0x.
             resolution(s, 5);
             key(s, GlideToggle::ShowFps, 0);
         }},
        {"\0\0\0=\0\0\0"s, nothing},
        {std::string(k50MB, 'x'), nothing},
        {std::string(k50MB, '='), nothing},
        {"Resolution = " + std::string(k50MB, '9'), [](auto& s) { s.setResolutionMark(true); }},
        {"Resolution = 2" + std::string(k50MB, ' ') + "x", [](auto& s) { resolution(s, 2); }},
        {std::string(k50MB, 'a') + " = 5", nothing},
        {"Resolution" + std::string(k50MB, '\t') + "= 6", [](auto& s) { resolution(s, 6); }},
        {"Key_Filtering = 0x7A" + std::string(k50MB, 'F'),
         [](auto& s) { key(s, GlideToggle::Filtering, 122); }},
        {repeated("Resolution = 5\r\nResolution = 8\r\n", 500000),
         [](auto& s) { resolution(s, 8); }},
        {repeated("\r", 1000000), nothing},
        {repeated("Key_ShowFPS = 0x7B\n", 1000000),
         [](auto& s) { key(s, GlideToggle::ShowFps, 123); }},
        {"resolution = 99999999999", [](auto& s) { s.setResolutionMark(true); }},
        {"key_filtering = 0x", [](auto& s) { key(s, GlideToggle::Filtering, 0); }},
    };
    // Long digit runs overflow and only set the mark, long blank or tab runs around a value are
    // passed over, and a long hex tail after 0x7A still gives 122.
    for (const auto& c : cases) {
        GlideSettings actual = startModel();
        actual.readText(c.text);
        expectShowable(actual);
        if (c.effect) {
            GlideSettings expected = startModel();
            c.effect(expected);
            // Only the first 40 characters go into the message, because some inputs are tens of
            // megabytes.
            EXPECT_EQ(actual, expected) << '"' << c.text.substr(0, 40) << '"';
        }
    }
}

}  // namespace
}  // namespace kolv
