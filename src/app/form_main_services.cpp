#include "app/form_main_services.h"

#include "app/screenful_message.h"
#include "platform/desktop_services.h"
#include "platform/emulator_process.h"
#include "ui/form_bezel.h"
#include "ui/form_config.h"
#include "ui/form_controller.h"
#include "ui/form_glide.h"
#include "ui/form_video.h"

namespace kolv::app {
namespace {

void openCoreSettings(QWidget* owner, const DialogRequest& request)
{
    ui::FormConfig dialog(request.context, request.kolvVer, request.settings, request.clock, owner);
    dialog.exec();
}

void openRenderer(QWidget* owner, const DialogRequest& request)
{
    ui::FormVideo dialog(request.context, request.clock, owner);
    dialog.exec();
}

void openGlide(QWidget* owner, const DialogRequest& request)
{
    ui::FormGlide dialog(request.context, request.clock, owner);
    dialog.exec();
}

void openController(QWidget* owner, const DialogRequest& request)
{
    ui::FormController dialog(request.context, request.icon, owner);
    dialog.exec();
}

void showBackground(QWidget* owner, const BackgroundRequest& request)
{
    ui::FormBezel window(request.gameLine, request.screenshotPath, request.settings, request.icon,
                     owner);
    window.exec();
}

}  // namespace

FormMainServices desktopServices()
{
    FormMainServices services;
    services.message = showScreenfulInformation;
    services.openAddress = [](const std::string& address) { return kolv::openAddress(address); };
    services.openFile = [](const std::string& path) { return kolv::openFile(path); };
    services.startEmulator = [](const LaunchPlan& plan, bool collectOutput) {
        // A start that fails leaves its reason in output.txt for the output check.
        kolv::startEmulator(plan, collectOutput);
    };
    services.openCoreSettings = openCoreSettings;
    services.openRenderer = openRenderer;
    services.openGlide = openGlide;
    services.openController = openController;
    services.showBackground = showBackground;
    services.emulatorFolder = systemEmulatorFolderDialogs();
    return services;
}

FormMainServices desktopServices(const RunLog& log)
{
    FormMainServices services = desktopServices();
    services.startEmulator = [log](const LaunchPlan& plan, bool collectOutput) {
        std::string command = "launch: " + plan.exePath;
        for (const auto& argument : plan.arguments)
            command += " [" + argument + "]";
        log.line(command + " in " + plan.workingFolder);
        const StartOutcome outcome = kolv::startEmulator(plan, collectOutput);
        if (!outcome.started)
            log.line("launch failed: " + outcome.error.toStdString());
    };
    services.showLog = [log] { kolv::openFile(log.path()); };
    return services;
}

}  // namespace kolv::app
