// KolvFE: one front end per user; a second start ends at once and touches nothing.
#include "app/command_line.h"
#include "app/display_choice.h"
#include "app/font_warm_up.h"
#include "app/form_main.h"
#include "app/translations.h"
#include "emulator/emulator_facts.h"
#include "platform/helper_programs.h"
#include "platform/program_restart.h"
#include "platform/run_log_path.h"
#include "platform/single_instance.h"
#include "platform/user_settings.h"
#include "platform/wine_session.h"
#include "qt_text/qt_text.h"
#include "ui/accessibility.h"
#include "ui/shared_palette_style.h"
#include "wine/wine_setup.h"

#include <QApplication>
#include <QFile>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// --help, --version or a misuse: answered without a display, a lock or the settings.
int answer(const kolv::CommandLine& line)
{
    switch (line.action) {
    case kolv::CommandLineAction::Help:
        std::fputs(kolv::helpText().c_str(), stdout);
        return 0;
    case kolv::CommandLineAction::Version:
        std::fputs(kolv::versionText().c_str(), stdout);
        return 0;
    case kolv::CommandLineAction::Misuse:
    case kolv::CommandLineAction::Run:
        break;
    }
    std::fprintf(stderr, "kolvfe: %s\n%s", line.problem.c_str(), kolv::usageText().c_str());
    return kolv::kMisuseExitCode;
}

struct Outcome {
    int exitCode = 0;
    bool restart = false;
};

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// The C form of the arguments, pointing into them, as QApplication keeps it for its life.
std::vector<char*> pointersInto(std::vector<std::string>& arguments)
{
    std::vector<char*> pointers;
    for (std::string& argument : arguments)
        pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    return pointers;
}

Outcome runFrontEnd(std::vector<std::string> qtArguments, const kolv::app::DisplayChoice& display,
                    const std::string& ownPath)
{
    kolv::SingleInstance instance;
    if (!instance.acquire())
        return {};

    kolv::app::FontWarmUp fonts;
    qtArguments.insert(qtArguments.end(), display.qtArguments.begin(), display.qtArguments.end());
    std::vector<char*> argv = pointersInto(qtArguments);
    int argc = static_cast<int>(qtArguments.size());
    QApplication application(argc, argv.data());
    // Every text in the desktop's language, Qt's own included; English where there is none.
    const kolv::app::Translations translations(QLocale::system());
    // The dialogs' coloured controls are drawn without leaving drawings behind at every opening.
    kolv::ui::installProgramStyle();
    // A screen reader hears the switches as buttons that stay pressed, with their state.
    kolv::ui::installAccessibleControls();
    // Lets the desktop match the window with the menu entry of the same name.
    QGuiApplication::setDesktopFileName(QStringLiteral(KOLVFE_APP_ID));
    const kolv::RunLog log(kolv::runLogPath());
    log.startRun();
    log.line("KolvFE " + kolv::programVersion() + " started from " + ownPath);
    log.line(display.logLine);
    log.line("texts in "
             + (translations.language().isEmpty() ? std::string("English")
                                                  : translations.language().toStdString()));
    for (const std::string& lock : instance.passedOver())
        log.line("lock " + lock + " is not a regular file that can be locked: passed over");
    const kolv::UserSettings settings = kolv::openUserSettings();
    if (!settings.note.empty())
        log.line(settings.note);
    kolv::SystemClock clock;
    fonts.wait();
    const std::string ownFolder = kolv::fileNameBytes(QCoreApplication::applicationDirPath());
    // A Windows Kolv.exe runs through Wine, with the batch runner of this build or install.
    const auto wine = std::make_shared<kolv::WineSession>(
        kolv::wine::readWineSettings(*settings.store), kolv::batchRunnerCandidates(ownFolder), log);
    kolv::app::FormMainServices services = kolv::app::desktopServices(log, wine);
    services.backgroundUnavailable =
        kolv::app::backgroundUnavailableReason(QGuiApplication::platformName().toStdString());
    kolv::app::FormMain window(*settings.store, ownFolder, clock, std::move(services));
    QObject::connect(wine.get(), &kolv::WineSession::preparingChanged, &window,
                     &kolv::app::FormMain::setWinePreparing);
    window.show();
    // Wine gets ready once the window is up, never delaying it; without an emulator folder
    // there is nothing for it to run.
    QTimer::singleShot(0, wine.get(), [&wine, &window] {
        if (!window.exePath().empty())
            wine->begin(window.exePath());
    });
    const int exitCode = application.exec();
    return {exitCode, window.restartRequested()};
}

}  // namespace

int main(int argc, char** argv)
{
    const kolv::CommandLine line = kolv::parseCommandLine({argv + 1, argv + argc});
    if (line.action != kolv::CommandLineAction::Run)
        return answer(line);

    // Taken before Qt removes its own options from argv: a new start gets them all again.
    const std::vector<std::string> arguments(argv, argv + argc);
    const std::string ownPath = kolv::ownProgramPath();
    const kolv::app::DisplayChoice display =
        kolv::app::chooseDisplay(line, environment("QT_QPA_PLATFORM"), environment("DISPLAY"));
    const Outcome outcome = runFrontEnd(arguments, display, ownPath);
    // The lock is free again here, so the new process is not taken for a second start. The
    // program is started by its path: an upgrade put the new one there.
    if (outcome.restart && !kolv::startProgramAgain(ownPath, arguments))
        std::fprintf(stderr, "kolvfe: could not start again\n");
    return outcome.exitCode;
}
