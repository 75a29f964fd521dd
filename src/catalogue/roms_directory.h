#pragma once
// The roms folder: the "--roms-directory=" line of kolv.cfg, or the emulator folder's "roms".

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

// The same from the kolv.cfg in appPath (read line by line, stopping at the roms line).
std::string GetRomsDirectory(const std::string& appPath);

}  // namespace kolv
