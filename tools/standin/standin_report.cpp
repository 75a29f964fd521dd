#include "standin_report.h"

#include "emulator/emulator_facts.h"

namespace kolv::standin {
namespace {

// An unnamed file gives "none". An unreadable one keeps its path, marked " (not read)", and lists
// no settings because readNamedFile leaves them empty.
void addFile(std::string& text, std::string_view what, const std::optional<ConfigRead>& file)
{
    text += std::string(what) + ": ";
    if (!file) {
        text += "none\n";
        return;
    }
    text += file->path + (file->readable ? "\n" : " (not read)\n");
    for (const Setting& setting : file->settings)
        text += "  " + setting.key + " = " + setting.value + "\n";
}

// The byte count is left out when the length is unknown, so only "(path)" remains in the brackets.
std::string versionLine(const ExecutableFacts& executable)
{
    std::string line = "Version: " + executable.version + " (";
    if (executable.length)
        line += std::to_string(*executable.length) + " bytes in ";
    return line + executable.path + ")\n";
}

}  // namespace

std::string sizeText(const WindowSize& size)
{
    return std::to_string(size.width) + "x" + std::to_string(size.height);
}

std::string reportText(const StandinRun& run)
{
    std::string text = emulatorCreditLine(run.executable.version) + "\n";
    text += versionLine(run.executable);
    text += "Game: " + (run.game ? std::to_string(*run.game) : std::string("none"))
            + " (games 1 to " + std::to_string(run.catalogueSize) + ")\n";
    addFile(text, "Core file", run.core);
    addFile(text, "Renderer file", run.renderer);
    text += "Window: " + sizeText(run.window) + "\n";
    for (const std::string& error : run.errors)
        text += "ERROR: " + error + "\n";
    // starts is true only when no error was found before the files were read, which needs a valid
    // game, so *run.game holds a value here.
    text += run.starts ? "Running game " + std::to_string(*run.game) + ".\n"
                       : std::string("Stopped.\n");
    return text;
}

}  // namespace kolv::standin
