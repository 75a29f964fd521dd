// The program's own options, read before anything else.
#include "app/command_line.h"

#include <gtest/gtest.h>

namespace kolv {
namespace {

// Each row is an argument list, the action it must give and the exact problem text, which is empty
// when the line is accepted. The rows show that --help wins over --version in either order. They
// also show that only whole options count, so --help=all is unknown, and that one bad argument
// makes the line Misuse even next to --help.
TEST(CommandLine, ReadsTheOptions)
{
    using A = CommandLineAction;
    const struct {
        std::vector<std::string> arguments;
        A action;
        std::string problem;
    } cases[] = {
        {{}, A::Run, ""},
        {{"--help"}, A::Help, ""},
        {{"-h"}, A::Help, ""},
        {{"--version"}, A::Version, ""},
        {{"--version", "--help"}, A::Help, ""},
        {{"--help", "--version"}, A::Help, ""},
        {{"--bogus"}, A::Misuse, "unknown option '--bogus'"},
        {{"-v"}, A::Misuse, "unknown option '-v'"},
        {{"--help=all"}, A::Misuse, "unknown option '--help=all'"},
        // A wrong argument anywhere makes the whole line wrong, help or not.
        {{"--help", "--bogus"}, A::Misuse, "unknown option '--bogus'"},
        {{"/home/me/emu"}, A::Misuse, "unexpected argument '/home/me/emu'"},
        {{"-"}, A::Misuse, "unexpected argument '-'"},
        {{""}, A::Misuse, "unexpected argument ''"},
        // Qt's own options are let through, with their values, for QApplication to take.
        {{"-platform", "xcb"}, A::Run, ""},
        {{"-style", "Fusion"}, A::Run, ""},
        {{"-style=Fusion", "-reverse"}, A::Run, ""},
        {{"--style", "Fusion", "--reverse"}, A::Run, ""},
        {{"-stylesheet", "/home/me/a.qss", "-display", ":1"}, A::Run, ""},
        {{"-qwindowtitle", "--help"}, A::Run, ""},  // a value, even one that looks like ours
        {{"-platform", "xcb", "--help"}, A::Help, ""},
        {{"-platform", "xcb", "--bogus"}, A::Misuse, "unknown option '--bogus'"},
        {{"-style"}, A::Misuse, "option '-style' needs a value"},
        {{"-qmljsdebugger=port:1234"}, A::Run, ""},
        {{"-qmljsdebugger", "1234"}, A::Misuse, "unknown option '-qmljsdebugger'"},
        {{"-platform=xcb"}, A::Misuse, "unknown option '-platform=xcb'"},
        {{"-styles", "x"}, A::Misuse, "unknown option '-styles'"},
    };
    // Each row gets its own parse. On failure the first argument labels the row, or "(none)" for
    // an empty list. Rows that share a first argument, such as the three that begin with
    // -platform, print the same label.
    for (const auto& c : cases) {
        const CommandLine line = parseCommandLine(c.arguments);
        const std::string shown = c.arguments.empty() ? "(none)" : c.arguments.front();
        EXPECT_EQ(line.action, c.action) << shown;
        EXPECT_EQ(line.problem, c.problem) << shown;
    }
}

// Where the windows go decides the platform plug-in: -platform and -display are kept.
TEST(CommandLine, KeepsThePlatformAndTheDisplayAsked)
{
    // The expected platform and display are empty when the line does not give them. The rows show
    // that one dash and two dashes are both kept. A word taken as another option's value, like
    // -platform after -qwindowtitle, sets nothing.
    const struct {
        std::vector<std::string> arguments;
        std::string platform;
        std::string display;
    } cases[] = {
        {{}, "", ""},
        {{"-platform", "wayland"}, "wayland", ""},
        {{"--platform", "offscreen", "-display", ":3"}, "offscreen", ":3"},
        {{"-qwindowtitle", "-platform"}, "", ""},  // a value, not the option
        {{"-style", "Fusion", "--display", "host:1"}, "", "host:1"},
    };
    for (const auto& c : cases) {
        const CommandLine line = parseCommandLine(c.arguments);
        EXPECT_EQ(line.platform, c.platform);
        EXPECT_EQ(line.displayName, c.display);
    }
}

// Each option must start its own line after a newline and two spaces, so a mention inside a
// sentence does not count. The space after -display keeps a longer name beginning with -display
// from matching.
TEST(CommandLine, HelpListsQtsOptions)
{
    const std::string help = helpText();
    for (const char* option : {"-platform name", "-style style", "-stylesheet file", "-display ",
                               "-reverse", "-platformtheme", "-qwindowgeometry", "-session"})
        EXPECT_NE(help.find(std::string("\n  ") + option), std::string::npos) << option;
    EXPECT_NE(usageText().find("[Qt options]"), std::string::npos);
}

}  // namespace
}  // namespace kolv
