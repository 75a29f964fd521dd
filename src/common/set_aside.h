#pragma once
// A file the program keeps for itself (its settings) that it cannot use as it stands: not a
// regular file, or far larger than any real one. It is moved aside under a dated name, never
// deleted, since it may be the user's only copy; the program then starts as on a first run.

#include <cstdint>
#include <optional>
#include <string>

namespace kolv {

struct SetAside {
    std::string movedTo;  // the new name of what stood at the path
    std::string reason;   // why, for the log
};

// When path names something that is not a regular file of at most limit bytes, renames it to
// path + ".damaged-" + dateText (with "-2", "-3"... when that name is taken). Nothing when path
// is absent or a usable file. movedTo is empty when the rename failed: the file stays and must
// not be read.
std::optional<SetAside> setAsideUnusable(const std::string& path, std::uintmax_t limit,
                                         const std::string& dateText);

}  // namespace kolv
