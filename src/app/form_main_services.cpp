#include "app/form_main_services.h"

#include "app/form_main.h"
#include "app/log_window.h"
#include "common/files.h"
#include "platform/desktop_services.h"
#include "platform/emulator_process.h"
#include "platform/process_stop.h"
#include "platform/wine_session.h"
#include "ui/form_bezel.h"
#include "ui/form_config.h"
#include "ui/form_controller.h"
#include "ui/form_glide.h"
#include "ui/form_video.h"
#include "ui/input_blocker.h"
#include "ui/output_errors_message.h"
#include "ui/screenful_message.h"
#include "wine/pe_format.h"

#include <QEventLoop>
#include <QMessageBox>
#include <QPointer>

namespace kolv::app {
namespace {

// Every dialog gets the main window's clock and the emulator's form of a path.
ui::DialogDesktop desktopOf(const DialogRequest& request)
{
    return {.clock = request.clock, .pathForEmulator = request.pathForEmulator};
}

void openCoreSettings(QWidget* owner, const DialogRequest& request)
{
    ui::FormConfig dialog(request.context, request.kolvVer, request.settings, desktopOf(request),
                          owner);
    dialog.exec();
}

void openRenderer(QWidget* owner, const DialogRequest& request)
{
    ui::FormVideo dialog(request.context, desktopOf(request), owner);
    dialog.exec();
}

void openGlide(QWidget* owner, const DialogRequest& request)
{
    ui::FormGlide dialog(request.context, desktopOf(request), owner);
    dialog.exec();
}

void openController(QWidget* owner, const DialogRequest& request)
{
    ui::FormController dialog(request.context, request.icon, desktopOf(request), owner);
    dialog.exec();
}

// open names the window while it is open, so that a stop can close it.
void showBackground(QWidget* owner, const BackgroundRequest& request, QPointer<QDialog>& open)
{
    ui::FormBezel window(request.gameLine, request.screenshotPath, request.settings, request.icon,
                         owner);
    window.setLog(request.log);
    window.setStopEmulator(request.emulatorRunning, request.stopEmulator);
    open = &window;
    window.exec();
}

// The emulator that KolvFE started last: by a process descriptor when it started it itself,
// through the Wine session's batch runner when Wine did.
struct StartedEmulator {
    ProcessHandle process;
    bool throughWine = false;
};

void holdStartedEmulator(FormMainServices& services, std::shared_ptr<StartedEmulator> started,
                         std::shared_ptr<WineSession> wine)
{
    services.emulatorRunning = [started, wine] {
        if (started->throughWine)
            return wine && wine->emulatorRunning();
        return !started->process.ended();
    };
    services.stopEmulator = [started, wine] {
        if (started->throughWine)
            return wine ? wine->stopEmulator() : EmulatorEnd::AlreadyEnded;
        return stopProcess(started->process, kStopGrace);
    };
}

// Wine cannot run the emulator: say what to install. While the prefix is still being made or
// Wine's server is still starting, wait for it, the window painting but taking no input.
bool wineReady(WineSession& wine, QWidget* owner)
{
    // Wine may have been installed (or removed) since the last look.
    wine.check();
    if (const QString problem = wine.problem(); !problem.isEmpty()) {
        ui::showScreenfulInformation(owner, problem, applicationTitle());
        return false;
    }
    if (wine.ready())
        return true;
    const ui::InputBlocker blocker;
    QEventLoop loop;
    QObject::connect(&wine, &WineSession::becameReady, &loop, &QEventLoop::quit);
    loop.exec();
    return true;
}

}  // namespace

FormMainServices desktopServices()
{
    FormMainServices services;
    services.message = ui::showScreenfulInformation;
    services.outputErrors = ui::showOutputErrors;
    services.openAddress = [](const std::string& address) { return kolv::openAddress(address); };
    services.openFile = [](const std::string& path) { return kolv::openFile(path); };
    auto started = std::make_shared<StartedEmulator>();
    services.startEmulator = [started](const LaunchPlan& plan, bool collectOutput) {
        started->process = kolv::startEmulator(plan, collectOutput).process;
    };
    holdStartedEmulator(services, started, nullptr);
    services.askStopFirst = [](QWidget* owner, const QString& gameLine) {
        return askStopFirst(owner, gameLine, applicationTitle());
    };
    services.openCoreSettings = openCoreSettings;
    services.openRenderer = openRenderer;
    services.openGlide = openGlide;
    services.openController = openController;
    auto background = std::make_shared<QPointer<QDialog>>();
    services.showBackground = [background](QWidget* owner, const BackgroundRequest& request) {
        showBackground(owner, request, *background);
    };
    services.closeBackground = [background] {
        if (*background)
            (*background)->close();
    };
    services.emulatorFolder = systemEmulatorFolderDialogs();
    return services;
}

FormMainServices desktopServices(const RunLog& log, std::shared_ptr<WineSession> wine)
{
    FormMainServices services = desktopServices();
    services.log = log;
    auto started = std::make_shared<StartedEmulator>();
    holdStartedEmulator(services, started, wine);
    services.startEmulator = [log, wine, started](const LaunchPlan& plan, bool collectOutput) {
        // Whether Wine runs the emulator is known once the session has looked at Kolv.exe.
        const bool throughWine = wine && wine->usesWine();
        started->throughWine = throughWine;
        started->process = ProcessHandle();
        std::string command = "launch: " + plan.exePath;
        for (const auto& argument : plan.arguments)
            command += " [" + argument + "]";
        log.line(command + " in " + plan.workingFolder + (throughWine ? " through Wine" : ""));
        // A start that fails leaves its reason in output.txt for the output check.
        if (throughWine) {
            wine->start(plan, collectOutput);
            return;
        }
        StartOutcome outcome = kolv::startEmulator(plan, collectOutput);
        if (!outcome.started)
            log.line("launch failed: " + outcome.error.toStdString());
        started->process = std::move(outcome.process);
    };
    services.showLog = [log](QWidget* owner) {
        showLog(owner, log.path(), [](const std::string& path) { return kolv::openFile(path); });
    };
    if (!wine)
        return services;
    services.openFile = [wine](const std::string& path) {
        // The trainer is a Windows program too.
        if (wine->usesWine() && wine::peMachineOfFile(path) != wine::PeMachine::NotPe) {
            wine->check();
            return wine->problem().isEmpty() && wine->startProgram(path, folderOf(path));
        }
        return kolv::openFile(path);
    };
    services.emulatorReady = [wine](QWidget* owner) { return wineReady(*wine, owner); };
    services.linuxPathOf = [wine](std::string_view windowsPath) {
        return wine->linuxPathOf(windowsPath);
    };
    services.pathFormFor = [wine](const std::string& appPath) {
        return wine->pathFormFor(appPath);
    };
    return services;
}

}  // namespace kolv::app
