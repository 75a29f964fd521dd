#pragma once
// Telling a Windows program from anything else by its header: "MZ", the 32-bit offset of the
// PE header at 0x3C, "PE\0\0" there and the machine word after it. A Windows Kolv.exe is started
// through Wine; any other file (the native stand-in, a user's own script) is started directly.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kolv::wine {

enum class PeMachine { NotPe, I386, Amd64, Other };

// Reads count bytes at offset; fewer (or none) when the file ends before.
using ByteReader = std::function<std::string(std::uint64_t offset, std::size_t count)>;

PeMachine peMachine(const ByteReader& read);

// The same on bytes in memory (the whole file or its beginning).
PeMachine peMachineOfBytes(std::string_view bytes);

// The same on a file; NotPe when it cannot be read.
PeMachine peMachineOfFile(const std::string& path);

}  // namespace kolv::wine
