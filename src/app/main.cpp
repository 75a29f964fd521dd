// KolvFE: one front end per user; a second start ends at once and touches nothing.
#include "app/font_warm_up.h"
#include "app/form_main.h"
#include "app/wine_note.h"
#include "emulator/emulator_facts.h"
#include "platform/qt_settings_store.h"
#include "platform/single_instance.h"
#include "platform/wine_session.h"

#include <QApplication>
#include <QFile>
#include <QTimer>

#include <memory>

int main(int argc, char** argv)
{
    kolv::SingleInstance instance;
    if (!instance.acquire())
        return 0;

    // The background window hosts the emulator's X11 window in one native child widget; the
    // widgets around it must not become native windows too.
    QApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    kolv::ui::FontWarmUp fonts;
    QApplication application(argc, argv);
    kolv::QtSettingsStore settings;
    kolv::SystemClock clock;
    fonts.wait();
    const std::string ownFolder = QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
    // A Windows Kolv.exe runs through Wine, with the batch runner that lies next to kolvfe.
    const auto wine = std::make_shared<kolv::WineSession>(
        kolv::wine::readWineSettings(settings), ownFolder + "/kolvfe-batchrun.exe");
    kolv::ui::FormMain window(settings, ownFolder, clock, kolv::ui::desktopServices(wine));
    kolv::ui::WineNote note(&window);
    QObject::connect(wine.get(), &kolv::WineSession::preparingChanged, &note,
                     &kolv::ui::WineNote::setPreparing);
    window.show();
    // Wine gets ready once the window is up, never delaying it.
    QTimer::singleShot(0, wine.get(), [&wine, &window] {
        wine->begin(window.appPath() + std::string(kolv::files::Emulator));
    });
    return application.exec();
}
