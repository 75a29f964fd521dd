/*
 * Checks what the emulator helpers read from files in a temporary folder. Each case writes a file
 * of a chosen length, sets its time through setLocalModificationTime, and compares the version,
 * renderer kind, plugin date, network client and credit texts that the helpers report. In the
 * version table, length alone decides except for one length, where the time around one boundary
 * second picks between two versions. Absent, empty, folder and dangling entries, and the unknown
 * lengths tried, all read as "0.9".
 */
#include "common/clock.h"
#include "emulator/detection.h"
#include "emulator/emulator_facts.h"
#include "emulator/emulator_program.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <vector>

namespace kolv {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

// mktime reads the fields as local time, so the file gets the same wall-clock moment in any time
// zone. The result goes through system_clock because last_write_time takes a file_clock time
// point.
void setLocalModificationTime(const std::string& path, std::tm local)
{
    const std::time_t seconds = std::mktime(&local);
    const auto systemTime = std::chrono::system_clock::from_time_t(seconds);
    fs::last_write_time(path, std::chrono::file_clock::from_sys(systemTime));
}

// One row of the version table: the length written, the local modification time set afterwards,
// and the version detectVersion must give.
struct VersionCase {
    std::uintmax_t length;
    std::tm modified;
    std::string version;
};

TEST(VersionDetection, LengthAndForOneLengthTheDateDecide)
{
    // Three times one second apart around the boundary. The 647168 rows show that the boundary
    // second itself still reads as 1.0 and only a later time gives 1.01.
    const std::tm before = makeLocalTime(2004, 10, 24, 7, 18, 59);
    const std::tm exactly = makeLocalTime(2004, 10, 24, 7, 19, 0);
    const std::tm after = makeLocalTime(2004, 10, 24, 7, 19, 1);
    const VersionCase cases[] = {
        {434176, after, "0.5"},
        {651264, before, "1.02"},
        {647168, before, "1.0"},
        {647168, exactly, "1.0"},
        {647168, after, "1.01"},
        {647169, after, "0.9"},
        {647168, makeLocalTime(2010, 1, 1), "1.01"},
        {1, after, "0.9"},
    };
    TempFolder emu;
    for (const auto& c : cases) {
        // Each row writes Kolv.exe again with its own length and only then sets the time, since
        // writing the file would change its modification time. The length is printed to name a
        // failing row.
        const std::string exe = emu.writeSized("Kolv.exe", static_cast<std::size_t>(c.length));
        setLocalModificationTime(exe, c.modified);
        EXPECT_EQ(detectVersion(exe), c.version) << c.length;
    }
}

TEST(VersionDetection, AMissingOrUnusableEmulatorIsVersion09)
{
    TempFolder emu;
    // An empty file, a folder and a link to a name never created each stand for an emulator that
    // cannot be measured, while absent.exe is never written at all.
    emu.write("empty.exe", "");
    emu.makeFolder("folder.exe");
    fs::create_symlink(emu / "gone", emu / "dangling.exe");
    for (const char* name : {"absent.exe", "empty.exe", "folder.exe", "dangling.exe"})
        EXPECT_EQ(detectVersion(emu / name), "0.9") << name;
}

// A folder copied from another system may spell the program in any letter case; the name that
// is there is the one measured (and later started).
TEST(EmulatorProgram, FoundInAnyLetterCase)
{
    const struct {
        const char* name;
        std::vector<std::string> present;  // files of the folder, "name/" a folder
        std::string found;                 // the name emulatorProgramIn gives
        std::string version;
    } cases[] = {
        {"exact name", {"Kolv.exe"}, "Kolv.exe", "1.02"},
        {"upper case", {"KOLV.EXE"}, "KOLV.EXE", "1.02"},
        {"lower case", {"kolv.exe"}, "kolv.exe", "1.02"},
        {"exact name wins over another case", {"KOLV.EXE", "Kolv.exe"}, "Kolv.exe", "1.02"},
        {"absent: the usual name", {"readme.txt"}, "Kolv.exe", "0.9"},
        {"a folder of that name is no program", {"KOLV.EXE/"}, "KOLV.EXE", "0.9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder emu;
        for (const std::string& file : c.present) {
            // A trailing slash in the table marks a folder to create instead of a file. Files get
            // the length that the table expects to read as 1.02.
            if (file.back() == '/')
                emu.makeFolder(file.substr(0, file.size() - 1));
            else
                emu.writeSized(file, 651264);
        }
        // The folder is given both as emu.path() and with its last character cut, so
        // emulatorProgramIn must find the same program with or without the final separator.
        for (const std::string& folder :
             {emu.path(), emu.path().substr(0, emu.path().size() - 1)}) {
            const std::string program = emulatorProgramIn(folder);
            EXPECT_EQ(program, emu / c.found);
            // The folder-named case still returns its name, but detectVersion then gives 0.9
            // because a folder is no measurable program.
            EXPECT_EQ(detectVersion(program), c.version);
        }
    }
}

TEST(RendererIdentification, ByLength)
{
    TempFolder emu;
    // Only exact lengths match: 204800 is the OpenGL renderer, but one byte more is neither kind.
    const std::tuple<std::size_t, bool, bool> cases[] = {
        {294912, true, false},
        {299008, true, false},
        {204800, false, true},
        {204801, false, false},
    };
    for (const auto& [length, glide, ogl] : cases) {
        const std::string path = emu.writeSized("renderer.klv", length);
        EXPECT_EQ(IsGlideRenderer(path), glide) << length;
        EXPECT_EQ(IsOglRenderer(path), ogl) << length;
    }
    // An absent renderer file is simply neither kind.
    EXPECT_FALSE(IsGlideRenderer(emu / "absent.klv"));
    EXPECT_FALSE(IsOglRenderer(emu / "absent.klv"));
}

TEST(PluginFacts, ControllerDateAndNetworkClient)
{
    TempFolder emu;
    // Before anything is written, both facts come out absent.
    EXPECT_FALSE(controllerPluginDate(emu.path()));
    EXPECT_FALSE(kailleraClientPresent(emu.path()));
    const std::string plugin = emu.write("controller.klv", "x");
    setLocalModificationTime(plugin, makeLocalTime(2002, 6, 25, 12, 0, 0));
    const auto date = controllerPluginDate(emu.path());
    ASSERT_TRUE(date);
    // tm_year counts from 1900 and tm_mon from zero, so the year and month set above read as 102
    // and 5.
    EXPECT_EQ(date->tm_year, 102);
    EXPECT_EQ(date->tm_mon, 5);
    EXPECT_EQ(date->tm_mday, 25);
    emu.write("kailleraclient.dll", "x");
    EXPECT_TRUE(kailleraClientPresent(emu.path()));
}

TEST(EmulatorFacts, CreditLinesAndTheOneWindowTitle)
{
    // rfind from position 0 tests only a prefix. The window title takes no version and begins with
    // the 0.9-beta wording.
    EXPECT_EQ(emulatorCreditLine("1.02").rfind("KoLv 1.02 ", 0), 0u);
    EXPECT_NE(emulatorCreditLine("1.0").find("1997-2004"), std::string::npos);
    EXPECT_EQ(emulatorCreditLine("0.9").rfind("Kolv 2002 0.9-beta ", 0), 0u);
    EXPECT_NE(emulatorCreditLine("0.5").find("1997-2002"), std::string::npos);
    EXPECT_EQ(emulatorWindowTitle().rfind("KoLv 2002 0.9-beta ", 0), 0u);
}

}  // namespace
}  // namespace kolv
