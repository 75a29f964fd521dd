// KolvFE: one front end per user; a second start ends at once and touches nothing.
#include "app/font_warm_up.h"
#include "qt_text/qt_text.h"
#include "app/form_main.h"
#include "platform/user_settings.h"
#include "platform/run_log_path.h"
#include "platform/single_instance.h"

#include <QApplication>
#include <QFile>

int main(int argc, char** argv)
{
    kolv::SingleInstance instance;
    if (!instance.acquire())
        return 0;

    // The background window hosts the emulator's X11 window in one native child widget; the
    // widgets around it must not become native windows too.
    QApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    kolv::app::FontWarmUp fonts;
    QApplication application(argc, argv);
    const kolv::RunLog log(kolv::runLogPath());
    log.startRun();
    log.line("KolvFE started from " + kolv::fileNameBytes(QCoreApplication::applicationFilePath()));
    const kolv::UserSettings settings = kolv::openUserSettings();
    if (!settings.note.empty())
        log.line(settings.note);
    kolv::SystemClock clock;
    fonts.wait();
    const std::string ownFolder = kolv::fileNameBytes(QCoreApplication::applicationDirPath());
    kolv::app::FormMain window(*settings.store, ownFolder, clock, kolv::app::desktopServices(log));
    window.show();
    return application.exec();
}
