/*
 * Checks whether the thing at a path is unusable within a size limit, meaning it is not a regular
 * file, is too large or cannot be examined. Such a thing is renamed aside to
 * path.damaged-dateText, with -2 up to -100 appended when that name is taken, and the reason is
 * returned; an absent or usable file is left alone and gives nothing.
 */
#include "common/set_aside.h"

#include "common/path_name.h"
#include "common/regular_file.h"

#include <cerrno>
#include <cstdio>

#include <sys/stat.h>

namespace kolv {
namespace {

// Why the thing at path cannot be used; nothing when it can (or is absent).
std::optional<ReadRefusal> unusableBecause(const std::string& path, std::uintmax_t limit)
{
    struct stat status {};
    // stat, not open: opening a FIFO is what must not happen.
    if (::stat(path.c_str(), &status) != 0)
        return errno == ENOENT ? std::nullopt : std::optional(ReadRefusal::Unreadable);
    if (!S_ISREG(status.st_mode))
        return ReadRefusal::NotRegular;
    if (static_cast<std::uintmax_t>(status.st_size) > limit)
        return ReadRefusal::TooLarge;
    return std::nullopt;
}

bool nameTaken(const std::string& path)
{
    struct stat status {};
    // lstat, so a dangling link holding a candidate name still counts as taken and is never
    // renamed over.
    return ::lstat(path.c_str(), &status) == 0;
}

}  // namespace

std::optional<SetAside> setAsideUnusable(const std::string& path, std::uintmax_t limit,
                                         const std::string& dateText)
{
    if (!canNameAFile(path))
        return std::nullopt;
    const auto refusal = unusableBecause(path, limit);
    if (!refusal)
        return std::nullopt;
    SetAside result{{}, describeRefusal(*refusal, limit)};
    const std::string base = path + ".damaged-" + dateText;
    constexpr int kMostNames = 100;
    for (int n = 1; n <= kMostNames; ++n) {
        const std::string candidate = n == 1 ? base : base + "-" + std::to_string(n);
        if (nameTaken(candidate))
            continue;
        // A failed rename still ends the loop, as do 100 taken names: the reason is returned with
        // movedTo left as initialised.
        if (std::rename(path.c_str(), candidate.c_str()) == 0)
            result.movedTo = candidate;
        break;
    }
    return result;
}

}  // namespace kolv
