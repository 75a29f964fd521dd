/*
 * Checks prepareRun, which combines parsed arguments, facts about the emulator executable and a
 * file reader into a StandinRun. The run says whether the game starts and holds its errors, the
 * files read and the window size. reportText turns that run into the printed report. Most tests
 * read files through an in-memory reader, while readConfigFile is checked on a real temporary
 * folder.
 */
#include "standin_report.h"
#include "standin_run.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace kolv::standin {
namespace {

// Files the fake reader knows; any other path cannot be read.
FileReader readerOf(std::map<std::string, std::string> files)
{
    // The map is moved into the lambda, so the reader owns its files and stays usable after
    // readerOf returns.
    return [files = std::move(files)](const std::string& path) -> std::optional<std::string> {
        const auto found = files.find(path);
        if (found == files.end())
            return std::nullopt;
        return found->second;
    };
}

// Facts about the executable: its path, its size in bytes and its version; only the version
// changes between tests.
ExecutableFacts executable(std::string version)
{
    return {"/emu/Kolv.exe", 651264, std::move(version)};
}

// Splits on '\n' and returns only finished lines; text after the last break fails the check below.
// For example "a\nb\n" gives {"a","b"} with start at 4, the text's size.
std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end = text.find('\n'); end != std::string::npos;
         start = end + 1, end = text.find('\n', start))
        lines.push_back(text.substr(start, end - start));
    EXPECT_EQ(start, text.size()) << "the report ends with a line break";
    return lines;
}

// Counts the report lines that contain word anywhere.
std::size_t linesHolding(const std::string& text, std::string_view word)
{
    const auto lines = linesOf(text);
    return static_cast<std::size_t>(
        std::count_if(lines.begin(), lines.end(),
                      [&](const std::string& l) { return l.find(word) != std::string::npos; }));
}

TEST(StandinRun, CatalogueSizeOfEachVersion)
{
    // Each version lists its own number of games; 1.01 lists one fewer than 1.0, and an unknown or
    // empty version lists none.
    const std::vector<std::pair<std::string, int>> cases = {
        {"0.5", 26}, {"0.9", 26}, {"1.0", 70}, {"1.01", 69}, {"1.02", 71}, {"2.0", 0}, {"", 0}};
    for (const auto& [version, size] : cases)
        EXPECT_EQ(catalogueSize(version), size) << version;
}

