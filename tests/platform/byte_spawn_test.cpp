#include "platform/byte_spawn.h"
#include "support/built_paths.h"
#include "support/wait_for_file.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <fcntl.h>
#include <unistd.h>

namespace kolv {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

// A folder and game file whose names are Latin-1, not UTF-8: the program, its folder and its
// arguments reach the system as these bytes, as KolvFE.bat holds them.
TEST(SpawnDetached, NamesThatAreNotUtf8ArriveAsTheSameBytes)
{
    const TempFolder root;
    const std::string emu = root.makeFolder("Caf\xe9 emu");
    const std::string program = emu + "Kolv.exe";
    root.write("Caf\xe9 emu/Kolv.exe", "#!/bin/sh\npwd\nprintf '[%s]\\n' \"$@\"\n");
    fs::permissions(program, fs::perms::owner_all);
    const std::string argument = "--use-config-file=" + emu + "cfg/72 Caf\xe9 Game_kolv.cfg";

    const SpawnOutcome outcome =
        spawnDetached({program, {"72", argument}, emu, emu + "output.txt"});
    ASSERT_TRUE(outcome.started) << outcome.error;
    EXPECT_TRUE(outcome.outputError.empty());
    const std::string output = test::waitForLine(root, "Caf\xe9 emu/output.txt");
    const std::string folder = emu.substr(0, emu.size() - 1);
    EXPECT_EQ(output, folder + "\n[72]\n[" + argument + "]\n");
}

TEST(SpawnDetached, SaysWhyItCannotStartOrCannotCollectTheOutput)
{
    const TempFolder emu;
    emu.write("Kolv.exe", "#!/bin/sh\necho started > started.txt\n");
    fs::permissions(emu / "Kolv.exe", fs::perms::owner_all);
    emu.write("output.txt/inside", "keep");  // a folder where the output goes

    const SpawnOutcome folderInTheWay =
        spawnDetached({emu / "Kolv.exe", {}, emu.path(), emu / "output.txt"});
    EXPECT_TRUE(folderInTheWay.started);
    EXPECT_NE(folderInTheWay.outputError.find("cannot create the output file"), std::string::npos)
        << folderInTheWay.outputError;
    EXPECT_EQ(test::waitForLine(emu, "started.txt"), "started\n");
    EXPECT_EQ(emu.read("output.txt/inside"), "keep");

    const SpawnOutcome missing = spawnDetached({emu / "absent.exe", {}, emu.path(), ""});
    EXPECT_FALSE(missing.started);
    EXPECT_FALSE(missing.error.empty());
    const SpawnOutcome noFolder = spawnDetached({emu / "Kolv.exe", {}, emu / "nowhere", ""});
    EXPECT_FALSE(noFolder.started);
    EXPECT_NE(noFolder.error.find("emulator folder"), std::string::npos) << noFolder.error;
}

// A descriptor of the caller's that is not close-on-exec, as a library may leave one.
class InheritableDescriptor {
public:
    explicit InheritableDescriptor(const char* path) : m_fd(::open(path, O_RDONLY)) {}
    ~InheritableDescriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    InheritableDescriptor(const InheritableDescriptor&) = delete;
    InheritableDescriptor& operator=(const InheritableDescriptor&) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

// The stand-in writes the descriptors it was started with: only standard input, output and
// error, whether its output goes to a file or nowhere, and whatever the caller holds open.
TEST(SpawnDetached, TheProgramGetsOnlyStandardInputOutputAndError)
{
    const TempFolder emu;
    const InheritableDescriptor inheritable("/dev/null");
    ASSERT_GE(inheritable.fd(), 3);
    ASSERT_EQ(::setenv("KOLV_STANDIN_DESCRIPTORS_FILE", (emu / "fds.txt").c_str(), 1), 0);
    ASSERT_EQ(::setenv("KOLV_STANDIN_EXIT_AFTER_MS", "0", 1), 0);
    for (const std::string& output : {emu / "output.txt", std::string()}) {
        SCOPED_TRACE(output.empty() ? "output nowhere" : "output into a file");
        fs::remove(emu / "fds.txt");
        const SpawnOutcome outcome =
            spawnDetached({test::built::kStandinProgram, {"1"}, emu.path(), output});
        ASSERT_TRUE(outcome.started) << outcome.error;
        EXPECT_EQ(test::waitForLine(emu, "fds.txt"), "0 1 2\n");
    }
    ::unsetenv("KOLV_STANDIN_DESCRIPTORS_FILE");
    ::unsetenv("KOLV_STANDIN_EXIT_AFTER_MS");
}

}  // namespace
}  // namespace kolv
