#pragma once
// Whether a path can name a file at all.

#include <string_view>

namespace kolv {

// An empty path names no file, and neither does one with a NUL byte in it: the system would see
// only the part before the NUL and act on another file.
inline bool canNameAFile(std::string_view path)
{
    return !path.empty() && path.find('\0') == std::string_view::npos;
}

}  // namespace kolv
