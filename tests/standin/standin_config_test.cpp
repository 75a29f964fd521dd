/*
 * Checks the reading of the front end's core and renderer files into ordered key and value
 * settings, the lookup of one key, and the window size that windowSizeFrom derives from the
 * settings, falling back to 640x480.
 */
#include "standin_config.h"

#include <gtest/gtest.h>

namespace kolv::standin {
namespace {

// Keeps only the key and value of each setting, so whole lists can be compared with == against a
// table.
std::vector<std::pair<std::string, std::string>> pairs(const std::vector<Setting>& settings)
{
    std::vector<std::pair<std::string, std::string>> result;
    for (const Setting& s : settings)
        result.emplace_back(s.key, s.value);
    return result;
}

// Keys lose a leading "--", are lowercased and trimmed, while values are trimmed but keep their
// case and quotes. A line starting with ';' is skipped, and the last line needs no line break.
TEST(StandinConfig, ReadsCoreLinesWithoutRegardToCase)
{
    const std::string core = ";Created with Quen's KoLv Front End 12/12/2026 10:00\r\n"
                             "--roms-directory=\"/emu/My Roms\"\r\n"
                             "  --USE-SOUND = YES \r\n"
                             "--sound-filter-cutoff=\r\n"
                             "--use-slow-geometry=no";
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"roms-directory", "\"/emu/My Roms\""},
        {"use-sound", "YES"},
        {"sound-filter-cutoff", ""},
        {"use-slow-geometry", "no"},
    };
    EXPECT_EQ(pairs(readSettings(core)), expected);
}

TEST(StandinConfig, ReadsRendererAndGlideLines)
{
    // Lines may end in "\r\n", a lone "\r" or "\n", and tabs around the '=' are trimmed like
    // blanks.
    const std::string renderer = "XSize = 800\r\nysize=600\rFullScreen = 0\n"
                                 "Resolution\t\t= 8\r\nKey_ShowFPS\t\t= 0x91\r\n";
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"xsize", "800"},    {"ysize", "600"},        {"fullscreen", "0"},
        {"resolution", "8"}, {"key_showfps", "0x91"},
    };
    EXPECT_EQ(pairs(readSettings(renderer)), expected);
}

TEST(StandinConfig, SkipsLinesThatHoldNoSetting)
{
    // Lines that are skipped: comments, blank lines, lines without '=', an empty key, a key that
    // is only "--", and a section header. Only the first '=' splits, so "a = b = c" gives value "b
    // = c".
    const std::string text = "; XSize = 1\r\n\r\nno equals sign\r\n= 5\r\n--=5\r\n[General]\r\n"
                             "a = b = c\r\n";
    const std::vector<std::pair<std::string, std::string>> expected = {{"a", "b = c"}};
    EXPECT_EQ(pairs(readSettings(text)), expected);
}

TEST(StandinConfig, LaterLineWinsAndKeepsFirstPlace)
{
    // A repeated key keeps the place of its first line and takes the later value; here xsize stays
    // first with 1024.
    const auto settings = readSettings("XSize = 800\r\nYSize = 600\r\nxsize = 1024\r\n");
    const std::vector<std::pair<std::string, std::string>> expected = {{"xsize", "1024"},
                                                                       {"ysize", "600"}};
    EXPECT_EQ(pairs(settings), expected);
    ASSERT_NE(findSetting(settings, "ysize"), nullptr);
    EXPECT_EQ(*findSetting(settings, "ysize"), "600");
    // findSetting compares keys exactly, and stored keys are lowercase, so a mixed-case name finds
    // nothing.
    EXPECT_EQ(findSetting(settings, "YSize"), nullptr);
}

TEST(StandinConfig, WindowSizeComesFromTheRendererFile)
{
    struct Case {
        const char* text;
        WindowSize size;
    };
    // Each axis falls back on its own to 640 or 480 when its value is missing, not a number, zero,
    // negative or too large. Fractions are rounded to the nearest, so 767.5 gives 768. Resolution
    // picks a size by index, and unknown indices such as 24 or -1 keep the default. An explicit
    // XSize overrides only the width that Resolution gave.
    const std::vector<Case> cases = {
        {"", {640, 480}},
        {"XSize = 800\r\nYSize = 600\r\n", {800, 600}},
        {"XSize = 1024\r\n", {1024, 480}},
        {"YSize = 200\r\n", {640, 200}},
        {"XSize = 1024.4\r\nYSize = 767.5\r\n", {1024, 768}},
        {"XSize = abc\r\nYSize = 0\r\n", {640, 480}},
        {"XSize = 99999\r\nYSize = -600\r\n", {640, 480}},
        {"Resolution\t\t= 8\r\n", {800, 600}},
        {"Resolution\t\t= 10\r\n", {856, 480}},
        {"Resolution\t\t= 23\r\n", {2048, 2048}},
        {"Resolution\t\t= 24\r\n", {640, 480}},
        {"Resolution\t\t= -1\r\n", {640, 480}},
        {"Resolution\t\t= 12\r\nXSize = 700\r\n", {700, 768}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(windowSizeFrom(readSettings(c.text)), c.size);
    }
}

}  // namespace
}  // namespace kolv::standin
