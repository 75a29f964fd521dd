// Every settings dialog that the main window opens dates the file it writes with the main
// window's clock, the controller dialog included.

#include "app/form_main_services.h"
#include "common/clock.h"
#include "settings/settings_store.h"
#include "support/temp_folder.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>

namespace kolv::test {
namespace {

TEST(DialogDesktop, EveryDialogDatesItsFileWithTheMainWindowsClock)
{
    const app::FormMainServices real = app::desktopServices();
    const struct {
        const char* file;
        app::DialogOpener open;
    } cases[] = {
        {"kolv.cfg", real.openCoreSettings},
        {"renderer.cfg", real.openRenderer},
        {"glide_renderer.cfg", real.openGlide},
        {"controller.cfg", real.openController},
    };
    const FixedClock clock(makeLocalTime(2001, 2, 3, 4, 5, 6));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const TempFolder emu;
        MemorySettingsStore settings;
        const app::DialogRequest request{
            GameContext{emu.path(), "", false}, "1.02", settings, clock, QIcon(), {}};
        // Enter accepts each dialog once it is up.
        QTimer::singleShot(0, [] {
            if (QWidget* dialog = QApplication::activeModalWidget())
                QTest::keyClick(dialog, Qt::Key_Return);
        });
        c.open(nullptr, request);
        const std::string text = emu.read(c.file);
        EXPECT_NE(text.find(dateTimeText(clock.now())), std::string::npos) << text;
    }
}

}  // namespace
}  // namespace kolv::test
