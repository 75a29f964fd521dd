#pragma once
// The short form of a path, as the emulator's roms directory line carries it.

#include <string>

namespace kolv {

// The platform's short form of path, or path itself when the platform gives none. Linux has no
// short (8.3) names, so every path is its own short form there.
std::string GetShortPath(const std::string& path);

}  // namespace kolv
