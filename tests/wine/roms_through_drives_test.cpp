// A kolv.cfg that names its roms folder in Windows form, as one written for the emulator
// under Wine or brought from a Windows machine does: the ROM filter looks in the folder the
// prefix's drive gives, and a drive the prefix lacks gives no folder at all.
#include "catalogue/fill_game_list.h"
#include "settings/settings_keys.h"
#include "settings/settings_store.h"
#include "temp_folder.h"
#include "wine/drive_map.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace kolv::wine {
namespace {

using ::testing::ElementsAre;

TEST(RomsThroughDrives, WindowsRomsFolderFiltersByTheArchivesOnItsDrive)
{
    test::TempFolder folder;
    folder.makeFolder("prefix/dosdevices");
    std::filesystem::create_directory_symlink("../drive_c", folder / "prefix/dosdevices/c:");
    folder.write("prefix/drive_c/EMU/Roms/STARGLAD.zip", "PK");
    folder.write("prefix/drive_c/EMU/Roms/sfexp.zip", "PK");
    // The emulator folder's own roms folder holds another game: it must not count.
    folder.write("emu/roms/sfex.zip", "PK");
    folder.write("emu/gamelist.txt", "80 A user line without a romset\r\n");
    const std::string appPath = folder / "emu/";
    const DriveMap drives(folder / "prefix");
    const WindowsPathMapper toLinux = [&drives](std::string_view path) {
        return drives.toLinux(path);
    };
    MemorySettingsStore settings;
    settings.write(std::string(keys::ListAvailableGames.section),
                   std::string(keys::ListAvailableGames.key), "1");

    const struct {
        std::string romsLine;
        std::vector<std::string> expected;
    } cases[] = {
        {"--roms-directory=C:\\EMU\\roms\\",
         {"1 Star Gladiator (US 960627)", "5 Street Fighter EX Plus (US 970407)",
          "7 Street Fighter EX Plus (JP 970311)", "80 A user line without a romset"}},
        {"--roms-directory=\"c:/emu/ROMS\"",
         {"1 Star Gladiator (US 960627)", "5 Street Fighter EX Plus (US 970407)",
          "7 Street Fighter EX Plus (JP 970311)", "80 A user line without a romset"}},
        // An unmapped drive and a missing folder are no folder: no archive, and not the
        // emulator folder's roms either.
        {"--roms-directory=Q:\\EMU\\roms\\", {"80 A user line without a romset"}},
        {"--roms-directory=C:\\EMU\\missing\\", {"80 A user line without a romset"}},
    };
    for (const auto& c : cases) {
        folder.write("emu/kolv.cfg", c.romsLine + "\r\n");
        GameList list;
        const GameListFill fill = FillGameList(list, appPath, "1.02", settings, nullptr, toLinux);
        EXPECT_EQ(fill.lines, c.expected) << c.romsLine;
    }
    // Without a mapping a Windows path names no folder.
    folder.write("emu/kolv.cfg", "--roms-directory=C:\\EMU\\roms\\\r\n");
    GameList list;
    EXPECT_THAT(FillGameList(list, appPath, "1.02", settings).lines,
                ElementsAre("80 A user line without a romset"));
}

}  // namespace
}  // namespace kolv::wine
