// The program's own options, read before anything else.
#include "app/command_line.h"

#include <gtest/gtest.h>

namespace kolv {
namespace {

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
        // Toolkit options are not the program's: the toolkit gets no arguments.
        {{"-platform", "offscreen"}, A::Misuse, "unknown option '-platform'"},
    };
    for (const auto& c : cases) {
        const CommandLine line = parseCommandLine(c.arguments);
        const std::string shown = c.arguments.empty() ? "(none)" : c.arguments.front();
        EXPECT_EQ(line.action, c.action) << shown;
        EXPECT_EQ(line.problem, c.problem) << shown;
    }
}

}  // namespace
}  // namespace kolv