TEST(StandinRun, RunsOnlyTheGamesItsVersionLists)
{
    struct Case {
        const char* version;
        std::vector<std::string> arguments;
        bool starts;
        std::string error;  // text of the only error; "" for none
    };
    // Numbering starts at 1, so game 0 is unlisted. Text that is not a number, a missing game and
    // an unknown option are each an error of their own, and none of them starts the game.
    const std::vector<Case> cases = {
        {"1.02", {"71"}, true, ""},
        {"1.02", {"72"}, false, "game 72 is not listed by version 1.02 (games 1 to 71)"},
        {"1.01", {"70"}, false, "game 70 is not listed by version 1.01 (games 1 to 69)"},
        {"1.0", {"70"}, true, ""},
        {"0.9", {"1"}, true, ""},
        {"0.9", {"27"}, false, "game 27 is not listed by version 0.9"},
        {"0.5", {"26"}, true, ""},
        {"1.02", {"0"}, false, "game 0 is not listed"},
        {"1.02", {"Kikaioh"}, false, "'Kikaioh' is not a game number"},
        {"1.02", {}, false, "no game number given"},
        {"1.02", {"12", "--windowed"}, false, "unknown option '--windowed'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.version) + " " + (c.arguments.empty() ? "" : c.arguments[0]));
        const StandinRun run =
            prepareRun(parseArguments(c.arguments), executable(c.version), readerOf({}));
        EXPECT_EQ(run.starts, c.starts);
        if (c.error.empty()) {
            EXPECT_TRUE(run.errors.empty());
        } else {
            ASSERT_EQ(run.errors.size(), 1u);
            EXPECT_NE(run.errors[0].find(c.error), std::string::npos) << run.errors[0];
        }
    }
}

TEST(StandinRun, ReadsBothFilesAndSizesTheWindow)
{
    // Both files are read, and the window size is taken from the renderer file's XSize and YSize.
    const auto run =
        prepareRun(parseArguments({"12", "--use-config-file=/emu/kolv.cfg",
                                   "--use-renderer-cfg-file=/emu/renderer.cfg"}),
                   executable("0.9"),
                   readerOf({{"/emu/kolv.cfg", "--use-sound=yes\r\n"},
                             {"/emu/renderer.cfg", "XSize = 800\r\nYSize = 600\r\n"}}));
    EXPECT_TRUE(run.starts);
    EXPECT_TRUE(run.errors.empty());
    ASSERT_TRUE(run.core && run.renderer);
    EXPECT_TRUE(run.core->readable);
    EXPECT_EQ(run.core->settings.size(), 1u);
    EXPECT_EQ(run.renderer->settings.size(), 2u);
    EXPECT_EQ(run.window, (WindowSize{800, 600}));
}

TEST(StandinRun, UnreadableFileIsAnErrorButTheGameStillRuns)
{
    // An unreadable core file is one error with exact wording. The run still keeps the core entry
    // marked unreadable, still starts, and still sizes the window from the renderer file.
    const auto run = prepareRun(
        parseArguments({"12", "--use-config-file=/emu/missing.cfg",
                        "--use-renderer-cfg-file=/emu/renderer.cfg"}),
        executable("0.9"), readerOf({{"/emu/renderer.cfg", "XSize = 1024\r\nYSize = 768\r\n"}}));
    EXPECT_TRUE(run.starts);
    ASSERT_EQ(run.errors.size(), 1u);
    EXPECT_EQ(run.errors[0], "cannot read the core file '/emu/missing.cfg'");
    ASSERT_TRUE(run.core);
    EXPECT_FALSE(run.core->readable);
    EXPECT_EQ(run.window, (WindowSize{1024, 768}));
}

TEST(StandinReport, GoodStartHoldsTheFactsAndNoError)
{
    const auto run = prepareRun(
        parseArguments({"12", "--use-config-file=/emu/kolv.cfg"}), executable("1.02"),
        readerOf({{"/emu/kolv.cfg", "--USE-SOUND=yes\r\n--roms-directory=/emu/roms\r\n"}}));
    const std::string report = reportText(run);
    // Report order: banner, version with size and path, game with its range, then the core file
    // with its settings in file order as lowercase "key = value". A missing renderer option reads
    // "none" and the window falls back to its default.
    const std::vector<std::string> expected = {
        "KoLv 1.02 (c) 1997-2004 The Kolv Team",
        "Version: 1.02 (651264 bytes in /emu/Kolv.exe)",
        "Game: 12 (games 1 to 71)",
        "Core file: /emu/kolv.cfg",
        "  use-sound = yes",
        "  roms-directory = /emu/roms",
        "Renderer file: none",
        "Window: 640x480",
        "Running game 12.",
    };
    EXPECT_EQ(linesOf(report), expected);
}

TEST(StandinReport, EachErrorHasALineOfItsOwn)
{
    // Three independent faults (an unknown option, an unlisted game and an unreadable renderer
    // file) give three "ERROR:" lines. The file is still listed as "(not read)", and the report
    // ends with "Stopped.".
    const auto run =
        prepareRun(parseArguments({"99", "--fast", "--use-renderer-cfg-file=/emu/none.cfg"}),
                   executable("1.01"), readerOf({}));
    const std::string report = reportText(run);
    EXPECT_EQ(linesHolding(report, "ERROR"), 3u);
    EXPECT_NE(report.find("\nERROR: unknown option '--fast'\n"), std::string::npos);
    EXPECT_NE(report.find("\nERROR: game 99 is not listed by version 1.01 (games 1 to 69)\n"),
              std::string::npos);
    EXPECT_NE(report.find("\nERROR: cannot read the renderer file '/emu/none.cfg'\n"),
              std::string::npos);
    EXPECT_NE(report.find("Renderer file: /emu/none.cfg (not read)\n"), std::string::npos);
    EXPECT_EQ(linesOf(report).back(), "Stopped.");
}

TEST(StandinRun, ReadConfigFileTellsUnreadableFromEmpty)
{
    // An existing empty file reads as "", while an absent path or a folder gives nullopt, so
    // callers can tell an empty file from an unreadable one.
    const test::TempFolder folder;
    folder.write("kolv.cfg", "--use-sound=no\r\n");
    folder.write("empty.cfg", "");
    folder.makeFolder("cfg");
    EXPECT_EQ(readConfigFile(folder / "kolv.cfg"), "--use-sound=no\r\n");
    EXPECT_EQ(readConfigFile(folder / "empty.cfg"), "");
    EXPECT_EQ(readConfigFile(folder / "absent.cfg"), std::nullopt);
    EXPECT_EQ(readConfigFile(folder / "cfg"), std::nullopt);
}

}  // namespace
}  // namespace kolv::standin
