#include "launch/launch_plan.h"

#include "common/files.h"
#include "common/regular_file.h"
#include "emulator/emulator_facts.h"

namespace kolv {
namespace {

std::optional<std::string> existing(std::string path)
{
    return FileExists(path) ? std::optional<std::string>(std::move(path)) : std::nullopt;
}

void appendOption(LaunchPlan& plan, const std::string& option,
                  const std::optional<std::string>& path)
{
    if (!path)
        return;
    plan.argumentText += " " + option + "\"" + *path + "\"";
    plan.arguments.push_back(option + *path);
}

}  // namespace

std::string gameNumberText(const std::string& gameLine)
{
    // The digits at the start of the text before the first blank ("12abc Foo" is game 12).
    std::size_t digits = 0;
    while (digits < gameLine.size() && gameLine[digits] >= '0' && gameLine[digits] <= '9')
        ++digits;
    const auto first = gameLine.find_first_not_of('0');
    if (digits == 0 || first >= digits)
        return "0";
    return gameLine.substr(first, digits - first);
}

LaunchPlan planLaunch(const GameContext& context, RendererOption renderer,
                      const std::string& exePath)
{
    LaunchPlan plan;
    plan.exePath = exePath;
    plan.workingFolder = context.appPath;
    plan.gameNumber = gameNumberText(context.gameLine);
    if (context.gameSetting) {
        if (const auto copy = perGameFilePath(context, ConfigFile::Controller))
            plan.controllerCopy = existing(*copy);
    }
    plan.coreFile = existing(chosenFilePath(context, ConfigFile::Core));
    plan.rendererFile = existing(chosenFilePath(
        context, renderer == RendererOption::Glide ? ConfigFile::Glide : ConfigFile::Renderer));

    plan.argumentText = plan.gameNumber;
    plan.arguments.push_back(plan.gameNumber);
    appendOption(plan, "--use-config-file=", plan.coreFile);
    appendOption(plan, "--use-renderer-cfg-file=", plan.rendererFile);

    plan.batchPath = context.appPath + std::string(files::BatchFile);
    plan.outputPath = context.appPath + std::string(files::OutputFile);
    plan.batchBytes =
        "\"" + exePath + "\" " + plan.argumentText + " >" + std::string(files::OutputFile) + "\r\n";
    return plan;
}

bool prepareLaunchFiles(const LaunchPlan& plan)
{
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
