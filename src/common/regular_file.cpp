/*
 * Opens a path read-only without blocking, then judges what was opened through its descriptor: a
 * regular file within the limit stays open with its length recorded, and anything else is closed
 * again with a ReadRefusal saying why. readRegularFile builds on that object to read a whole file
 * into a string sized from the length at open, and refusalOf reports only the verdict. Both read
 * helpers retry a read that a signal interrupted.
 */
#include "common/regular_file.h"

#include "common/path_name.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kolv {
namespace {

ReadRefusal refusalOfOpenError(int error)
{
    // A missing file, or a path running through something that is not a folder, counts as absent;
    // every other open error counts as unreadable.
    return error == ENOENT || error == ENOTDIR ? ReadRefusal::Absent : ReadRefusal::Unreadable;
}

}  // namespace

std::string describeRefusal(ReadRefusal refusal, std::uintmax_t limit)
{
    switch (refusal) {
    case ReadRefusal::None:
        return "read";
    case ReadRefusal::Absent:
        return "absent";
    case ReadRefusal::NotRegular:
        return "not a regular file";
    case ReadRefusal::TooLarge:
        return "larger than " + std::to_string(limit) + " bytes";
    case ReadRefusal::Unreadable:
        // Unreadable leaves the switch, so it and any value outside the enum share the last
        // sentence.
        break;
    }
    return "cannot be read";
}

// m_refusal starts as Absent, so an empty path or one holding a NUL reports Absent without any
// open.
RegularFile::RegularFile(const std::string& path, std::uintmax_t limit)
{
    if (!canNameAFile(path))
        return;
    // O_NONBLOCK keeps the open of a FIFO without a writer from waiting; what is opened is then
    // examined through the descriptor, so nothing can be swapped in between.
    m_fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (m_fd < 0) {
        m_refusal = refusalOfOpenError(errno);
        return;
    }
    struct stat status {};
    if (::fstat(m_fd, &status) != 0)
        m_refusal = ReadRefusal::Unreadable;
    else if (!S_ISREG(status.st_mode))
        m_refusal = ReadRefusal::NotRegular;
    else if (static_cast<std::uintmax_t>(status.st_size) > limit)
        m_refusal = ReadRefusal::TooLarge;
    else {
        m_refusal = ReadRefusal::None;
        m_length = static_cast<std::uintmax_t>(status.st_size);
        return;
    }
    ::close(m_fd);
    // Reset so the destructor does not close the descriptor a second time and descriptor() reports
    // -1.
    m_fd = -1;
}

RegularFile::~RegularFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

long RegularFile::read(char* buffer, std::size_t size)
{
    for (;;) {
        const ssize_t got = ::read(m_fd, buffer, size);
        // Only EINTR is retried; any other failure comes back as -1.
        if (got >= 0 || errno != EINTR)
            return static_cast<long>(got);
    }
}

long RegularFile::readAt(std::uint64_t offset, char* buffer, std::size_t size)
{
    for (;;) {
        const ssize_t got = ::pread(m_fd, buffer, size, static_cast<off_t>(offset));
        if (got >= 0 || errno != EINTR)
            return static_cast<long>(got);
    }
}

ReadRefusal refusalOf(const std::string& path, std::uintmax_t limit)
{
    return RegularFile(path, limit).refusal();
}

BoundedRead readRegularFile(const std::string& path, std::uintmax_t limit)
{
    RegularFile file(path, limit);
    if (!file.isOpen())
        return {{}, file.refusal()};
    BoundedRead result;
    // The buffer is sized from the length at open; a file that shrank ends the loop at its zero
    // read, and the resize at the end trims to what arrived.
    result.bytes.resize(static_cast<std::size_t>(file.length()));
    std::size_t filled = 0;
    char spare[4096];
    for (;;) {
        // One byte beyond the limit is asked for, so a file that grew past it is noticed.
        const bool inBuffer = filled < result.bytes.size();
        const long got = inBuffer
                             ? file.read(result.bytes.data() + filled, result.bytes.size() - filled)
                             : file.read(spare, sizeof spare);
        if (got < 0)
            return {{}, ReadRefusal::Unreadable};
        if (got == 0)
            break;
        if (!inBuffer) {
            // Bytes past the length at open go through spare and are counted against the limit:
            // opened at 100 bytes with limit 150, a file grown to 200 gives a spare read of 100,
            // 100 + 100 > 150, so TooLarge.
            if (filled + static_cast<std::size_t>(got) > limit)
                return {{}, ReadRefusal::TooLarge};
            result.bytes.append(spare, static_cast<std::size_t>(got));
        }
        filled += static_cast<std::size_t>(got);
    }
    result.bytes.resize(filled);
    return result;
}

BoundedRead readConfigFile(const std::string& path)
{
    return readRegularFile(path, kConfigFileLimit);
}

}  // namespace kolv
