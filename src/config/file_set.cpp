#include "config/file_set.h"

#include "common/files.h"
#include "common/regular_file.h"
#include "emulator/emulator_facts.h"

#include <array>

namespace kolv {
namespace {

constexpr std::array<std::string_view, 4> kFileNames = {
    files::CoreConfig, files::RendererConfig, files::GlideConfig, files::ControllerConfig};

bool canBeFileName(std::string_view name)
{
    if (name.empty() || name == "." || name == "..")
        return false;
    for (const char c : name) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F
            || std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos)
            return false;
    }
    return true;
}

}  // namespace

std::string_view fileName(ConfigFile file)
{
    return kFileNames[static_cast<std::size_t>(file)];
}

std::string commonFilePath(const std::string& appPath, ConfigFile file)
{
    return appPath + std::string(fileName(file));
}

std::optional<std::string> perGameFilePath(const GameContext& context, ConfigFile file)
{
    if (!canBeFileName(context.gameLine))
        return std::nullopt;
    return context.appPath + "cfg/" + context.gameLine + "_" + std::string(fileName(file));
}

std::string chosenFilePath(const GameContext& context, ConfigFile file)
{
    if (context.gameSetting) {
        if (const auto copy = perGameFilePath(context, file); copy && FileExists(*copy))
            return *copy;
    }
    return commonFilePath(context.appPath, file);
}

std::string readChosenFile(const GameContext& context, ConfigFile file)
{
    const std::string path = chosenFilePath(context, file);
    BoundedRead read = readConfigFile(path);
    context.log.unreadable(path, read.refusal, kConfigFileLimit);
    return std::move(read.bytes);
}

bool writeAccepted(const GameContext& context, ConfigFile file, std::string_view bytes)
{
    const bool written = writeFileAtomic(commonFilePath(context.appPath, file), bytes);
    // The copy gets the accepted bytes themselves, not a copy of the common file: when the
    // common file could not be written, copying it would replace the game's own settings by
    // stale ones. Without a cfg/ folder the game simply has no copy.
    const auto copy = context.gameSetting ? perGameFilePath(context, file) : std::nullopt;
    if (!copy || !isFolder(context.appPath + "cfg"))
        return written;
    return writeFileAtomic(*copy, bytes) && written;
}

}  // namespace kolv
