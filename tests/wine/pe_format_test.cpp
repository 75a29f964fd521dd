#include "temp_folder.h"
#include "wine/pe_format.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <future>

#include <fcntl.h>
#include <unistd.h>

namespace kolv::wine {
namespace {

// An "MZ" file whose PE header offset (at 0x3C) is headerAt, with "PE\0\0" and the machine
// word written there when the file is long enough.
std::string peBytes(std::uint32_t headerAt, std::uint16_t machine, std::size_t length)
{
    std::string bytes(std::max<std::size_t>(length, 0x40), '\0');
    bytes[0] = 'M';
    bytes[1] = 'Z';
    for (int i = 0; i < 4; ++i)
        bytes[0x3C + i] = static_cast<char>((headerAt >> (8 * i)) & 0xFF);
    if (headerAt + 6 <= bytes.size()) {
        bytes.replace(headerAt, 4, std::string("PE\0\0", 4));
        bytes[headerAt + 4] = static_cast<char>(machine & 0xFF);
        bytes[headerAt + 5] = static_cast<char>(machine >> 8);
    }
    bytes.resize(length);
    return bytes;
}

TEST(PeMachine, FromTheHeader)
{
    const struct {
        const char* name;
        std::string bytes;
        PeMachine expected;
    } cases[] = {
        {"i386", peBytes(0x80, 0x14C, 0x200), PeMachine::I386},
        {"amd64", peBytes(0x80, 0x8664, 0x200), PeMachine::Amd64},
        {"arm64", peBytes(0x80, 0xAA64, 0x200), PeMachine::Other},
        {"header right at the end", peBytes(0x80, 0x8664, 0x86), PeMachine::Amd64},
        {"MZ only", std::string("MZ") + std::string(0x40, '\0'), PeMachine::NotPe},
        {"MZ and nothing else", "MZ", PeMachine::NotPe},
        {"truncated in the machine word", peBytes(0x80, 0x14C, 0x85), PeMachine::NotPe},
        {"truncated before the offset", peBytes(0x80, 0x14C, 0x3E), PeMachine::NotPe},
        {"offset out of range", peBytes(0xFFFFFFF0, 0x14C, 0x200), PeMachine::NotPe},
        {"offset beyond the end", peBytes(0x1000, 0x14C, 0x200), PeMachine::NotPe},
        {"NE header",
         [] {
             auto b = peBytes(0x80, 0x14C, 0x200);
             b[0x81] = 'E';
             b[0x80] = 'N';
             return b;
         }(),
         PeMachine::NotPe},
        {"ELF",
         std::string("\x7F"
                     "ELF\x02\x01\x01",
                     7)
             + std::string(0x80, '\0'),
         PeMachine::NotPe},
        {"shell script", "#!/bin/sh\nexec kolv \"$@\"\n", PeMachine::NotPe},
        {"empty", "", PeMachine::NotPe},
    };
    for (const auto& c : cases)
        EXPECT_EQ(peMachineOfBytes(c.bytes), c.expected) << c.name;
}

TEST(PeMachine, OfAFileReadsOnlyWhatItNeeds)
{
    test::TempFolder folder;
    // A header far into a large file: the file is read at the offset, not from the start.
    const std::string big = peBytes(0x90000, 0x14C, 0x90100);
    EXPECT_EQ(peMachineOfFile(folder.write("Kolv.exe", big)), PeMachine::I386);
    EXPECT_EQ(peMachineOfFile(folder.write("empty.exe", "")), PeMachine::NotPe);
    EXPECT_EQ(peMachineOfFile(folder / "absent.exe"), PeMachine::NotPe);
    EXPECT_EQ(peMachineOfFile(folder.makeFolder("folder.exe")), PeMachine::NotPe);
}

// A FIFO or a device in the program's place is no program, and looking at it never waits: a
// FIFO without a writer would hold an ordinary open for ever.
TEST(PeMachine, OfSomethingThatIsNoRegularFileIsNoProgramAndNeverWaits)
{
    test::TempFolder folder;
    std::filesystem::create_symlink("/dev/zero", folder / "device.exe");
    std::filesystem::create_symlink(folder.makeFifo("pipe"), folder / "linked.exe");
    for (const std::string name : {"fifo.exe", "device.exe", "linked.exe"}) {
        SCOPED_TRACE(name);
        const std::string path = name == "fifo.exe" ? folder.makeFifo(name) : folder / name;
        auto looked = std::async(std::launch::async, [path] { return peMachineOfFile(path); });
        if (looked.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
            // Lets the waiting open go, so the test ends with its failure instead of hanging.
            const int writer = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
            ADD_FAILURE() << "the look at the program waits";
            looked.wait();
            if (writer >= 0)
                ::close(writer);
            continue;
        }
        EXPECT_EQ(looked.get(), PeMachine::NotPe);
    }
}

}  // namespace
}  // namespace kolv::wine
