#include "app/form_main_services.h"

#include "app/form_main.h"
#include "app/input_blocker.h"
#include "common/files.h"
#include "platform/desktop_services.h"
#include "platform/emulator_process.h"
#include "platform/wine_session.h"
#include "ui/form_bezel.h"
#include "ui/form_config.h"
#include "ui/form_controller.h"
#include "ui/form_glide.h"
#include "ui/form_video.h"
#include "wine/pe_format.h"

#include <QEventLoop>
#include <QMessageBox>

namespace kolv::ui {
namespace {

void showInformation(QWidget* owner, const QString& text, const QString& title)
{
    QMessageBox box(QMessageBox::Information, title,
                    QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")),
                    QMessageBox::Ok, owner);
    // The emulator's output is shown as it is, never interpreted as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void openCoreSettings(QWidget* owner, const DialogRequest& request)
{
    FormConfig dialog(request.context, request.kolvVer, request.settings, request.clock, owner);
    dialog.setPathForEmulator(request.pathForEmulator);
    dialog.exec();
}

void openRenderer(QWidget* owner, const DialogRequest& request)
{
    FormVideo dialog(request.context, request.clock, owner);
    dialog.exec();
}

void openGlide(QWidget* owner, const DialogRequest& request)
{
    FormGlide dialog(request.context, request.clock, owner);
    dialog.exec();
}

void openController(QWidget* owner, const DialogRequest& request)
{
    FormControllerHooks hooks;
    hooks.pathForEmulator = request.pathForEmulator;
    FormController dialog(request.context, request.icon, owner, std::move(hooks));
    dialog.exec();
}

void showBackground(QWidget* owner, const BackgroundRequest& request)
{
    FormBezel window(request.gameLine, request.screenshotPath, request.settings, request.icon,
                     owner);
    window.exec();
}

// Wine cannot run the emulator: say what to install. While the prefix is still being made or
// Wine's server is still starting, wait for it, the window painting but taking no input.
bool wineReady(WineSession& wine, QWidget* owner)
{
    if (const QString problem = wine.problem(); !problem.isEmpty()) {
        showInformation(owner, problem, applicationTitle());
        return false;
    }
    if (wine.ready())
        return true;
    const InputBlocker blocker;
    QEventLoop loop;
    QObject::connect(&wine, &WineSession::becameReady, &loop, &QEventLoop::quit);
    loop.exec();
    return true;
}

}  // namespace

FormMainServices desktopServices(std::shared_ptr<WineSession> wine)
{
    FormMainServices services;
    services.message = showInformation;
    services.openAddress = [](const std::string& address) { return kolv::openAddress(address); };
    services.openFile = [wine](const std::string& path) {
        // The trainer is a Windows program too.
        if (wine && wine->usesWine() && wine::peMachineOfFile(path) != wine::PeMachine::NotPe)
            return wine->problem().isEmpty() && wine->startProgram(path, folderOf(path));
        return kolv::openFile(path);
    };
    services.startEmulator = [wine](const LaunchPlan& plan, bool collectOutput) {
        // A start that fails leaves its reason in output.txt for the output check.
        if (wine && wine->usesWine())
            wine->start(plan, collectOutput);
        else
            kolv::startEmulator(plan, collectOutput);
    };
    if (wine) {
        services.emulatorReady = [wine](QWidget* owner) { return wineReady(*wine, owner); };
        services.linuxPathOf = [wine](std::string_view windowsPath) {
            return wine->linuxPathOf(windowsPath);
        };
        services.pathFormFor = [wine](const std::string& appPath) {
            return wine->pathFormFor(appPath);
        };
    }
    services.openCoreSettings = openCoreSettings;
    services.openRenderer = openRenderer;
    services.openGlide = openGlide;
    services.openController = openController;
    services.showBackground = showBackground;
    return services;
}

}  // namespace kolv::ui
