/*
 * Checks the bounded readers and the atomic writers against whatever may stand at a path.
 * readRegularFile and readConfigFile return bytes only for a regular file within the bound;
 * otherwise they report why through ReadRefusal, with no bytes. copyFileAtomic applies the same
 * checks to its source and leaves the target on refusal. writeFileAtomic replaces the file that a
 * link chain names. Sparse files reach the bounds without writing that many bytes.
 */
#include "common/files.h"
#include "common/regular_file.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace kolv {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

// This is 2 shifted left by 30 bits, or 2147483648 bytes, one more than the largest signed 32-bit
// value.
constexpr std::uintmax_t kTwoGigabytes = 2ULL << 30;

// What stands where a file is read, made in a fresh folder; the path to read.
struct InPlace {
    // Labels the case in failure traces.
    const char* what;
    // Builds the thing at the path in the given folder and returns the path to read.
    std::string (*make)(const TempFolder&);
    // The refusal the read must report; None means the bytes are returned.
    ReadRefusal refusal;
};

// Each entry puts one kind of thing at kolv.cfg. Two of them sit at kConfigFileLimit and one byte
// over it, which is 4194304 bytes by the log text checked below.
const InPlace kInPlace[] = {
    {"small file", [](const TempFolder& f) { return f.write("kolv.cfg", "a\0b\r\n"); },
     ReadRefusal::None},
    {"empty file", [](const TempFolder& f) { return f.write("kolv.cfg", ""); }, ReadRefusal::None},
    {"file at the bound",
     [](const TempFolder& f) { return f.writeSparse("kolv.cfg", kConfigFileLimit); },
     ReadRefusal::None},
    {"one byte over the bound",
     [](const TempFolder& f) { return f.writeSparse("kolv.cfg", kConfigFileLimit + 1); },
     ReadRefusal::TooLarge},
    {"2 GB sparse file",
     [](const TempFolder& f) { return f.writeSparse("kolv.cfg", kTwoGigabytes); },
     ReadRefusal::TooLarge},
    {"FIFO", [](const TempFolder& f) { return f.makeFifo("kolv.cfg"); }, ReadRefusal::NotRegular},
    {"folder", [](const TempFolder& f) { return f.makeFolder("kolv.cfg"); },
     ReadRefusal::NotRegular},
    {"link to /dev/zero",
     [](const TempFolder& f) {
         // /dev/zero never ends, so reading it through the link must be refused rather than run
         // forever.
         fs::create_symlink("/dev/zero", f / "kolv.cfg");
         return f / "kolv.cfg";
     },
     ReadRefusal::NotRegular},
    {"link to a FIFO",
     [](const TempFolder& f) {
         // Opening a FIFO that has no writer can block, and the reader must not wait, even when
         // the FIFO is reached through a link.
         fs::create_symlink(f.makeFifo("pipe"), f / "kolv.cfg");
         return f / "kolv.cfg";
     },
     ReadRefusal::NotRegular},
    {"absent", [](const TempFolder& f) { return f / "kolv.cfg"; }, ReadRefusal::Absent},
};

TEST(ReadRegularFile, ReadsOnlyRegularFilesWithinTheBoundAndNeverWaits)
{
    for (const auto& c : kInPlace) {
        SCOPED_TRACE(c.what);
        const TempFolder emu;
        const std::string path = c.make(emu);
        // readConfigFile bounds at kConfigFileLimit: a file of exactly that size is read, and one
        // byte more is refused.
        const BoundedRead read = readConfigFile(path);
        EXPECT_EQ(read.refusal, c.refusal);
        if (c.refusal == ReadRefusal::None) {
            // The bytes read equal the file's full size, even for the sparse file at the bound.
            EXPECT_EQ(read.bytes.size(), fs::file_size(path));
        } else {
            EXPECT_TRUE(read.bytes.empty());
        }
        // The unbounded reader of the tools refuses what is not a regular file as well.
        if (c.refusal == ReadRefusal::NotRegular) {
            // ReadWholeFile, even with a 16-byte cap, returns empty text for anything that is not
            // a regular file.
            EXPECT_EQ(ReadWholeFile(path, 16), "");
        }
    }
}

TEST(ReadRegularFile, ReturnsTheBytesExactly)
{
    const TempFolder emu;
    const std::string bytes("a\0b\r\n\xff", 6);
    emu.write("kolv.cfg", bytes);
    EXPECT_EQ(readConfigFile(emu / "kolv.cfg").bytes, bytes);
    // A 6-byte file against a bound of 5 is refused as too large.
    EXPECT_EQ(readRegularFile(emu / "kolv.cfg", 5).refusal, ReadRefusal::TooLarge);
}

