// KolvFE: one front end per user; a second start ends at once and touches nothing.
#include "app/font_warm_up.h"
#include "qt_text/qt_text.h"
#include "app/form_main.h"
#include "platform/user_settings.h"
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
    const kolv::UserSettings settings = kolv::openUserSettings();
    if (!settings.note.empty())
        qWarning("%s", settings.note.c_str());
    kolv::SystemClock clock;
    fonts.wait();
    const std::string ownFolder = kolv::fileNameBytes(QCoreApplication::applicationDirPath());
    kolv::app::FormMain window(*settings.store, ownFolder, clock, kolv::app::desktopServices());
    window.show();
    return application.exec();
}
