#include "catalogue/roms_directory.h"

#include "common/case_insensitive.h"
#include "common/files.h"
#include "common/text.h"
#include "common/text_lines.h"
#include "emulator/emulator_facts.h"

namespace kolv {
namespace {

// "c:\..." or "c:/...": a drive letter, a colon and a separator.
bool isDrivePath(std::string_view path)
{
    const bool letter =
        path.size() >= 3
        && ((path[0] >= 'a' && path[0] <= 'z') || (path[0] >= 'A' && path[0] <= 'Z'));
    return letter && path[1] == ':' && (path[2] == '\\' || path[2] == '/');
}

constexpr std::string_view RomsKey = "roms-directory";

// An empty value would otherwise make the root folder the roms folder; the core settings
// dialog reads such a line as "no roms folder given", and so does the game list. A relative
// folder is taken from the emulator folder, where the emulator runs and resolves it, not from
// wherever the front end happened to be started.
std::string romsFolderOr(const std::optional<std::string>& value, const std::string& appPath,
                         const WindowsPathMapper& toLinux = {})
{
    if (!value || value->empty())
        return appPath + "roms/";
    if (isDrivePath(*value)) {
        const auto folder = toLinux ? toLinux(*value) : std::nullopt;
        return folder ? withTrailingSlash(*folder) : std::string();
    }
    if (value->front() != '/')
        return withTrailingSlash(appPath + *value);
    return withTrailingSlash(*value);
}

}  // namespace

std::optional<std::string> romsDirectoryOfLine(std::string_view line)
{
    if (!line.starts_with("--"))
        return std::nullopt;
    const auto equals = line.find('=', 2);
    if (equals == std::string_view::npos)
        return std::nullopt;
    if (!equalsIgnoreCase(trimBlanks(line.substr(2, equals - 2)), RomsKey))
        return std::nullopt;
    // Lower case here is ASCII only: the file system is matched without regard to ASCII case
    // later, and bytes above 127 may be part of a multi-byte name that must stay intact.
    std::string value = toLowerAscii(trimBlanks(line.substr(equals + 1)));
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
    return value;
}

std::string romsDirectoryFromConfig(std::string_view configText, const std::string& appPath)
{
    std::optional<std::string> value;
    LineSplitter splitter;
    const LineHandler untilRomsLine = [&value](std::string_view line) {
        value = romsDirectoryOfLine(line);
        return !value;
    };
    if (splitter.feed(configText, untilRomsLine))
        splitter.finish(untilRomsLine);
    return romsFolderOr(value, appPath);
}

std::string GetRomsDirectory(const std::string& appPath, const WindowsPathMapper& toLinux)
{
    std::optional<std::string> value;
    const auto config = findPathIgnoringCase(appPath + std::string(files::CoreConfig));
    if (config && FileExists(*config)) {
        forEachLineOfFile(*config, [&value](std::string_view line) {
            value = romsDirectoryOfLine(line);
            return !value;
        });
    }
    return romsFolderOr(value, appPath, toLinux);
}

}  // namespace kolv
