/*
 * Implements the per-test folder. The constructor claims a new randomly named directory under the
 * system temp folder, and the destructor gives back write permission throughout before deleting
 * the whole tree. Every helper builds its path with operator/ on m_path and creates parent folders
 * first; write and makeFifo throw runtime_error on failure, while the destructor swallows every
 * error through an error_code.
 */
#include "temp_folder.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

#include <sys/stat.h>

namespace kolv::test {
namespace fs = std::filesystem;

TempFolder::TempFolder()
{
    std::random_device entropy;
    // create_directory returns false when the name already exists, so a clash only moves on to
    // another random name; after 100 failures construction throws.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path candidate =
            fs::temp_directory_path() / ("kolvfe-test-" + std::to_string(entropy()));
        std::error_code error;
        if (fs::create_directory(candidate, error)) {
            // The trailing '/' lets operator/ append a plain relative name.
            m_path = candidate.string() + "/";
            return;
        }
    }
    throw std::runtime_error("cannot create a temporary folder");
}

TempFolder::~TempFolder()
{
    std::error_code error;
    // A test may have taken away write permission; give it back so removal succeeds.
    for (auto it = fs::recursive_directory_iterator(m_path, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        // Permission is added to a directory entry before increment descends into it, so a locked
        // subfolder can be read in time; symlinked directories are skipped so nothing outside the
        // folder is changed.
        if (it->is_directory(error) && !it->is_symlink(error))
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, error);
    }
    // The iterator never visits the root itself, so it is handled here.
    fs::permissions(m_path, fs::perms::owner_all, fs::perm_options::add, error);
    fs::remove_all(m_path, error);
}

std::string TempFolder::write(std::string_view name, std::string_view bytes) const
{
    const std::string full = *this / name;
    fs::create_directories(fs::path(full).parent_path());
    // Binary mode writes the bytes exactly as given, and trunc replaces any file already there.
    std::ofstream out(full, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Checked after the write, so a failed open and a failed write both throw.
    if (!out)
        throw std::runtime_error("cannot write " + full);
    return full;
}

std::string TempFolder::writeSized(std::string_view name, std::size_t length) const
{
    // For example, length 3 writes three real '\0' bytes to disk.
    return write(name, std::string(length, '\0'));
}

std::string TempFolder::writeSparse(std::string_view name, std::uintmax_t length) const
{
    // Writing "" creates the empty file and its parents; resize_file then extends it without
    // writing any data.
    const std::string full = write(name, "");
    fs::resize_file(full, length);
    return full;
}

std::string TempFolder::makeFifo(std::string_view name) const
{
    const std::string full = *this / name;
    fs::create_directories(fs::path(full).parent_path());
    // mkfifo fails, and this throws, when the name already exists.
    if (::mkfifo(full.c_str(), 0600) != 0)
        throw std::runtime_error("cannot make the FIFO " + full);
    return full;
}

std::string TempFolder::makeFolder(std::string_view name) const
{
    const std::string full = *this / name;
    fs::create_directories(full);
    // Ends in exactly one '/' either way: "cfg" and "cfg/" both give path()+"cfg/".
    return full.back() == '/' ? full : full + "/";
}

std::string TempFolder::read(std::string_view name) const
{
    // A missing file leaves the stream without a buffer to copy, so the ostringstream stays empty
    // and "" comes back.
    std::ifstream in(*this / name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

bool TempFolder::exists(std::string_view name) const
{
    std::error_code error;
    // symlink_status does not follow links, so a dangling link still counts; on error the status
    // reports nothing there.
    return fs::exists(fs::symlink_status(*this / name, error));
}

}  // namespace kolv::test
