// The platform plug-in: xcb wherever an X server is reachable, so that the background window
// can catch the emulator's X11 window, unless the user chose one.
#include "app/display_choice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kolv::app {
namespace {

// Each row passes a parsed command line plus QT_QPA_PLATFORM and DISPLAY values as arguments. The
// added Qt arguments are -platform xcb only when no platform was asked for and an X server is
// named, either by DISPLAY or by -display. A platform that was asked for, or no server at all,
// adds nothing. The log line is checked only for the given part.
TEST(DisplayChoice, XcbWhereAnXServerIsReachableUnlessTheUserChose)
{
    const std::vector<std::string> xcb = {"-platform", "xcb"};
    const struct {
        const char* what;
        std::vector<std::string> arguments;
        const char* qpaPlatform;
        const char* display;
        std::vector<std::string> added;
        const char* logged;  // a part of the log line
    } cases[] = {
        {"a Wayland session with XWayland", {}, "", ":0", xcb, "platform xcb on the X server :0"},
        {"an X11 session", {}, "", ":1", xcb, "X server :1"},
        {"-display names the server", {"-display", ":7"}, "", "", xcb, "X server :7"},
        {"QT_QPA_PLATFORM chosen", {}, "wayland", ":0", {}, "wayland, as QT_QPA_PLATFORM asks"},
        {"-platform chosen",
         {"-platform", "offscreen"},
         "wayland",
         ":0",
         {},
         "offscreen, as the command line asks"},
        {"no X server", {}, "", "", {}, "no X server (DISPLAY is not set)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const DisplayChoice choice =
            chooseDisplay(parseCommandLine(c.arguments), c.qpaPlatform, c.display);
        EXPECT_EQ(choice.qtArguments, c.added);
        EXPECT_NE(choice.logLine.find(c.logged), std::string::npos) << choice.logLine;
    }
}

// An empty reason means the background window can work. For each other platform, the reason must
// say an X server is needed and name that platform.
TEST(DisplayChoice, TheBackgroundWindowNeedsX11)
{
    EXPECT_TRUE(backgroundUnavailableReason("xcb").isEmpty());
    for (const char* other : {"wayland", "offscreen", "eglfs"}) {
        const std::string reason = backgroundUnavailableReason(other).toStdString();
        EXPECT_NE(reason.find("needs an X server"), std::string::npos) << other;
        EXPECT_NE(reason.find(other), std::string::npos) << other;
    }
}

}  // namespace
}  // namespace kolv::app
