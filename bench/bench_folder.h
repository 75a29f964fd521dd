/*
 * The constructor names the folder after a random number, creates it and keeps its path with a
 * trailing slash, so callers can append file names directly. write stores a file there through
 * writeFileAtomic and throws if that fails. The destructor removes the whole tree.
 */
#pragma once
// A fresh emulator folder under the system's temporary folder for one benchmark, removed again
// at the end.

#include "common/files.h"

#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>

namespace kolv::bench {

class BenchFolder {
public:
    BenchFolder()
    {
        namespace fs = std::filesystem;
        std::random_device entropy;
        m_path =
            (fs::temp_directory_path() / ("kolvfe-bench-" + std::to_string(entropy()))).string()
            + "/";
        fs::create_directories(m_path);
    }
    ~BenchFolder()
    {
        // The error_code form keeps a failed removal from throwing out of the destructor.
        std::error_code error;
        std::filesystem::remove_all(m_path, error);
    }
    // Copying is not allowed, because each copy would remove the same folder when it is destroyed.
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;

    const std::string& path() const { return m_path; }

    void write(const std::string& fileName, const std::string& bytes) const
    {
        if (!writeFileAtomic(m_path + fileName, bytes))
            throw std::runtime_error("cannot write " + m_path + fileName);
    }

private:
    std::string m_path;
};

}  // namespace kolv::bench
