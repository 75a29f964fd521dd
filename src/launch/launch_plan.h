#pragma once
// What a launch does, computed before anything happens: which files go to the emulator, the
// argument text, the record line of KolvFE.bat and the argument vector the emulator is started
// with. The emulator is started directly, never through a shell, so no character of a path or
// a title can run a command.

#include "config/file_set.h"

#include <optional>
#include <string>
#include <vector>

namespace kolv {

// The renderer options of the main window; the numbers are the stored "LastUsedRenderer".
enum class RendererOption { D3D = 0, OGL = 1, Glide = 2 };

struct LaunchPlan {
    std::string exePath;
    std::string workingFolder;  // AppPath
    std::string gameNumber;     // decimal text
    // The game's own controller copy that replaces the common controller.cfg, when there is one.
    std::optional<std::string> controllerCopy;
    std::optional<std::string> coreFile;      // passed as --use-config-file
    std::optional<std::string> rendererFile;  // passed as --use-renderer-cfg-file
    std::string argumentText;            // as the emulator's command line spells it, paths quoted
    std::vector<std::string> arguments;  // the same, one entry each, paths unquoted
    std::string batchPath;               // AppPath + "KolvFE.bat"
    std::string batchBytes;              // its one line, CR LF
    std::string outputPath;              // AppPath + "output.txt"
};

LaunchPlan planLaunch(const GameContext& context, RendererOption renderer,
                      const std::string& exePath);

// The file steps before the start: the controller copy, then KolvFE.bat and output.txt deleted
// and the batch file written anew. Returns whether the batch file was written; when it was
// not, the emulator is started without collecting its output.
bool prepareLaunchFiles(const LaunchPlan& plan);

}  // namespace kolv
