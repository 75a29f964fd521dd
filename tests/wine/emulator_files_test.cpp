// The files the emulator reads name our paths as the emulator sees them: under Wine the roms
// folder of kolv.cfg and the output line of controller.cfg are Windows paths.
#include "config/controller_settings.h"
#include "config/core_settings.h"
#include "temp_folder.h"
#include "wine/windows_batch.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace kolv::wine {
namespace {

const FixedClock kClock(makeLocalTime(2026, 12, 12, 22, 8, 50));

// An emulator folder inside drive C: of a fake prefix.
struct FilesFixture {
    FilesFixture()
    {
        folder.makeFolder("prefix/dosdevices");
        folder.makeFolder("prefix/drive_c/EMU/roms");
        std::filesystem::create_directory_symlink("../drive_c", folder / "prefix/dosdevices/c:");
    }
    std::string appPath() const { return folder / "prefix/drive_c/EMU/"; }
    test::TempFolder folder;
};

TEST(WindowsPathForm, GivesTheWindowsFormOrLeavesThePath)
{
    const FilesFixture fixture;
    const PathForEmulator form = windowsPathForm(DriveMap(fixture.folder / "prefix"), 1252);
    const std::string app = fixture.appPath();
    const std::pair<std::string, std::string> cases[] = {
        {app + "roms", "C:\\EMU\\roms"},
        {app, "C:\\EMU\\"},
        {app + "caf\xC3\xA9", "C:\\EMU\\caf\xE9"},
        // No Windows form in the code page: kept, the emulator reports what it cannot open.
        {app + "\xD0\x98", app + "\xD0\x98"},
        {"roms", "roms"},
        {"C:\\EMU\\roms", "C:\\EMU\\roms"},
        {"", ""},
    };
    for (const auto& [path, expected] : cases)
        EXPECT_EQ(form(path), expected) << path;
}

TEST(EmulatorFiles, KolvCfgNamesTheRomsFolderInWindowsForm)
{
    const FilesFixture fixture;
    const GameContext context{fixture.appPath(), "", false};
    MemorySettingsStore settings;
    rewriteCoreFile(context, "1.02", settings, kClock,
                    windowsPathForm(DriveMap(fixture.folder / "prefix"), 1252));
    const std::string written = fixture.folder.read("prefix/drive_c/EMU/kolv.cfg");
    EXPECT_NE(written.find("\r\n--roms-directory=C:\\EMU\\roms\r\n"), std::string::npos) << written;
    // A Windows roms folder read back is kept as it is, with or without a form.
    rewriteCoreFile(context, "1.02", settings, kClock);
    EXPECT_NE(fixture.folder.read("prefix/drive_c/EMU/kolv.cfg")
                  .find("\r\n--roms-directory=c:\\emu\\roms\r\n"),
              std::string::npos);
    // Without a form a Linux folder is written as it is.
    std::filesystem::remove(fixture.folder / "prefix/drive_c/EMU/kolv.cfg");
    rewriteCoreFile(context, "1.02", settings, kClock);
    EXPECT_NE(fixture.folder.read("prefix/drive_c/EMU/kolv.cfg")
                  .find("\r\n--roms-directory=" + fixture.appPath() + "roms\r\n"),
              std::string::npos);
}

TEST(EmulatorFiles, ControllerOutputLineNamesTheFolderInWindowsForm)
{
    const FilesFixture fixture;
    const GameContext context{fixture.appPath(), "", false};
    const ControllerSettings settings = ControllerSettings::load(context);
    ASSERT_TRUE(settings.accept(context, kClock,
                                windowsPathForm(DriveMap(fixture.folder / "prefix"), 1252)));
    const std::string written = fixture.folder.read("prefix/drive_c/EMU/controller.cfg");
    EXPECT_NE(written.find("\r\noutput = \"C:\\EMU\\pmerror.txt\"\r\n"), std::string::npos)
        << written;
}

}  // namespace
}  // namespace kolv::wine
