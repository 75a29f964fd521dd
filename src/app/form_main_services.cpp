#include "app/form_main_services.h"

#include "platform/desktop_services.h"
#include "platform/emulator_process.h"

#include <QMessageBox>

#if __has_include("ui/form_config.h")
#include "ui/form_config.h"
#define KOLVFE_HAS_FORM_CONFIG 1
#endif
#if __has_include("ui/form_video.h")
#include "ui/form_video.h"
#define KOLVFE_HAS_FORM_VIDEO 1
#endif
#if __has_include("ui/form_glide.h")
#include "ui/form_glide.h"
#define KOLVFE_HAS_FORM_GLIDE 1
#endif
#if __has_include("ui/form_bezel.h")
#include "ui/form_bezel.h"
#define KOLVFE_HAS_FORM_BEZEL 1
#endif
#if __has_include("ui/form_controller.h")
#include "ui/form_controller.h"
#define KOLVFE_HAS_FORM_CONTROLLER 1
#endif

namespace kolv::ui {
namespace {

void showInformation(QWidget* owner, const QString& text, const QString& title)
{
    QMessageBox box(QMessageBox::Information, title, QString(text).replace(QStringLiteral("\r\n"),
                                                                          QStringLiteral("\n")),
                    QMessageBox::Ok, owner);
    // The emulator's output is shown as it is, never interpreted as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

DialogOpener coreSettingsOpener()
{
#ifdef KOLVFE_HAS_FORM_CONFIG
    return [](QWidget* owner, const DialogRequest& request) {
        FormConfig dialog(request.context, request.kolvVer, request.settings, request.clock, owner);
        dialog.exec();
    };
#else
    return [](QWidget*, const DialogRequest&) {};
#endif
}

DialogOpener rendererOpener()
{
#ifdef KOLVFE_HAS_FORM_VIDEO
    return [](QWidget* owner, const DialogRequest& request) {
        FormVideo dialog(request.context, request.clock, owner);
        dialog.exec();
    };
#else
    return [](QWidget*, const DialogRequest&) {};
#endif
}

DialogOpener glideOpener()
{
#ifdef KOLVFE_HAS_FORM_GLIDE
    return [](QWidget* owner, const DialogRequest& request) {
        FormGlide dialog(request.context, request.clock, owner);
        dialog.exec();
    };
#else
    return [](QWidget*, const DialogRequest&) {};
#endif
}

DialogOpener controllerOpener()
{
#ifdef KOLVFE_HAS_FORM_CONTROLLER
    return [](QWidget* owner, const DialogRequest& request) {
        FormController dialog(request.context, request.icon, owner);
        dialog.exec();
    };
#else
    return [](QWidget*, const DialogRequest&) {};
#endif
}

void showBackground([[maybe_unused]] QWidget* owner,
                    [[maybe_unused]] const BackgroundRequest& request)
{
#ifdef KOLVFE_HAS_FORM_BEZEL
    FormBezel window(request.gameLine, request.screenshotPath, request.settings, request.icon,
                     owner);
    window.exec();
#endif
}

}  // namespace

FormMainServices desktopServices()
{
    FormMainServices services;
    services.message = showInformation;
    services.openAddress = [](const std::string& address) { return kolv::openAddress(address); };
    services.openFile = [](const std::string& path) { return kolv::openFile(path); };
    services.startEmulator = [](const LaunchPlan& plan, bool collectOutput) {
        // A start that fails leaves its reason in output.txt for the output check.
        kolv::startEmulator(plan, collectOutput);
    };
    services.openCoreSettings = coreSettingsOpener();
    services.openRenderer = rendererOpener();
    services.openGlide = glideOpener();
    services.openController = controllerOpener();
    services.showBackground = showBackground;
    return services;
}

}  // namespace kolv::ui
