#include "standin_arguments.h"

#include <gtest/gtest.h>

namespace kolv::standin {
namespace {

// One row of the table: the arguments given, and the fields parseArguments is expected to fill,
// where an empty optional means the field stays unset.
struct ArgumentsCase {
    const char* name;
    std::vector<std::string> arguments;
    std::optional<std::string> game;
    std::optional<std::string> core;
    std::optional<std::string> renderer;
    std::string problem;  // a text the single problem holds; "" for none
};

TEST(StandinArguments, ReadsTheFrontEndsCommandLinesAndRefusesOthers)
{
    // Quotes are stripped only when they enclose a name, so a lone quote stays as the name. A
    // repeated option keeps the later value. Option names are matched in their exact case. Any
    // argument starting with a dash is an option, so "-3" is no game. An empty file name is a
    // problem, yet the game text is still read.
    const std::vector<ArgumentsCase> cases = {
        {"game alone", {"12"}, "12", {}, {}, ""},
        {"both files",
         {"12", "--use-config-file=/e/kolv.cfg", "--use-renderer-cfg-file=/e/renderer.cfg"},
         "12",
         "/e/kolv.cfg",
         "/e/renderer.cfg",
         ""},
        {"options first",
         {"--use-renderer-cfg-file=/e/glide_renderer.cfg", "--use-config-file=/e/kolv.cfg", "3"},
         "3",
         "/e/kolv.cfg",
         "/e/glide_renderer.cfg",
         ""},
        {"quoted paths",
         {"12", "--use-config-file=\"/e f/cfg/12 Kikaioh (JP)_kolv.cfg\"",
          "--use-renderer-cfg-file=\"/e f/renderer.cfg\""},
         "12",
         "/e f/cfg/12 Kikaioh (JP)_kolv.cfg",
         "/e f/renderer.cfg",
         ""},
        {"blanks without quotes",
         {"12", "--use-config-file=/e f/kolv.cfg"},
         "12",
         "/e f/kolv.cfg",
         {},
         ""},
        {"a lone quote stays", {"1", "--use-config-file=\""}, "1", "\"", {}, ""},
        {"later option wins",
         {"1", "--use-config-file=/a.cfg", "--use-config-file=/b.cfg"},
         "1",
         "/b.cfg",
         {},
         ""},
        {"nothing at all", {}, {}, {}, {}, ""},
        {"empty file name", {"1", "--use-config-file="}, "1", {}, {}, "names no file"},
        {"empty quoted name", {"1", "--use-renderer-cfg-file=\"\""}, "1", {}, {}, "names no file"},
        {"unknown option", {"1", "--fullscreen"}, "1", {}, {}, "unknown option '--fullscreen'"},
        {"option without equals",
         {"1", "--use-config-file"},
         "1",
         {},
         {},
         "unknown option '--use-config-file'"},
        {"option in capitals",
         {"1", "--USE-CONFIG-FILE=/e/kolv.cfg"},
         "1",
         {},
         {},
         "unknown option"},
        {"negative number is an option", {"-3"}, {}, {}, {}, "unknown option '-3'"},
        {"second game", {"1", "2"}, "1", {}, {}, "unexpected argument '2'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const StandinArguments parsed = parseArguments(c.arguments);
        EXPECT_EQ(parsed.gameText, c.game);
        EXPECT_EQ(parsed.coreFile, c.core);
        EXPECT_EQ(parsed.rendererFile, c.renderer);
        // At most one problem is expected per row, and only part of its text is matched, so the
        // quoting around an unknown option need not be spelled out in every row.
        if (c.problem.empty()) {
            EXPECT_TRUE(parsed.problems.empty());
        } else {
            // ASSERT ends the row here, so front() is never read from an empty list.
            ASSERT_EQ(parsed.problems.size(), 1u);
            EXPECT_NE(parsed.problems.front().find(c.problem), std::string::npos)
                << parsed.problems.front();
        }
    }
}

// Only decimal digits are accepted, and leading zeros are dropped ("007" gives 7). A sign, a
// blank, a point or a value beyond int's range gives no number rather than a wrapped one.
TEST(StandinArguments, GameNumberIsDigitsOnly)
{
    const std::vector<std::pair<std::string, std::optional<int>>> cases = {
        {"12", 12},
        {"0", 0},
        {"007", 7},
        {"71", 71},
        {"", std::nullopt},
        {"12a", std::nullopt},
        {"+3", std::nullopt},
        {" 12", std::nullopt},
        {"1.5", std::nullopt},
        {"99999999999", std::nullopt},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(parseGameNumber(text), expected) << "'" << text << "'";
}

// A record is the argument count in decimal and a NUL, then each argument followed by a NUL. For
// example {"/e/Kolv.exe"} gives "1\0/e/Kolv.exe\0". The s suffix keeps the embedded NULs inside
// the expected strings.
TEST(StandinArguments, RecordKeepsEveryArgumentWhole)
{
    using namespace std::string_literals;
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{}, "0\0"s},
        {{"/e/Kolv.exe"}, "1\0/e/Kolv.exe\0"s},
        {{"/e/Kolv.exe", "12", "--use-config-file=/e/a b/kolv.cfg"},
         "3\0/e/Kolv.exe\0"
         "12\0--use-config-file=/e/a b/kolv.cfg\0"s},
        // An empty argument and one holding a line break are not merged with their neighbours.
        {{"", "a\nb", "\"$(x)\""}, "3\0\0a\nb\0\"$(x)\"\0"s},
    };
    for (const auto& [arguments, record] : cases)
        EXPECT_EQ(argumentsRecord(arguments), record) << arguments.size();
    // Two records in a row differ from one record of the same arguments.
    EXPECT_NE(argumentsRecord({"a"}) + argumentsRecord({"b"}), argumentsRecord({"a", "b"}));
}

}  // namespace
}  // namespace kolv::standin
