/*
 * Picks the Qt platform arguments and a log line saying why, by a fixed precedence: a -platform on
 * the command line, then QT_QPA_PLATFORM, then any reachable X server, which forces xcb. The
 * second function turns the platform Qt actually runs on into a translated reason, empty only on
 * xcb.
 */
#include "app/display_choice.h"

#include <QCoreApplication>

namespace kolv::app {
namespace {

constexpr std::string_view kX11Platform = "xcb";

}  // namespace

DisplayChoice chooseDisplay(const CommandLine& line, std::string_view qpaPlatform,
                            std::string_view display)
{
    if (!line.platform.empty())
        return {{}, "platform " + line.platform + ", as the command line asks"};
    if (!qpaPlatform.empty())
        return {{}, "platform " + std::string(qpaPlatform) + ", as QT_QPA_PLATFORM asks"};
    // A -display given on the command line wins over DISPLAY; whichever is non-empty sends Qt to
    // xcb.
    const std::string server = !line.displayName.empty() ? line.displayName : std::string(display);
    if (!server.empty())
        return {{"-platform", std::string(kX11Platform)},
                "platform " + std::string(kX11Platform) + " on the X server " + server
                    + ", where the background window can catch the emulator's window"};
    // Like the two branches above, this adds no Qt arguments, leaving the platform to Qt.
    return {{},
            "no X server (DISPLAY is not set): platform as Qt chooses, without the "
            "background window"};
}

QString backgroundUnavailableReason(std::string_view platformName)
{
    // Any other name, an empty one included, gets the reason with that name put in.
    if (platformName == kX11Platform)
        return {};
    return QCoreApplication::translate("kolv::app::DisplayChoice",
                                       "The background window needs an X server (X11 or "
                                       "XWayland) to catch the emulator's window; KolvFE runs "
                                       "on \"%1\".")
        .arg(QString::fromUtf8(platformName.data(), static_cast<qsizetype>(platformName.size())));
}

}  // namespace kolv::app
