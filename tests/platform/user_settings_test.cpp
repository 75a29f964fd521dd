#include "platform/user_settings.h"
#include "temp_folder.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <filesystem>

namespace kolv {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

// A settings file that is a FIFO would keep the store's first read waiting for ever; one of
// 2 GB would fill the memory. Both are moved aside and the run starts on the defaults, with a
// store that keeps what is written.
TEST(OpenUserSettings, AnUnusableFileIsMovedAsideAndTheRunStartsOnTheDefaults)
{
    const struct {
        const char* what;
        void (*make)(const TempFolder&);
    } cases[] = {
        {"FIFO", [](const TempFolder& f) { f.makeFifo("KolvFE/KolvFE.ini"); }},
        {"2 GB sparse",
         [](const TempFolder& f) { f.writeSparse("KolvFE/KolvFE.ini", 2ULL << 30); }},
        {"folder", [](const TempFolder& f) { f.makeFolder("KolvFE/KolvFE.ini"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TempFolder config;
        c.make(config);
        QElapsedTimer clock;
        clock.start();
        const UserSettings settings =
            openUserSettings(QString::fromStdString(config / "KolvFE/KolvFE.ini"));
        EXPECT_EQ(settings.store->read("Settings", "LastUsedGame", "0"), "0");
        settings.store->write("Settings", "LastUsedGame", "3");
        EXPECT_EQ(settings.store->read("Settings", "LastUsedGame", "0"), "3");
        EXPECT_LT(clock.elapsed(), 1000);
        EXPECT_NE(settings.note.find("moved aside"), std::string::npos) << settings.note;
        EXPECT_EQ(
            std::distance(fs::directory_iterator(config / "KolvFE"), fs::directory_iterator()),
            2);  // the new file and the one moved aside
    }
}

TEST(OpenUserSettings, AUsableFileIsReadAsItIs)
{
    const TempFolder config;
    config.write("KolvFE/KolvFE.ini", "[Settings]\nLastUsedGame=7\n");
    const UserSettings settings =
        openUserSettings(QString::fromStdString(config / "KolvFE/KolvFE.ini"));
    EXPECT_EQ(settings.store->read("Settings", "LastUsedGame", "0"), "7");
    EXPECT_TRUE(settings.note.empty());
}

}  // namespace
}  // namespace kolv
