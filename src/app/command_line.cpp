#include "app/command_line.h"

#include <algorithm>

#ifndef KOLVFE_VERSION
#error "KOLVFE_VERSION is set by the build"
#endif

namespace kolv {
namespace {

struct Option {
    const char* name;
    CommandLineAction action;
};

constexpr Option kOptions[] = {
    {"--help", CommandLineAction::Help},
    {"-h", CommandLineAction::Help},
    {"--version", CommandLineAction::Version},
};

CommandLine misuse(const std::string& argument)
{
    const bool option = argument.size() > 1 && argument.front() == '-';
    return {CommandLineAction::Misuse,
            (option ? "unknown option '" : "unexpected argument '") + argument + "'"};
}

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string>& arguments)
{
    // Every argument is checked first: one wrong argument makes the whole line a misuse,
    // whatever else it asks for. Of the rest, help wins over the version.
    CommandLine result;
    for (const std::string& argument : arguments) {
        const auto known = std::find_if(std::begin(kOptions), std::end(kOptions),
                                        [&](const Option& o) { return argument == o.name; });
        if (known == std::end(kOptions))
            return misuse(argument);
        if (result.action != CommandLineAction::Help)
            result.action = known->action;
    }
    return result;
}

std::string usageText()
{
    return "usage: kolvfe [--help | --version]\n";
}

std::string helpText()
{
    return usageText()
           + "\n"
             "KolvFE is a front end for the Kolv arcade emulator: it lists the games of the\n"
             "installed emulator version, starts the emulator on the selected game and edits\n"
             "the emulator's settings.\n"
             "\n"
             "  -h, --help     show this help and exit\n"
             "      --version  show the version and exit\n"
             "\n"
             "The emulator folder is \"AppPath\" in the [Settings] group of\n"
             "$XDG_CONFIG_HOME/KolvFE/KolvFE.ini (~/.config/KolvFE/KolvFE.ini). Without it,\n"
             "KolvFE uses its own folder when that holds Kolv.exe, and otherwise asks for the\n"
             "folder when it starts. File > Emulator Folder... changes it later.\n";
}

std::string versionText()
{
    return "kolvfe " + programVersion() + "\n";
}

std::string programVersion()
{
    return KOLVFE_VERSION;
}

}  // namespace kolv
