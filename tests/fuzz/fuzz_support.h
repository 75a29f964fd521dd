#pragma once
// What the fuzz targets share: a failure that stops the run with both texts printed, a fixed
// moment for the writers, and a scratch emulator folder for the readers that take a path.

#include "common/clock.h"
#include "common/files.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include <unistd.h>

namespace kolv::fuzz {

// Prints what went wrong and aborts, which libFuzzer records as a crash with its input.
[[noreturn]] inline void fail(std::string_view what, std::string_view first = {},
                              std::string_view second = {})
{
    std::fprintf(stderr, "fuzz check failed: %.*s\n", static_cast<int>(what.size()), what.data());
    if (!first.empty() || !second.empty()) {
        std::fprintf(stderr, "--- first (%zu bytes)\n%.*s\n--- second (%zu bytes)\n%.*s\n",
                     first.size(), static_cast<int>(first.size()), first.data(), second.size(),
                     static_cast<int>(second.size()), second.data());
    }
    std::abort();
}

inline void check(bool holds, std::string_view what, std::string_view first = {},
                  std::string_view second = {})
{
    if (!holds)
        fail(what, first, second);
}

// Every writer dates its first line; a fixed moment keeps the texts comparable.
inline std::tm fixedMoment()
{
    return makeLocalTime(2004, 10, 24, 7, 19, 0);
}

// An emulator folder of its own for one fuzzing process, removed with its content at exit.
class ScratchFolder {
public:
    ScratchFolder()
    {
        std::error_code error;
        std::string pattern = (std::filesystem::temp_directory_path(error) / "kolvfe-fuzz-XXXXXX");
        if (::mkdtemp(pattern.data()) == nullptr)
            fail("cannot create a scratch folder");
        m_path = pattern + "/";
    }
    ~ScratchFolder()
    {
        std::error_code error;
        std::filesystem::remove_all(m_path, error);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& path() const { return m_path; }

    // Replaces the file name (relative to the folder, parent folders made) with these bytes.
    void write(std::string_view name, std::string_view bytes) const
    {
        const std::string path = m_path + std::string(name);
        std::error_code error;
        std::filesystem::create_directories(folderOf(path), error);
        if (!writeFileAtomic(path, bytes))
            fail("cannot write a scratch file", name);
    }

private:
    std::string m_path;
};

}  // namespace kolv::fuzz
