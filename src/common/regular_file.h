#pragma once
// Opening a file that the program reads: only a regular file, never blocking (a FIFO, a device
// or a socket in its place is refused before anything waits on it), and only up to a size that
// fits what the file is. Every reader of the emulator folder's files opens them here.

#include <cstdint>
#include <string>
#include <string_view>

namespace kolv {

// Bounds for what the program reads. Real configuration files (the emulator's and the front
// end's own settings) and game lists are a few KB; the emulator's plug-ins are well under a
// megabyte. Of a program (Kolv.exe, the trainer) only its header is read; the bound only keeps
// a file that is no program from being taken for one.
inline constexpr std::uintmax_t kConfigFileLimit = 4 * 1024 * 1024;
inline constexpr std::uintmax_t kPluginFileLimit = 64 * 1024 * 1024;
inline constexpr std::uintmax_t kProgramFileLimit = 1024 * 1024 * 1024;

// Why a file was not read; None when it was.
enum class ReadRefusal { None, Absent, NotRegular, TooLarge, Unreadable };

// A sentence for the log: "not a regular file", "larger than 4194304 bytes".
std::string describeRefusal(ReadRefusal refusal, std::uintmax_t limit);

// An open regular file, read-only, closed when this goes away.
class RegularFile {
public:
    // Opens path (symbolic links followed) without blocking; refused() says why it is not open.
    RegularFile(const std::string& path, std::uintmax_t limit);
    ~RegularFile();
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    ReadRefusal refusal() const { return m_refusal; }
    bool isOpen() const { return m_refusal == ReadRefusal::None; }
    int descriptor() const { return m_fd; }
    // The length when it was opened.
    std::uintmax_t length() const { return m_length; }

    // Reads up to buffer.size() bytes; 0 at the end, -1 on an error.
    long read(char* buffer, std::size_t size);
    // The same at offset, leaving the file position as it was.
    long readAt(std::uint64_t offset, char* buffer, std::size_t size);

private:
    int m_fd = -1;
    std::uintmax_t m_length = 0;
    ReadRefusal m_refusal = ReadRefusal::Absent;
};

// Why path would not be read within limit; None when it would. Opens and closes it, never
// blocking.
ReadRefusal refusalOf(const std::string& path, std::uintmax_t limit);

// What a bounded read gives: the bytes, or why there are none.
struct BoundedRead {
    std::string bytes;
    ReadRefusal refusal = ReadRefusal::None;
    bool ok() const { return refusal == ReadRefusal::None; }
};

// The whole file, when it is a regular file of at most limit bytes (also when it grows past
// the limit while being read); otherwise no bytes and the reason.
BoundedRead readRegularFile(const std::string& path, std::uintmax_t limit);

// readRegularFile with the configuration files' bound.
BoundedRead readConfigFile(const std::string& path);

}  // namespace kolv
