#include "common/files.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <system_error>

#include <unistd.h>

namespace kolv {
namespace fs = std::filesystem;

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

// A name in the target's folder that no other writer uses; "x" makes the open fail instead of
// reusing a file that happens to exist. The name is short and does not grow with the target's,
// so a target whose name is at the file system's limit can still be written.
FileHandle createTemporaryBeside(const std::string& target, std::string& tempPath)
{
    std::random_device entropy;
    std::mt19937_64 generator(entropy());
    const std::string folder = folderOf(target);
    for (int attempt = 0; attempt < 16; ++attempt) {
        tempPath = folder + std::string(kTemporaryPrefix)
                   + std::to_string(generator() % 1000000000ULL) + std::string(kTemporarySuffix);
        if (FileHandle file{std::fopen(tempPath.c_str(), "wbx")})
            return file;
    }
    tempPath.clear();
    return nullptr;
}

// The bytes reach the disk before the rename makes them the file: a power cut right after an
// Accept then leaves the old file or the new one, never an empty one.
bool writeAll(std::FILE* file, std::string_view bytes)
{
    return std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size()
           && std::fflush(file) == 0 && ::fdatasync(::fileno(file)) == 0;
}

void keepPermissionsOf(const std::string& target, const std::string& tempPath)
{
    std::error_code error;
    const auto status = fs::status(target, error);
    if (!error && fs::is_regular_file(status))
        fs::permissions(tempPath, status.permissions(), error);
}

// A path with a NUL byte in it names no file: the system would see only the part before it.
bool unusable(const std::string& path)
{
    return path.empty() || path.find('\0') != std::string::npos;
}

}  // namespace

std::optional<std::uintmax_t> fileLength(const std::string& path)
{
    std::error_code error;
    if (unusable(path) || !fs::is_regular_file(path, error))
        return std::nullopt;
    const auto length = fs::file_size(path, error);
    if (error)
        return std::nullopt;
    return length;
}

bool FileExists(const std::string& path)
{
    const auto length = fileLength(path);
    return length && *length > 0;
}

bool isFolder(const std::string& path)
{
    std::error_code error;
    return !unusable(path) && fs::is_directory(path, error);
}

std::string ReadWholeFile(const std::string& path, std::uintmax_t maxBytes)
{
    if (!FileExists(path))
        return {};
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return {};
    std::string bytes;
    char buffer[65536];
    while (bytes.size() < maxBytes && in.read(buffer, sizeof buffer).gcount() > 0) {
        const auto wanted = std::min<std::uintmax_t>(static_cast<std::uintmax_t>(in.gcount()),
                                                     maxBytes - bytes.size());
        bytes.append(buffer, static_cast<std::size_t>(wanted));
    }
    return bytes;
}

bool writeFileAtomic(const std::string& path, std::string_view bytes)
{
    if (unusable(path))
        return false;
    std::string tempPath;
    FileHandle file = createTemporaryBeside(path, tempPath);
    if (!file)
        return false;
    const bool written = writeAll(file.get(), bytes);
    const bool closed = std::fclose(file.release()) == 0;
    std::error_code error;
    if (written && closed) {
        keepPermissionsOf(path, tempPath);
        fs::rename(tempPath, path, error);
        if (!error)
            return true;
    }
    fs::remove(tempPath, error);
    return false;
}

bool copyFileAtomic(const std::string& from, const std::string& to)
{
    const auto length = fileLength(from);
    if (!length)
        return false;
    std::ifstream in(from, std::ios::binary);
    if (!in)
        return false;
    std::string bytes(static_cast<std::size_t>(*length), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    if (in.bad())
        return false;
    return writeFileAtomic(to, bytes);
}

std::optional<std::tm> modificationTimeLocal(const std::string& path)
{
    std::error_code error;
    if (unusable(path))
        return std::nullopt;
    const auto written = fs::last_write_time(path, error);
    if (error)
        return std::nullopt;
    const auto systemTime = std::chrono::file_clock::to_sys(written);
    const std::time_t seconds = std::chrono::system_clock::to_time_t(
        std::chrono::floor<std::chrono::seconds>(systemTime));
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr)
        return std::nullopt;
    return local;
}

bool removeFile(const std::string& path)
{
    if (unusable(path))
        return true;  // names no file, so there is nothing to delete
    std::error_code error;
    fs::remove(path, error);
    return !fs::exists(fs::symlink_status(path, error));
}

bool isTemporaryFileName(std::string_view name)
{
    const std::size_t digits = kTemporaryPrefix.size();
    const std::size_t suffix = name.size() - kTemporarySuffix.size();
    return name.size() > digits + kTemporarySuffix.size() && name.starts_with(kTemporaryPrefix)
           && name.ends_with(kTemporarySuffix)
           && name.find_first_not_of("0123456789", digits) == suffix;
}

std::string nearestExistingFolder(const std::string& path)
{
    if (unusable(path) || path.front() != '/')
        return {};
    fs::path folder(path);
    if (folder.filename().empty() && folder.has_relative_path())
        folder = folder.parent_path();  // a final '/' names the same folder
    while (!isFolder(folder.string()) && folder.has_relative_path())
        folder = folder.parent_path();
    return folder.string();
}

std::string folderOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string withTrailingSlash(std::string path)
{
    if (path.empty() || path.back() != '/')
        path.push_back('/');
    return path;
}

}  // namespace kolv
