// A settings file that is damaged or cannot be written: every read gives the default, writes
// neither crash nor destroy what is in the file's place.
#include "platform/qt_settings_store.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <string>

namespace kolv {
namespace {

using test::TempFolder;

struct BadSettingsFile {
    const char* what;
    std::string bytes;  // the file's content
    bool folder;        // a folder holds the file's place instead
    bool readable;      // the INI reader makes sense of it, so a write rewrites it
};

std::string longLine()
{
    std::string line = "[Settings]\nClose=";
    line.append(10 * 1024 * 1024, 'x');
    return line + "\n";
}

constexpr char kNulBytes[] = "[Settings]\0Close=1\0\0\nGameSetting\0=0\n";

const BadSettingsFile kBadFiles[] = {
    {"a folder in its place", "", true, false},
    {"junk", "\xff\xfe[[[=\n\x01\x02]]]\n==\n[\n", false, false},
    {"NUL bytes", std::string(kNulBytes, sizeof kNulBytes - 1), false, true},
    {"a ten megabyte line", longLine(), false, true},
    {"a ten megabyte section name", "[" + std::string(10 * 1024 * 1024, 'S') + "\nClose=1\n", false,
     false},
};

TEST(QtSettingsStoreFaults, ReadsGiveDefaultsAndWritesDoNotCrash)
{
    for (const auto& c : kBadFiles) {
        SCOPED_TRACE(c.what);
        const TempFolder folder;
        if (c.folder)
            folder.write("KolvFE.ini/keep", "a folder's content");
        else
            folder.write("KolvFE.ini", c.bytes);
        QtSettingsStore store(QString::fromStdString(folder / "KolvFE.ini"));
        EXPECT_EQ(store.read("Settings", "ShotInterval", "5000"), "5000");
        EXPECT_EQ(store.read("BG", "12 Kikaioh (JP)", "none"), "none");

        store.write("Settings", "LastUsedGame", "11");
        if (c.folder) {
            EXPECT_EQ(folder.read("KolvFE.ini/keep"), "a folder's content");
        } else if (c.readable) {
            const QtSettingsStore reopened(QString::fromStdString(folder / "KolvFE.ini"));
            EXPECT_EQ(reopened.read("Settings", "LastUsedGame", "absent"), "11");
        } else {
            // What the reader cannot make sense of is left for the player to mend.
            EXPECT_EQ(folder.read("KolvFE.ini"), c.bytes);
        }
    }
}

}  // namespace
}  // namespace kolv
