// The program on a settings file that is damaged or cannot be written: it starts on the
// defaults, runs and closes without crashing, and leaves what stands in the file's place.
#include "form_main_fixture.h"
#include "platform/qt_settings_store.h"

#include <QComboBox>

namespace kolv::test {
namespace {

std::string withNulBytes()
{
    static constexpr char bytes[] = "\0\0[Settings\0]\n\0=\0\n\0\0\0\n[BG]\0\n";
    return std::string(bytes, sizeof bytes - 1);
}

TEST(SettingsFaults, TheWindowStartsOnTheDefaultsAndCloses)
{
    const struct {
        const char* what;
        std::string bytes;
        bool folder;  // a folder holds the file's place
    } cases[] = {
        {"a folder in its place", "", true},
        {"junk", "\xff\xfe[[[=\n\x01\x02]]]\nGameSetting==0\n[\n", false},
        {"NUL bytes", withNulBytes(), false},
        // Every settings write rewrites the whole file, and start-up and closing write a dozen
        // keys: a ten megabyte line (read and written by the store's own test) takes seconds
        // each time, so the window gets one megabyte.
        {"a one megabyte line", "[Settings]\nNote=" + std::string(1 << 20, 'x') + "\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FormMainFixture f;
        f.emu.writeSized("Kolv.exe", kLength09);
        const TempFolder config;
        if (c.folder)
            config.write("KolvFE.ini/keep", "a folder's content");
        else
            config.write("KolvFE.ini", c.bytes);
        QtSettingsStore store(QString::fromStdString(config / "KolvFE.ini"));
        const FixedClock clock(makeLocalTime(2026, 12, 12, 12, 0, 0));

        auto window = std::make_unique<app::FormMain>(store, f.emu.path(), clock, f.services());
        window->show();
        EXPECT_EQ(window->appPath(), f.emu.path());
        EXPECT_EQ(window->kolvVer(), "0.9");
        EXPECT_TRUE(window->gameSettingOn());
        EXPECT_GT(window->findChild<QComboBox*>(QStringLiteral("cmbGames"))->count(), 0);
        EXPECT_TRUE(f.recorder.messages.empty());
        window->close();
        window.reset();
        if (c.folder) {
            EXPECT_EQ(config.read("KolvFE.ini/keep"), "a folder's content");
        }
    }
}

}  // namespace
}  // namespace kolv::test
