// Reading a file the stand-in is given, through the C++ streams; the Windows stand-in reads
// through the Windows API instead and leaves this file out.
#include "standin_run.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace kolv::standin {
namespace {

constexpr std::size_t kLargestConfigFile = 4 * 1024 * 1024;

}  // namespace

std::optional<std::string> readConfigFile(const std::string& path)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    const auto length = std::filesystem::file_size(path, error);
    std::string text;
    text.resize(error ? kLargestConfigFile : std::min<std::uintmax_t>(length, kLargestConfigFile));
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (in.bad())
        return std::nullopt;
    text.resize(static_cast<std::size_t>(in.gcount()));
    return text;
}

}  // namespace kolv::standin
