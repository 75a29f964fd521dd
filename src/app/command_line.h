#pragma once
// The program's own options: --help and --version. They are read before anything else runs,
// so that they need no display and an unknown option touches nothing (no lock, no settings).
// Qt's standard options (-platform, -style...) are let through for QApplication to take.

#include <string>
#include <vector>

namespace kolv {

enum class CommandLineAction {
    Run,      // no options: the front end
    Help,     // print the help and exit 0
    Version,  // print the version and exit 0
    Misuse,   // print the problem and the usage to standard error and exit 2
};

struct CommandLine {
    CommandLineAction action = CommandLineAction::Run;
    std::string problem;      // what was wrong, with Misuse
    std::string platform;     // the value of Qt's -platform, when given
    std::string displayName;  // the value of Qt's -display, when given
};

// Reads the arguments after the program's name.
CommandLine parseCommandLine(const std::vector<std::string>& arguments);

// "usage: kolvfe [--help | --version] [Qt options]" and a line break.
std::string usageText();
std::string helpText();
// "kolvfe " and the version, and a line break.
std::string versionText();
// The version alone, for the log.
std::string programVersion();

// Exit status of a command line that does not run the front end.
inline constexpr int kMisuseExitCode = 2;

}  // namespace kolv
