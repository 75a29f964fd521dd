#include "common/files.h"

#include "common/path_name.h"
#include "common/regular_file.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <system_error>

#include <sys/sendfile.h>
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

bool writeAll(std::FILE* file, std::string_view bytes)
{
    return std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size()
           && std::fflush(file) == 0;
}

void keepPermissionsOf(const std::string& target, const std::string& tempPath)
{
    std::error_code error;
    const auto status = fs::status(target, error);
    if (!error && fs::is_regular_file(status))
        fs::permissions(tempPath, status.permissions(), error);
}

// The file a write to path replaces: path itself, or, when path is a symbolic link (or a chain
// of them), the file it names, as an editor writes through a link. A link that names nothing
// yet gives the path it names, so the write creates that file.
std::string linkTarget(const std::string& path)
{
    constexpr int kMostLinks = 40;  // the system's own limit on a chain
    std::string current = path;
    for (int hop = 0; hop < kMostLinks; ++hop) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(current, error)))
            return current;
        const fs::path named = fs::read_symlink(current, error);
        if (error)
            return current;
        current = named.is_absolute() ? named.string() : folderOf(current) + named.string();
    }
    return path;  // a loop: the rename then replaces the link itself
}

// A complete temporary file becomes target, keeping an existing target's permissions; an
// incomplete one, or one that cannot be renamed, is removed.
bool renameOver(const std::string& tempPath, const std::string& target, bool complete)
{
    std::error_code error;
    if (complete) {
        keepPermissionsOf(target, tempPath);
        fs::rename(tempPath, target, error);
        if (!error)
            return true;
    }
    fs::remove(tempPath, error);
    return false;
}

// Replaces the file that path names (through a symbolic link, as an editor writes) with what
// fill puts into a temporary file beside it. The bytes reach the disk before the rename makes
// them the file: a power cut right after an Accept then leaves the old file or the new one,
// never an empty one.
template <typename Fill>
bool replaceThroughTemporary(const std::string& path, Fill fill)
{
    const std::string target = linkTarget(path);
    std::string tempPath;
    FileHandle file = createTemporaryBeside(target, tempPath);
    if (!file)
        return false;
    const bool filled = fill(file.get()) && ::fdatasync(::fileno(file.get())) == 0;
    const bool closed = std::fclose(file.release()) == 0;
    return renameOver(tempPath, target, filled && closed);
}

// The copy where copy_file_range cannot serve (between some file systems): sendfile, which also
// stays inside the kernel.
bool sendWithinKernel(int from, int to, std::uintmax_t total, std::uintmax_t maxBytes)
{
    for (;;) {
        const ssize_t moved = ::sendfile(to, from, nullptr, 1 << 20);
        if (moved < 0 && errno == EINTR)
            continue;
        if (moved <= 0)
            return moved == 0;
        total += static_cast<std::uintmax_t>(moved);
        if (total > maxBytes)
            return false;
    }
}

// Copies the whole of from into to inside the kernel, never through the program's memory;
// false when more than maxBytes come (the source grew) or a call fails.
bool copyWithinKernel(int from, int to, std::uintmax_t maxBytes)
{
    std::uintmax_t total = 0;
    for (;;) {
        const ssize_t moved = ::copy_file_range(from, nullptr, to, nullptr, 1 << 20, 0);
        if (moved < 0 && errno == EINTR)
            continue;
        if (moved < 0)
            return sendWithinKernel(from, to, total, maxBytes);
        if (moved == 0)
            return true;
        total += static_cast<std::uintmax_t>(moved);
        if (total > maxBytes)
            return false;
    }
}

}  // namespace

std::optional<std::uintmax_t> fileLength(const std::string& path)
{
    std::error_code error;
    if (!canNameAFile(path) || !fs::is_regular_file(path, error))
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
    return canNameAFile(path) && fs::is_directory(path, error);
}

std::string ReadWholeFile(const std::string& path, std::uintmax_t maxBytes)
{
    RegularFile file(path, UINTMAX_MAX);
    if (!file.isOpen())
        return {};
    std::string bytes;
    char buffer[65536];
    while (bytes.size() < maxBytes) {
        const long got = file.read(buffer, sizeof buffer);
        if (got <= 0)
            break;
        const auto wanted =
            std::min<std::uintmax_t>(static_cast<std::uintmax_t>(got), maxBytes - bytes.size());
        bytes.append(buffer, static_cast<std::size_t>(wanted));
    }
    return bytes;
}

bool writeFileAtomic(const std::string& path, std::string_view bytes)
{
    if (!canNameAFile(path))
        return false;
    return replaceThroughTemporary(path,
                                   [bytes](std::FILE* file) { return writeAll(file, bytes); });
}

bool copyFileAtomic(const std::string& from, const std::string& to, std::uintmax_t maxBytes)
{
    RegularFile source(from, maxBytes);
    if (!source.isOpen() || !canNameAFile(to))
        return false;
    return replaceThroughTemporary(to, [&source, maxBytes](std::FILE* file) {
        return copyWithinKernel(source.descriptor(), ::fileno(file), maxBytes);
    });
}

std::optional<std::tm> modificationTimeLocal(const std::string& path)
{
    std::error_code error;
    if (!canNameAFile(path))
        return std::nullopt;
    const auto written = fs::last_write_time(path, error);
    if (error)
        return std::nullopt;
    const auto systemTime = std::chrono::file_clock::to_sys(written);
    const std::time_t seconds =
        std::chrono::system_clock::to_time_t(std::chrono::floor<std::chrono::seconds>(systemTime));
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr)
        return std::nullopt;
    return local;
}

bool removeFile(const std::string& path)
{
    if (!canNameAFile(path))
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
    if (!canNameAFile(path) || path.front() != '/')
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
