/*
 * Exercises QtSettingsStore, which reads and writes string values by section and key in an INI
 * file named by its path. Each test writes the file by hand or through one store, then reopens it
 * with a fresh store or plain QSettings to see what reached the disk. Game titles containing INI
 * syntax are stored as keys in section BG. An 8-bit AppPath is passed through startUp to check
 * that the emulator folder is found. With no path given, the store places its file under
 * XDG_CONFIG_HOME.
 */
#include "common/files.h"
#include "platform/qt_settings_store.h"
#include "startup/startup.h"
#include "temp_folder.h"

#include <QFile>
#include <QSettings>

#include <gtest/gtest.h>

namespace kolv {
namespace {

using test::TempFolder;

QString iniIn(const TempFolder& folder)
{
    // Each test gets its own folder, so the file is absent unless the test writes it.
    return QString::fromStdString(folder / "KolvFE.ini");
}

TEST(QtSettingsStore, AbsentKeysGiveTheDefault)
{
    TempFolder folder;
    QtSettingsStore store(iniIn(folder));
    EXPECT_EQ(store.read("Settings", "ShotInterval", "5000"), "5000");
    EXPECT_FALSE(folder.exists("KolvFE.ini")) << "reading creates nothing";
}

TEST(QtSettingsStore, GameLinesRoundTripAsOneKeyInSectionBG)
{
    // Each line holds something INI syntax gives a meaning to: =, ;, #, brackets, a backslash, %,
    // slashes, a trailing space, and Latin-1 bytes.
    const std::string lines[] = {
        "24 Xevious 3D/G (JP) Ver. A",
        "12 Kikaioh (JP)",
        "a = b ; c # d",
        "[group]",
        "back\\slash",
        "50% off",
        "27 Caf\xe9 \xa9 8-bit",
        "mixed/\\/\\ end ",
    };
    TempFolder folder;
    {
        QtSettingsStore store(iniIn(folder));
        for (const auto& line : lines)
            store.write("BG", line, "/pictures/" + line + ".jpg");
    }
    QtSettingsStore reopened(iniIn(folder));
    for (const auto& line : lines)
        EXPECT_EQ(reopened.read("BG", line, "none"), "/pictures/" + line + ".jpg") << line;

    QSettings raw(iniIn(folder), QSettings::IniFormat);
    // BG must be the only group: QSettings treats a slash in a key as a group separator, so no
    // title may turn into a section of its own.
    EXPECT_EQ(raw.childGroups(), QStringList{QStringLiteral("BG")}) << "no game line made a group";
}

TEST(QtSettingsStore, StoresInTheNamedGroupsAndReadsHandEditedValues)
{
    TempFolder folder;
    folder.write("KolvFE.ini",
                 "[Settings]\nAppPath=/home/j\xc3\xb6rg/emu\nShotInterval=2500\nNote=a, b\n");
    QtSettingsStore store(iniIn(folder));
    EXPECT_EQ(store.read("Settings", "AppPath", ""), "/home/j\xc3\xb6rg/emu");
    EXPECT_EQ(store.read("Settings", "ShotInterval", "5000"), "2500");
    // The comma makes QSettings read the value as a list, and the store gives it back joined
    // without the space.
    EXPECT_EQ(store.read("Settings", "Note", ""), "a,b");
    store.write("Settings", "Bezel", "True");
    EXPECT_NE(folder.read("KolvFE.ini").find("Bezel=True"), std::string::npos);
}

// A settings file edited in an 8-bit code page: the folder's own bytes reach the file system,
// whether the value is written as it is or in quotes.
TEST(QtSettingsStore, AnAppPathInLatin1FindsItsFolder)
{
    TempFolder folder;
    const std::string emu = withTrailingSlash(folder.makeFolder("emu \xa9 caf\xe9"));
    folder.writeSized("emu \xa9 caf\xe9/Kolv.exe", 1000);
    const std::string noSlash = emu.substr(0, emu.size() - 1);
    // Four combinations: the path with and without its trailing slash, each written bare and in
    // quotes.
    for (const std::string& path : {emu, noSlash}) {
        for (const std::string& value : {path, "\"" + path + "\""}) {
            folder.write("KolvFE.ini", "[Settings]\r\nAppPath=" + value + "\r\nClose=1\r\n");
            QtSettingsStore store(iniIn(folder));
            EXPECT_EQ(store.read("Settings", "AppPath", ""), path) << value;
            EXPECT_EQ(store.read("Settings", "Close", ""), "1");

            // startUp is given its own folder as one that does not exist, so only AppPath can lead
            // to Kolv.exe; every form must come back as emu, with its slash.
            const StartupState state = startUp(store, "/nonexistent-own-folder", {});
            EXPECT_EQ(state.appPath, emu);
            EXPECT_FALSE(state.missingEmulatorMessage) << *state.missingEmulatorMessage;
        }
    }
}

TEST(QtSettingsStore, JunkFileGivesDefaultsWithoutCrashing)
{
    TempFolder folder;
    // The junk starts with a NUL byte, so its length comes from sizeof, not from the string's
    // first NUL.
    static constexpr char junk[] = "\x00\xff[[[=\n\x01\x02";
    folder.write("KolvFE.ini", std::string(junk, sizeof junk - 1));
    QtSettingsStore store(iniIn(folder));
    EXPECT_EQ(store.read("Settings", "Close", "0"), "0");
}

TEST(QtSettingsStore, TheUserStoreLivesUnderTheConfigFolder)
{
    TempFolder folder;
    // This changes the environment of the whole process; it is unset after the check so later
    // tests see the normal config folder.
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(folder.path()));
    QtSettingsStore store;
    EXPECT_EQ(store.fileName(), QString::fromStdString(folder / "KolvFE/KolvFE.ini"));
    qunsetenv("XDG_CONFIG_HOME");
}

}  // namespace
}  // namespace kolv
