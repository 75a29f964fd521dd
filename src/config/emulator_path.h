#pragma once
// How the emulator names a path of ours in the files it reads: under Wine the Windows form
// ("Z:\home\me\emu\pmerror.txt"), else the path itself.

#include <functional>
#include <string>

namespace kolv {

// An empty function leaves every path as it is.
using PathForEmulator = std::function<std::string(const std::string& path)>;

inline std::string emulatorPath(const PathForEmulator& form, const std::string& path)
{
    return form ? form(path) : path;
}

}  // namespace kolv
