#pragma once
// Which platform plug-in the front end runs on. The background window catches the emulator's
// window as an X11 window (Wine's windows are X11 windows, under XWayland as well), so KolvFE
// runs on xcb wherever an X server is reachable, unless the user chose a platform.

#include "app/command_line.h"

#include <QString>

#include <string>
#include <string_view>
#include <vector>

namespace kolv::app {

struct DisplayChoice {
    std::vector<std::string> qtArguments;  // added to Qt's own: "-platform xcb", or nothing
    std::string logLine;                   // why, for the run's log
};

// qpaPlatform and display are the environment's QT_QPA_PLATFORM and DISPLAY, empty when unset.
DisplayChoice chooseDisplay(const CommandLine& line, std::string_view qpaPlatform,
                            std::string_view display);

// Why the background window cannot catch the emulator's window on the platform Qt runs on
// (its name, as QGuiApplication gives it), in the language in use; empty on X11.
QString backgroundUnavailableReason(std::string_view platformName);

}  // namespace kolv::app
