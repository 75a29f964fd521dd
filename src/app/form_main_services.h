#pragma once
// Everything the main window asks of the desktop and of the other windows, as replaceable
// functions: the message box, the shell's default handler, the emulator start, the settings
// dialogs and the background graphic window. The program uses desktopServices(); widget tests
// put recording stand-ins in their place, so that nothing blocks and nothing leaves the test.

#include "app/emulator_folder_dialogs.h"
#include "app/emulator_stop_question.h"
#include "catalogue/roms_directory.h"
#include "common/clock.h"
#include "common/run_log.h"
#include "config/emulator_path.h"
#include "config/file_set.h"
#include "launch/emulator_end.h"
#include "launch/launch_plan.h"
#include "settings/settings_store.h"

#include <QIcon>
#include <QString>

#include <functional>
#include <memory>
#include <string>

class QWidget;

namespace kolv {
class WineSession;
}

namespace kolv::app {

// What a settings dialog takes from the main window when it opens.
struct DialogRequest {
    GameContext context;
    std::string kolvVer;
    SettingsStore& settings;
    const Clock& clock;
    QIcon icon;
    // How the emulator names our paths in the files the dialogs write; empty: as they are.
    PathForEmulator pathForEmulator;
};

// What the background graphic window takes from the main window after a launch.
struct BackgroundRequest {
    std::string gameLine;
    std::string screenshotPath;  // the current screenshot path, its default picture
    SettingsStore& settings;
    QIcon icon;
    RunLog log;  // where a picture that cannot be decoded is noted
    // Stop Emulator in its menu: whether there is an emulator to stop, and the main window's
    // stop, which closes the background window too.
    std::function<bool()> emulatorRunning;
    std::function<void()> stopEmulator;
};

using DialogOpener = std::function<void(QWidget* owner, const DialogRequest& request)>;

struct FormMainServices {
    // An information box; modal, it returns when the user closed it.
    std::function<void(QWidget* owner, const QString& text, const QString& title)> message;
    // The emulator's output when it holds "ERROR", under a title that names the game; modal.
    std::function<void(QWidget* owner, const QString& output, const QString& title)> outputErrors;
    std::function<bool(const std::string& address)> openAddress;
    std::function<bool(const std::string& path)> openFile;
    // Starts the emulator as the plan says; with collectOutput its output goes to output.txt.
    std::function<void(const LaunchPlan& plan, bool collectOutput)> startEmulator;
    // Asked before a launch touches any file: false when the emulator cannot be started at all
    // (the player has been told why). It may wait, the window painting, until what the
    // emulator runs in is ready.
    std::function<bool(QWidget* owner)> emulatorReady = [](QWidget*) { return true; };
    // Whether the emulator that KolvFE started last still runs; only that one is ever ended.
    std::function<bool()> emulatorRunning = [] { return false; };
    // Ends it (asked first, then by force) and says how it ended; it may take the grace of
    // the polite request and a little more.
    std::function<EmulatorEnd()> stopEmulator = [] { return EmulatorEnd::AlreadyEnded; };
    // Play while it runs: the question and the player's answer.
    std::function<StopAnswer(QWidget* owner, const QString& gameLine)> askStopFirst;

    DialogOpener openCoreSettings;  // "&Setup..."
    DialogOpener openRenderer;      // "&Video Setup..." with D3D or OGL
    DialogOpener openGlide;         // "&Video Setup..." with Glide
    DialogOpener openController;    // "&Controller Setup..."
    std::function<void(QWidget* owner, const BackgroundRequest& request)> showBackground;
    // Closes the background window while it is open; nothing otherwise.
    std::function<void()> closeBackground = [] {};
    // The first run's question for the emulator folder and "Emulator Folder...".
    EmulatorFolderDialogs emulatorFolder;
    // Opens the program's log (Help > "Show Log"); the command is hidden without it.
    std::function<void(QWidget* owner)> showLog;

    // The Linux folder of a Windows path in the emulator's files (kolv.cfg's roms folder);
    // empty when the emulator's drives are unknown.
    WindowsPathMapper linuxPathOf;
    // How the emulator in an emulator folder names our paths (their Windows form under Wine);
    // empty, or giving an empty function: as they are.
    std::function<PathForEmulator(const std::string& appPath)> pathFormFor;

    // Why the background window cannot catch the emulator's window here (no X server); empty
    // where it can.
    QString backgroundUnavailable;

    // The run's log: the start-up's facts and every file read as unreadable, and why.
    RunLog log;

    // How long a pad's button has been held.
    std::shared_ptr<const SteadyClock> steadyClock = std::make_shared<SystemSteadyClock>();

    // How long after a start the emulator's output is checked, in milliseconds.
    int launchWaitMs = 2000;
};

// The real ones: message boxes, the desktop, the emulator process and the dialogs.
FormMainServices desktopServices();
// The same, with each launch written to the run's log and Help > "Show Log" opening it, and,
// with a Wine session, a Windows emulator (and trainer) started through it.
FormMainServices desktopServices(const RunLog& log, std::shared_ptr<WineSession> wine = nullptr);

}  // namespace kolv::app
