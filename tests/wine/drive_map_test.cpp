#include "temp_folder.h"
#include "wine/drive_map.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace kolv::wine {
namespace {

namespace fs = std::filesystem;

// A prefix whose dosdevices has: c: -> ../drive_c (relative, as Wine makes it), d: and e: ->
// the same games folder (absolute), f: -> a folder inside drive_c, g: -> a folder that does
// not exist, "c::" (a device, not a drive). Built without Wine.
class FakePrefix {
public:
    explicit FakePrefix(bool withRoot)
    {
        m_folder.makeFolder("prefix/dosdevices");
        m_folder.write("prefix/drive_c/EMU/Kolv.exe", "MZ");
        m_folder.write("prefix/drive_c/EMU/roms/sfa.zip", "PK");
        m_folder.write("prefix/drive_c/nested/inner/file.txt", "x");
        m_folder.write("games/emu/Kolv.exe", "MZ");
        link("c:", "../drive_c");
        link("d:", m_folder / "games");
        link("e:", m_folder / "games");
        link("f:", m_folder / "prefix/drive_c/nested");
        link("g:", m_folder / "nowhere");
        link("c::", "/dev/null");
        if (withRoot)
            link("z:", "/");
    }
    std::string prefix() const { return m_folder / "prefix"; }
    std::string operator/(std::string_view name) const { return m_folder / name; }

private:
    void link(const std::string& name, const std::string& target) const
    {
        fs::create_directory_symlink(target, m_folder / ("prefix/dosdevices/" + name));
    }
    test::TempFolder m_folder;
};

TEST(DriveMap, LinuxPathsToWindows)
{
    const FakePrefix fake(true);
    const DriveMap drives(fake.prefix());
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {fake / "prefix/drive_c/EMU/Kolv.exe", "C:\\EMU\\Kolv.exe"},
        {fake / "prefix/drive_c/EMU/", "C:\\EMU\\"},
        {fake / "prefix/drive_c", "C:\\"},
        {fake / "prefix/drive_c/EMU/not yet written.txt", "C:\\EMU\\not yet written.txt"},
        {fake / "prefix/drive_c/EMU/./roms/../Kolv.exe", "C:\\EMU\\Kolv.exe"},
        // The deepest drive wins: f: lies inside c:.
        {fake / "prefix/drive_c/nested/inner/file.txt", "F:\\inner\\file.txt"},
        // d: and e: share their folder: the lower letter.
        {fake / "games/emu/Kolv.exe", "D:\\emu\\Kolv.exe"},
        // Reached through the dosdevices link itself: the same folder by device and inode.
        {fake / "prefix/dosdevices/c:/EMU/Kolv.exe", "C:\\EMU\\Kolv.exe"},
        {"/usr/bin/", "Z:\\usr\\bin\\"},
        {"/", "Z:\\"},
        {"relative/Kolv.exe", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [linuxPath, windows] : cases)
        EXPECT_EQ(drives.toWindows(linuxPath), windows) << linuxPath;
}

TEST(DriveMap, WithoutARootDriveAPathOutsideTheDrivesHasNoWindowsForm)
{
    const FakePrefix fake(false);
    const DriveMap drives(fake.prefix());
    EXPECT_EQ(drives.toWindows("/usr/bin/"), std::nullopt);
    EXPECT_EQ(drives.toWindows(fake / "prefix/drive_c/EMU/Kolv.exe"), "C:\\EMU\\Kolv.exe");
}

TEST(DriveMap, WindowsPathsToLinux)
{
    const FakePrefix fake(true);
    const DriveMap drives(fake.prefix());
    const std::string c = fake / "prefix/drive_c/";
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"C:\\EMU\\Kolv.exe", c + "EMU/Kolv.exe"},
        {"c:\\emu\\KOLV.EXE", c + "EMU/Kolv.exe"},
        {"C:\\EMU\\roms\\", c + "EMU/roms/"},
        {"c:/emu/ROMS", c + "EMU/roms"},
        {"C:\\EMU\\..\\EMU\\.\\roms\\", c + "EMU/roms/"},
        {"C:\\..\\..\\EMU\\", c + "EMU/"},
        {"C:\\", c},
        {"C:", c},
        {"F:\\INNER\\file.txt", c + "nested/inner/file.txt"},
        {"e:\\emu\\", fake / "games/emu/"},
        {"Z:\\", "/"},
        // No such folder: a missing name, a drive whose folder is gone, an unmapped letter.
        {"C:\\EMU\\missing\\", std::nullopt},
        {"G:\\", std::nullopt},
        {"Q:\\EMU\\roms\\", std::nullopt},
        // Not a drive path at all.
        {"\\\\server\\share\\", std::nullopt},
        {"roms\\", std::nullopt},
        {"C:roms", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [windows, linuxPath] : cases)
        EXPECT_EQ(drives.toLinux(windows), linuxPath) << windows;
}

TEST(DriveMap, APrefixNotMadeYetHasTheDrivesOfANewPrefix)
{
    test::TempFolder folder;
    const DriveMap drives(folder / "new prefix");
    EXPECT_EQ(drives.toWindows("/usr/"), "Z:\\usr\\");
    EXPECT_EQ(drives.toLinux("Z:\\usr\\"), "/usr/");
    // Its drive_c does not exist yet: C: names no folder.
    EXPECT_EQ(drives.toLinux("C:\\"), std::nullopt);
}

TEST(DriveMap, APrefixWithAnEmptyDosdevicesHasNoDrives)
{
    test::TempFolder folder;
    folder.makeFolder("prefix/dosdevices");
    const DriveMap drives(folder / "prefix");
    EXPECT_TRUE(drives.empty());
    EXPECT_EQ(drives.toWindows("/usr/"), std::nullopt);
    EXPECT_EQ(drives.toLinux("C:\\"), std::nullopt);
}

}  // namespace
}  // namespace kolv::wine
