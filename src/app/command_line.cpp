/*
 * Turns the program's arguments into one action, or into a misuse carrying a message, and builds
 * the usage, help and version texts. parseCommandLine walks the arguments once.
 * toolkitOptionLength recognises the toolkit's own options and tells how many arguments each one
 * takes up. noteDisplayOption copies the -platform and -display values into the result. Every
 * other argument must appear in kOptions. The toolkit table also drives toolkitOptionsHelp, so one
 * entry both lets an option through and lists it in the help.
 */
#include "app/command_line.h"

#include <algorithm>
#include <string_view>
#include <utility>

#ifndef KOLVFE_VERSION
#error "KOLVFE_VERSION is set by the build"
#endif

namespace kolv {
namespace {

// Matching is exact: "--help=x" is not in the table and becomes a misuse.
struct Option {
    const char* name;
    CommandLineAction action;
};

constexpr Option kOptions[] = {
    {"--help", CommandLineAction::Help},
    {"-h", CommandLineAction::Help},
    {"--version", CommandLineAction::Version},
};

// The options that the toolkit takes from every program's command line (QApplication removes
// them before the program would see them). Each is written with one dash; the toolkit takes
// two as well.
enum class ValueForm {
    None,          // a switch
    Next,          // the next argument
    NextOrEquals,  // the next argument, or after '=' in the same one
    EqualsOnly,    // only after '='
};

// Only name and form are used by the parser; value and help feed the help text alone.
struct ToolkitOption {
    std::string_view name;
    ValueForm form;
    std::string_view value;
    std::string_view help;
};

constexpr ToolkitOption kToolkitOptions[] = {
    {"-platform", ValueForm::Next, "name[:options]", "the platform plug-in (xcb, wayland...)"},
    {"-platformpluginpath", ValueForm::Next, "path", "where platform plug-ins are looked for"},
    {"-platformtheme", ValueForm::Next, "theme", "the platform theme"},
    {"-plugin", ValueForm::Next, "plugin", "one more plug-in to load"},
    {"-display", ValueForm::Next, "host:screen", "the X display (instead of $DISPLAY)"},
    {"-geometry", ValueForm::Next, "geometry", "the main window's geometry on X11"},
    {"-qwindowgeometry", ValueForm::Next, "geometry", "the main window's geometry"},
    {"-qwindowicon", ValueForm::Next, "icon", "the default window icon"},
    {"-qwindowtitle", ValueForm::Next, "title", "the main window's title"},
    {"-session", ValueForm::Next, "session", "the session to restore"},
    {"-style", ValueForm::NextOrEquals, "style", "the widget style (Fusion, Windows...)"},
    {"-stylesheet", ValueForm::NextOrEquals, "file", "a style sheet file"},
    {"-qmljsdebugger", ValueForm::EqualsOnly, "port", "the QML debugger's port"},
    {"-reverse", ValueForm::None, "", "lay the windows out from right to left"},
    {"-widgetcount", ValueForm::None, "", "count the widgets left at the end"},
};

// Only action and problem are set; every other field keeps CommandLine's default.
CommandLine misuse(std::string problem)
{
    CommandLine line;
    line.action = CommandLineAction::Misuse;
    line.problem = std::move(problem);
    return line;
}

CommandLine misuseOf(const std::string& argument)
{
    // A lone "-" is not treated as an option, since the size must exceed 1. For example, "-x"
    // gives "unknown option '-x'" and "foo" gives "unexpected argument 'foo'".
    const bool option = argument.size() > 1 && argument.front() == '-';
    return misuse((option ? "unknown option '" : "unexpected argument '") + argument + "'");
}

// How many arguments a toolkit option at arguments[at] takes (itself and its value); 0 when it
// is none, -1 when its value is missing.
int toolkitOptionLength(const std::vector<std::string>& arguments, std::size_t at)
{
    std::string_view argument = arguments[at];
    // Strips one dash so that "--style=Fusion" is compared as "-style=Fusion", which the equals
    // check below accepts with a length of 1.
    if (argument.starts_with("--"))
        argument.remove_prefix(1);
    for (const ToolkitOption& option : kToolkitOptions) {
        const bool equalsForm =
            option.form == ValueForm::NextOrEquals || option.form == ValueForm::EqualsOnly;
        // Comparing the name and then looking for '=' keeps "-stylesheet=x" from matching
        // "-style", since what follows "-style" there is "sheet=x".
        if (equalsForm && argument.starts_with(option.name)
            && argument.substr(option.name.size()).starts_with('='))
            return 1;
        // An EqualsOnly option never takes the next argument. A bare "-qmljsdebugger" matches
        // nothing, returns 0 and is reported as an unknown option.
        if (argument != option.name || option.form == ValueForm::EqualsOnly)
            continue;
        if (option.form == ValueForm::None)
            return 1;
        // For example, "-platform" as the last argument has nothing to take, so it gives -1 and
        // the parser reports that it needs a value.
        return at + 1 < arguments.size() ? 2 : -1;
    }
    // Returns 0 for anything outside the table, including near misses such as "-platforms".
    return 0;
}

// The options that decide where the windows go, kept for the choice of platform.
void noteDisplayOption(const std::vector<std::string>& arguments, std::size_t at, CommandLine& line)
{
    // Called only after toolkitOptionLength returned a positive length. A "-platform" or
    // "-display" argument therefore had a length of 2, and arguments[at + 1] exists.
    std::string_view argument = arguments[at];
    if (argument.starts_with("--"))
        argument.remove_prefix(1);
    if (argument == "-platform")
        line.platform = arguments[at + 1];
    else if (argument == "-display")
        line.displayName = arguments[at + 1];
}

std::string toolkitOptionsHelp()
{
    std::string text = "Options of the Qt toolkit, passed on to it:\n";
    for (const ToolkitOption& option : kToolkitOptions) {
        std::string left = "  " + std::string(option.name);
        switch (option.form) {
        case ValueForm::None:
            break;
        case ValueForm::Next:
        case ValueForm::NextOrEquals:
            left += " " + std::string(option.value);
            break;
        case ValueForm::EqualsOnly:
            left += "=" + std::string(option.value);
            break;
        }
        // Pads the left column to 36 characters, or to two spaces past a longer entry. For
        // example, "  -platformpluginpath path" is 26 characters and is padded to 36.
        left.resize(std::max<std::size_t>(left.size() + 2, 36), ' ');
        text += left + std::string(option.help) + "\n";
    }
    return text + "  (-style=style and -stylesheet=file work too; two dashes work as one)\n";
}

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string>& arguments)
{
    // Every argument is checked first: one wrong argument makes the whole line a misuse,
    // whatever else it asks for. Of the rest, help wins over the version. The toolkit's
    // options are left to it.
    CommandLine result;
    for (std::size_t at = 0; at < arguments.size(); ++at) {
        const std::string& argument = arguments[at];
        // Toolkit options are tested before kOptions. Their values are then skipped, so "-display
        // --help" hands "--help" to the toolkit as the display and never reads it as Help.
        const int toolkit = toolkitOptionLength(arguments, at);
        if (toolkit < 0)
            return misuse("option '" + argument + "' needs a value");
        if (toolkit > 0) {
            noteDisplayOption(arguments, at, result);
            // Adds length minus one here; the loop header adds the last step, landing past the
            // option's value.
            at += static_cast<std::size_t>(toolkit - 1);
            continue;
        }
        const auto known = std::find_if(std::begin(kOptions), std::end(kOptions),
                                        [&](const Option& o) { return argument == o.name; });
        if (known == std::end(kOptions))
            return misuseOf(argument);
        // Once Help is set it stays. Both "--help --version" and "--version --help" give Help, and
        // repeating an option changes nothing.
        if (result.action != CommandLineAction::Help)
            result.action = known->action;
    }
    // With no arguments, or only toolkit options, the result keeps CommandLine's default action.
    return result;
}

std::string usageText()
{
    return "usage: kolvfe [--help | --version] [Qt options]\n";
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
           + toolkitOptionsHelp()
           + "\n"
             "The emulator folder is \"AppPath\" in the [Settings] group of\n"
             "$XDG_CONFIG_HOME/KolvFE/KolvFE.ini (~/.config/KolvFE/KolvFE.ini). Without it,\n"
             "KolvFE uses its own folder when that holds Kolv.exe, and otherwise asks for the\n"
             "folder when it starts. File > Emulator Folder... changes it later.\n";
}

std::string versionText()
{
    // The same text as programVersion, with the program's name in front and a newline at the end.
    return "kolvfe " + programVersion() + "\n";
}

std::string programVersion()
{
    // The macro is set by the build; the #error at the top stops any build that does not set it.
    return KOLVFE_VERSION;
}

}  // namespace kolv
