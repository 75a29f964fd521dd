// The file facts the stand-in's shared code asks for, from the Windows API, with paths in the
// ANSI code page as the emulator takes them.
#include "common/files.h"

#include <windows.h>

namespace kolv {
namespace {

bool attributes(const std::string& path, WIN32_FILE_ATTRIBUTE_DATA& data)
{
    return GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)
           && !(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace

std::optional<std::uintmax_t> fileLength(const std::string& path)
{
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!attributes(path, data))
        return std::nullopt;
    return (static_cast<std::uintmax_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

bool FileExists(const std::string& path)
{
    const auto length = fileLength(path);
    return length && *length > 0;
}

std::optional<std::tm> modificationTimeLocal(const std::string& path)
{
    WIN32_FILE_ATTRIBUTE_DATA data;
    FILETIME local;
    SYSTEMTIME time;
    if (!attributes(path, data) || !FileTimeToLocalFileTime(&data.ftLastWriteTime, &local)
        || !FileTimeToSystemTime(&local, &time))
        return std::nullopt;
    std::tm result{};
    result.tm_year = time.wYear - 1900;
    result.tm_mon = time.wMonth - 1;
    result.tm_mday = time.wDay;
    result.tm_hour = time.wHour;
    result.tm_min = time.wMinute;
    result.tm_sec = time.wSecond;
    result.tm_isdst = -1;
    return result;
}

}  // namespace kolv
