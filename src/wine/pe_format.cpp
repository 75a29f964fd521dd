/*
 * Tells a PE executable's machine from a byte-reading callback, so the same check runs on a file
 * or on bytes in memory. It checks "MZ", follows the 32-bit offset stored at 0x3C, checks the
 * "PE\0\0" signature there and decodes the 16-bit machine field after it. A short read at any step
 * gives NotPe.
 */
#include "wine/pe_format.h"

#include "common/regular_file.h"

namespace kolv::wine {
namespace {

constexpr std::uint64_t kHeaderOffsetAt = 0x3C;

std::uint32_t littleEndian(std::string_view bytes)
{
    std::uint32_t value = 0;
    // From the last byte to the first: the bytes 0x4C, 0x01 give 0x14C.
    for (std::size_t i = bytes.size(); i-- > 0;)
        value = (value << 8) | static_cast<unsigned char>(bytes[i]);
    return value;
}

}  // namespace

PeMachine peMachine(const ByteReader& read)
{
    if (read(0, 2) != "MZ")
        return PeMachine::NotPe;
    const std::string offsetBytes = read(kHeaderOffsetAt, 4);
    if (offsetBytes.size() != 4)
        return PeMachine::NotPe;
    // Six bytes: the four-byte signature and the two-byte machine field.
    const std::string header = read(littleEndian(offsetBytes), 6);
    if (header.size() != 6 || header.compare(0, 4, std::string_view("PE\0\0", 4)) != 0)
        return PeMachine::NotPe;
    switch (littleEndian(std::string_view(header).substr(4, 2))) {
    case 0x14C:
        return PeMachine::I386;
    case 0x8664:
        return PeMachine::Amd64;
    default:
        return PeMachine::Other;
    }
}

PeMachine peMachineOfBytes(std::string_view bytes)
{
    return peMachine([bytes](std::uint64_t offset, std::size_t count) {
        // Checked before the cast, so an offset beyond size_t's range from a bogus header gives an
        // empty read.
        if (offset >= bytes.size())
            return std::string();
        return std::string(bytes.substr(static_cast<std::size_t>(offset), count));
    });
}

PeMachine peMachineOfFile(const std::string& path)
{
    // A FIFO, device or folder in the program's place is no program, and is never waited on.
    RegularFile file(path, kProgramFileLimit);
    if (!file.isOpen())
        return PeMachine::NotPe;
    return peMachine([&file](std::uint64_t offset, std::size_t count) {
        std::string bytes(count, '\0');
        const long got = file.readAt(offset, bytes.data(), count);
        // A result of zero or below counts as no bytes, which makes the check give NotPe.
        bytes.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
        return bytes;
    });
}

}  // namespace kolv::wine
