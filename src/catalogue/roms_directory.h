#pragma once
// The roms folder: the "--roms-directory=" line of kolv.cfg, or the emulator folder's "roms".

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kolv {

// The value of one kolv.cfg line when it is the roms line ("--roms-directory=" in any letter
// case, blanks allowed around key and value): the value trimmed, in lower case, without the
// double quotes around it. Nothing for any other line.
std::optional<std::string> romsDirectoryOfLine(std::string_view line);

// The roms folder from kolv.cfg's text, ending with '/'. The first roms line decides; with
// none, or with an empty value, it is appPath + "roms/". A relative value is taken inside
// appPath.
std::string romsDirectoryFromConfig(std::string_view configText, const std::string& appPath);

// The Linux folder of a Windows path ("c:\emu\roms\"), or nothing when it has none. A
// kolv.cfg written for the emulator under Wine, or brought from Windows, names its roms
// folder so.
using WindowsPathMapper = std::function<std::optional<std::string>(std::string_view windowsPath)>;

// The same from the kolv.cfg in appPath (read line by line, stopping at the roms line). A
// Windows path is mapped through toLinux; without a mapping it names no folder, and the
// result is "" (no such folder), never a folder inside appPath.
std::string GetRomsDirectory(const std::string& appPath, const WindowsPathMapper& toLinux = {});

}  // namespace kolv
