/*
 * Builds a LaunchPlan from a game's context and then carries out its file steps. planLaunch only
 * computes: it checks which config files exist and spells each one twice, quoted for the batch
 * line and unquoted for the argument vector. prepareLaunchFiles then copies, deletes and writes
 * the files the plan names.
 */
#include "launch/launch_plan.h"

#include "catalogue/game_entry.h"
#include "common/files.h"
#include "common/regular_file.h"
#include "emulator/emulator_facts.h"

namespace kolv {
namespace {

std::optional<std::string> existing(std::string path)
{
    return FileExists(path) ? std::optional<std::string>(std::move(path)) : std::nullopt;
}

void appendOption(LaunchPlan& plan, std::string_view option, const std::optional<std::string>& path)
{
    if (!path)
        return;
    // For an option text O and a path P, this adds ` O"P"` to the text and the single entry OP to
    // the vector, with no space between O and P.
    plan.argumentText += " " + std::string(option) + "\"" + *path + "\"";
    plan.arguments.push_back(std::string(option) + *path);
}

}  // namespace

LaunchPlan planLaunch(const GameContext& context, RendererOption renderer,
                      const std::string& exePath)
{
    LaunchPlan plan;
    plan.exePath = exePath;
    plan.workingFolder = context.appPath;
    plan.gameNumber = std::string(gameNumberDigits(context.gameLine));
    // The per-game controller copy is used only when the game setting is on and that file exists.
    if (context.gameSetting) {
        if (const auto copy = perGameFilePath(context, ConfigFile::Controller))
            plan.controllerCopy = existing(*copy);
    }
    plan.coreFile = existing(chosenFilePath(context, ConfigFile::Core));
    // Glide takes the Glide file, while D3D and OGL share the Renderer file.
    plan.rendererFile = existing(chosenFilePath(
        context, renderer == RendererOption::Glide ? ConfigFile::Glide : ConfigFile::Renderer));

    plan.argumentText = plan.gameNumber;
    plan.arguments.push_back(plan.gameNumber);
    appendOption(plan, options::CoreFile, plan.coreFile);
    appendOption(plan, options::RendererFile, plan.rendererFile);

    plan.batchPath = context.appPath + std::string(files::BatchFile);
    plan.outputPath = context.appPath + std::string(files::OutputFile);
    plan.batchBytes =
        "\"" + exePath + "\" " + plan.argumentText + " >" + std::string(files::OutputFile) + "\r\n";
    return plan;
}

bool prepareLaunchFiles(const LaunchPlan& plan)
{
    // Whether the copy succeeds does not change the result; only the batch write decides it.
    if (plan.controllerCopy)
        copyFileAtomic(*plan.controllerCopy,
                       plan.workingFolder + std::string(fileName(ConfigFile::Controller)),
                       kConfigFileLimit);
    removeFile(plan.outputPath);
    removeFile(plan.batchPath);
    // The write itself decides: in a folder where nothing can be deleted, the last launch's
    // batch file is still there, and taking it for this one would collect output that can
    // never be written.
    return writeFileAtomic(plan.batchPath, plan.batchBytes);
}

}  // namespace kolv
