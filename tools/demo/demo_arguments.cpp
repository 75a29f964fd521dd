/*
 * Reads kolv-demo's arguments from left to right with one cursor, so an option written as two
 * arguments uses up the next one too. The first problem ends the loop and is returned without any
 * arguments; otherwise the filled DemoArguments comes back, with its defaults where nothing was
 * given.
 */
#include "demo_arguments.h"

#include "demo_plan.h"

#include <string_view>

namespace kolv::demo {
namespace {

// Holds the arguments and the index of the next unread one; optionValue moves it on when it takes
// a separate value.
struct Cursor {
    const std::vector<std::string>& arguments;
    std::size_t next = 0;
};

// The value of an option given as "--name=VALUE" or as "--name VALUE"; nothing when the
// argument is not that option. A missing value sets problem.
std::optional<std::string> optionValue(Cursor& cursor, std::string_view argument,
                                       std::string_view name, std::string& problem)
{
    // "--version=1.0" gives "1.0". The '=' test keeps "--versionX" from matching, so that falls
    // through to the unknown-option case.
    if (argument.starts_with(name) && argument.size() > name.size() && argument[name.size()] == '=')
        return std::string(argument.substr(name.size() + 1));
    if (argument != name)
        return std::nullopt;
    if (cursor.next >= cursor.arguments.size()) {
        problem = "option " + std::string(name) + " needs a value";
        // Gives back an empty value rather than nothing, so that the caller takes this option's
        // branch and the loop stops on the problem.
        return std::string();
    }
    return cursor.arguments[cursor.next++];
}

}  // namespace

DemoArgumentsResult parseDemoArguments(const std::vector<std::string>& arguments)
{
    DemoArguments parsed;
    bool haveFolder = false;
    std::string problem;
    Cursor cursor{arguments};
    while (problem.empty() && cursor.next < arguments.size()) {
        const std::string& argument = arguments[cursor.next++];
        if (auto version = optionValue(cursor, argument, "--version", problem)) {
            parsed.version = *version;
            // The version is checked only when a value was found.
            if (problem.empty() && !isDemoVersion(parsed.version))
                problem = "unknown version '" + parsed.version + "'";
        } else if (auto standin = optionValue(cursor, argument, "--standin", problem)) {
            parsed.standin = *standin;
            if (problem.empty() && standin->empty())
                problem = "option --standin needs a path";
        } else if (argument == "--wine") {
            parsed.wine = true;
        } else if (argument.starts_with("-") && argument.size() > 1) {
            problem = "unknown option '" + argument + "'";
        } else if (haveFolder) {
            problem = "more than one folder given";
        } else if (argument.empty()) {
            problem = "the folder name is empty";
        } else {
            parsed.folder = argument;
            haveFolder = true;
        }
    }
    if (problem.empty() && !haveFolder)
        problem = "no folder given";
    if (!problem.empty())
        return {std::nullopt, problem};
    return {parsed, {}};
}

}  // namespace kolv::demo