TEST(ReadRegularFile, SaysWhyForTheLog)
{
    // The log text carries the bound in bytes.
    EXPECT_EQ(describeRefusal(ReadRefusal::TooLarge, kConfigFileLimit),
              "larger than 4194304 bytes");
    EXPECT_EQ(describeRefusal(ReadRefusal::NotRegular, 0), "not a regular file");
}

TEST(CopyFileAtomic, RefusesASourceOverTheBoundOrNotRegularAndLeavesTheTarget)
{
    const struct {
        const char* what;
        std::string (*make)(const TempFolder&);
    } cases[] = {
        {"2 GB sparse plug-in",
         [](const TempFolder& f) { return f.writeSparse("d3d_renderer.klv", kTwoGigabytes); }},
        {"FIFO", [](const TempFolder& f) { return f.makeFifo("d3d_renderer.klv"); }},
        {"folder", [](const TempFolder& f) { return f.makeFolder("d3d_renderer.klv"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TempFolder emu;
        emu.write("renderer.klv", "old");
        // The source is refused either for exceeding kPluginFileLimit or for not being a regular
        // file.
        EXPECT_FALSE(copyFileAtomic(c.make(emu), emu / "renderer.klv", kPluginFileLimit));
        EXPECT_EQ(emu.read("renderer.klv"), "old");
        // The two entries are renderer.klv and the source that was made.
        EXPECT_EQ(std::distance(fs::directory_iterator(emu.path()), fs::directory_iterator()),
                  2);  // no temporary file left
    }
}

TEST(CopyFileAtomic, CopiesAPluginOfAnyLengthUpToTheBoundExactly)
{
    const TempFolder emu;
    // The buffer is 3 MiB plus 7 bytes, filled with i*131 mod 251, so any lost, repeated or
    // shifted tail shows in the compare.
    std::string bytes(3 * 1024 * 1024 + 7, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i * 131 % 251);
    emu.write("ogl_renderer.klv", bytes);
    ASSERT_TRUE(copyFileAtomic(emu / "ogl_renderer.klv", emu / "renderer.klv", kPluginFileLimit));
    EXPECT_EQ(emu.read("renderer.klv"), bytes);
    // The same source against a 1024-byte bound is refused.
    EXPECT_FALSE(copyFileAtomic(emu / "ogl_renderer.klv", emu / "renderer.klv", 1024));
}

// As an editor does: through a link (or a chain of them) the file it names is replaced, with
// the temporary file beside that file; the links stay.
TEST(WriteFileAtomic, WritesThroughSymbolicLinks)
{
    const TempFolder emu;
    const TempFolder elsewhere;
    elsewhere.write("player.cfg", "old");
    fs::create_symlink(elsewhere / "player.cfg", emu / "middle");
    // The link's target "middle" is relative to the link's folder, so kolv.cfg leads through
    // middle to player.cfg elsewhere.
    fs::create_symlink("middle", emu / "kolv.cfg");  // relative to the link's folder
    // A dangling link: writing through it creates new.cfg in the other folder.
    fs::create_symlink(elsewhere / "new.cfg", emu / "renderer.cfg");  // names nothing yet

    ASSERT_TRUE(writeFileAtomic(emu / "kolv.cfg", "new"));
    ASSERT_TRUE(writeFileAtomic(emu / "renderer.cfg", "created"));
    // Source and target both lead to player.cfg, so this copies the file onto itself, and it must
    // still succeed.
    ASSERT_TRUE(copyFileAtomic(emu / "kolv.cfg", emu / "middle", kConfigFileLimit));
    EXPECT_TRUE(fs::is_symlink(emu / "kolv.cfg"));
    EXPECT_TRUE(fs::is_symlink(emu / "middle"));
    EXPECT_TRUE(fs::is_symlink(emu / "renderer.cfg"));
    EXPECT_EQ(elsewhere.read("player.cfg"), "new");
    EXPECT_EQ(elsewhere.read("new.cfg"), "created");
    // Only player.cfg and new.cfg remain, so the temporary files made beside them were removed.
    EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere.path()), fs::directory_iterator()), 2);
    // The emulator folder still holds exactly its three links.
    EXPECT_EQ(std::distance(fs::directory_iterator(emu.path()), fs::directory_iterator()), 3);
}

TEST(WriteFileAtomic, ALinkLoopIsReplacedByTheFile)
{
    const TempFolder emu;
    fs::create_symlink("b", emu / "a");
    fs::create_symlink("a", emu / "b");
    // a and b name each other, so no file is ever reached; the write replaces link a with a
    // regular file, and b stays a link.
    ASSERT_TRUE(writeFileAtomic(emu / "a", "new"));
    EXPECT_FALSE(fs::is_symlink(emu / "a"));
    EXPECT_EQ(emu.read("a"), "new");
}

}  // namespace
}  // namespace kolv
