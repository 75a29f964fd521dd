#pragma once
// A temporary emulator folder for one test: created empty, removed with everything in it when
// the object goes.

#include <cstdint>
#include <string>
#include <string_view>

namespace kolv::test {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // The folder, ending with '/': the form AppPath has.
    const std::string& path() const { return m_path; }
    // path() + name.
    std::string operator/(std::string_view name) const { return m_path + std::string(name); }

    // Writes a file below the folder (creating its parent folders) and returns its full path.
    std::string write(std::string_view name, std::string_view bytes) const;
    // A file of the given length, filled with zero bytes.
    std::string writeSized(std::string_view name, std::size_t length) const;
    std::string makeFolder(std::string_view name) const;
    // A file of the given length that holds no data blocks: large files cost no disk.
    std::string writeSparse(std::string_view name, std::uintmax_t length) const;
    // A FIFO with no writer: opening it for reading the ordinary way waits for ever.
    std::string makeFifo(std::string_view name) const;
    // The file's bytes, or "" when it cannot be read.
    std::string read(std::string_view name) const;
    bool exists(std::string_view name) const;

private:
    std::string m_path;
};

}  // namespace kolv::test
