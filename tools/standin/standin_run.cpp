/*
 * Turns parsed arguments and the executable's facts into a StandinRun. The version picks the
 * catalogue size, the game text is parsed and checked against it, and the core and renderer files
 * are read through the given FileReader. Argument problems and the game problem decide run.starts,
 * and only after that are file errors appended, so an unreadable file is reported without stopping
 * the run. The renderer's settings, when a renderer file was named, set the window size.
 */
#include "standin_run.h"

#include "emulator/emulator_facts.h"

#include <algorithm>
#include <array>
#include <utility>

namespace kolv::standin {
namespace {

struct CatalogueSize {
    std::string_view version;
    int games;
};

// catalogueSize returns 0 for a version missing here, so every game number then fails the range
// check.
constexpr std::array<CatalogueSize, 5> kCatalogueSizes = {{
    {versions::V05, 26},
    {versions::V09, 26},
    {versions::V10, 70},
    {versions::V101, 69},
    {versions::V102, 71},
}};

std::optional<ConfigRead> readNamedFile(const std::optional<std::string>& path,
                                        std::string_view what, const FileReader& read,
                                        std::vector<std::string>& errors)
{
    if (!path)
        return std::nullopt;
    // The path is kept even when reading fails, so the report can still show it as not read.
    ConfigRead result{*path, false, {}};
    if (const auto text = read(*path)) {
        result.readable = true;
        result.settings = readSettings(*text);
    } else {
        errors.push_back("cannot read the " + std::string(what) + " '" + *path + "'");
    }
    return result;
}

// Why the game cannot be run, or "" when it can.
std::string gameProblem(const StandinArguments& arguments, const StandinRun& run)
{
    // Checked in order: no text, text that is not a number, then a number outside 1 to
    // catalogueSize. For example, game 30 with 26 games gives "game 30 is not listed … (games 1 to
    // 26)".
    if (!arguments.gameText)
        return "no game number given";
    if (!run.game)
        return "'" + *arguments.gameText + "' is not a game number";
    if (*run.game < 1 || *run.game > run.catalogueSize)
        return "game " + std::to_string(*run.game) + " is not listed by version "
               + run.executable.version + " (games 1 to " + std::to_string(run.catalogueSize) + ")";
    return {};
}

}  // namespace

int catalogueSize(std::string_view version)
{
    for (const auto& row : kCatalogueSizes) {
        if (row.version == version)
            return row.games;
    }
    return 0;
}

StandinRun prepareRun(const StandinArguments& arguments, ExecutableFacts executable,
                      const FileReader& read)
{
    StandinRun run;
    run.executable = std::move(executable);
    run.catalogueSize = catalogueSize(run.executable.version);
    if (arguments.gameText)
        run.game = parseGameNumber(*arguments.gameText);

    run.errors = arguments.problems;
    const std::string problem = gameProblem(arguments, run);
    if (!problem.empty())
        run.errors.push_back(problem);
    run.starts = run.errors.empty();

    run.core = readNamedFile(arguments.coreFile, "core file", read, run.errors);
    run.renderer = readNamedFile(arguments.rendererFile, "renderer file", read, run.errors);
    // Without a renderer file the window keeps its default-constructed size.
    if (run.renderer)
        run.window = windowSizeFrom(run.renderer->settings);
    return run;
}

}  // namespace kolv::standin
