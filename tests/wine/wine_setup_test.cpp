/*
 * Tests how Wine is set up for a program. wineSetupFor takes the program's PE machine, the Wine
 * settings, an environment reader and an executable check. It returns whether to use Wine, the
 * loader, the prefix and a problem message. wineServerFor finds the wineserver for a chosen
 * loader, and readWineSettings reads the Wine section of a settings store. Maps and sets back both
 * probes, so no real file or variable is consulted.
 */
#include "wine/wine_setup.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace kolv::wine {
namespace {

struct SetupCase {
    const char* name;
    PeMachine machine;
    WineSettings settings;
    std::map<std::string, std::string> env;
    std::set<std::string> executables;
    bool useWine;
    std::string loader;
    std::string prefix;
    // A substring of the problem text, so the full wording can change without breaking the test.
    std::string problemHolds;  // "" when there must be no problem
};

const std::string k64 = "/usr/lib/wine/wine64";
const std::string k32 = "/usr/lib/wine/wine";

// Off never uses Wine, On uses it even for a non-PE file, and automatic uses it for PE programs.
// The loader and prefix come from the settings first, then WINELOADER and WINEPREFIX, then
// HOME/.wine. With no usable loader the prefix is still filled and the problem suggests an
// install. An i386 program with only the 64-bit loader still gets that loader, but the problem
// names wine32:i386.
TEST(WineSetup, ChoosesWineLoaderAndPrefix)
{
    // PATH lets the "wine64 on PATH" case find /usr/bin/wine64.
    const std::map<std::string, std::string> home{{"HOME", "/home/p"}, {"PATH", "/usr/bin"}};
    const WineSettings automatic;
    WineSettings off;
    off.mode = WineMode::Off;
    WineSettings on;
    on.mode = WineMode::On;
    // named keeps the default mode and sets only the loader and prefix.
    WineSettings named;
    named.loader = "/opt/w/bin/wine";
    named.prefix = "/games/prefix";
    const SetupCase cases[] = {
        {"native program", PeMachine::NotPe, automatic, home, {k64}, false, "", "", ""},
        {"amd64 with Debian's loader",
         PeMachine::Amd64,
         automatic,
         home,
         {k64},
         true,
         k64,
         "/home/p/.wine",
         ""},
        {"i386 with both loaders",
         PeMachine::I386,
         automatic,
         home,
         {k64, k32},
         true,
         k64,
         "/home/p/.wine",
         ""},
        {"i386 with only the 64-bit loader",
         PeMachine::I386,
         automatic,
         home,
         {k64},
         true,
         k64,
         "/home/p/.wine",
         "wine32:i386"},
        {"no Wine at all",
         PeMachine::Amd64,
         automatic,
         home,
         {},
         true,
         "",
         "/home/p/.wine",
         "sudo apt install wine wine64"},
        {"no Wine, 32-bit",
         PeMachine::I386,
         automatic,
         home,
         {},
         true,
         "",
         "/home/p/.wine",
         "wine32:i386"},
        {"wine64 on PATH",
         PeMachine::Amd64,
         automatic,
         home,
         {"/usr/bin/wine64"},
         true,
         "/usr/bin/wine64",
         "/home/p/.wine",
         ""},
        {"off wins over a Windows program", PeMachine::Amd64, off, home, {k64}, false, "", "", ""},
        {"on takes anything through Wine",
         PeMachine::NotPe,
         on,
         home,
         {k64},
         true,
         k64,
         "/home/p/.wine",
         ""},
        {"WINEPREFIX and WINELOADER",
         PeMachine::I386,
         automatic,
         {{"HOME", "/home/p"}, {"WINEPREFIX", "/p2"}, {"WINELOADER", "/x/wine"}},
         {"/x/wine"},
         true,
         "/x/wine",
         "/p2",
         ""},
        {"settings before the environment",
         PeMachine::Amd64,
         named,
         {{"WINEPREFIX", "/p2"}, {"WINELOADER", "/x/wine"}},
         {"/opt/w/bin/wine", "/x/wine"},
         true,
         "/opt/w/bin/wine",
         "/games/prefix",
         ""},
        {"a named loader that cannot run",
         PeMachine::Amd64,
         named,
         home,
         {k64},
         true,
         "/opt/w/bin/wine",
         "/games/prefix",
         "'/opt/w/bin/wine' cannot be run"},
    };
    for (const auto& c : cases) {
        const auto getEnv = [&c](const char* name) -> std::optional<std::string> {
            const auto it = c.env.find(name);
            return it == c.env.end() ? std::nullopt : std::optional(it->second);
        };
        // Only paths listed in the case's set count as executable.
        const auto isExecutable = [&c](const std::string& path) {
            return c.executables.count(path) > 0;
        };
        const WineSetup setup = wineSetupFor(c.machine, c.settings, getEnv, isExecutable);
        EXPECT_EQ(setup.useWine, c.useWine) << c.name;
        EXPECT_EQ(setup.loader, c.loader) << c.name;
        EXPECT_EQ(setup.prefix, c.prefix) << c.name;
        // An empty problemHolds requires no problem at all, not just any problem.
        if (c.problemHolds.empty())
            EXPECT_EQ(setup.problem, "") << c.name;
        else
            EXPECT_NE(setup.problem.find(c.problemHolds), std::string::npos)
                << c.name << ": " << setup.problem;
    }
}

// A WINESERVER that is set but not executable gives nullopt, even with a server beside the loader.
// Without WINESERVER, the search looks only in the loader's own folder. A loader with no folder
// part gets a bare "wineserver".
TEST(WineSetup, FindsTheServerOfTheLoader)
{
    const struct {
        const char* name;
        std::string loader;
        std::map<std::string, std::string> env;
        std::set<std::string> executables;
        std::optional<std::string> server;
    } cases[] = {
        {"Debian's, beside the loader",
         k64,
         {},
         {"/usr/lib/wine/wineserver"},
         "/usr/lib/wine/wineserver"},
        {"a 64-bit name only",
         k64,
         {},
         {"/usr/lib/wine/wineserver64"},
         "/usr/lib/wine/wineserver64"},
        {"WINESERVER wins",
         k64,
         {{"WINESERVER", "/opt/s"}},
         {"/opt/s", "/usr/lib/wine/wineserver"},
         "/opt/s"},
        {"WINESERVER that cannot run",
         k64,
         {{"WINESERVER", "/opt/s"}},
         {"/usr/lib/wine/wineserver"},
         std::nullopt},
        {"none beside a loader of another folder",
         "/opt/w/bin/wine",
         {},
         {"/usr/lib/wine/wineserver"},
         std::nullopt},
        {"a loader without a folder", "wine64", {}, {"wineserver"}, "wineserver"},
    };
    for (const auto& c : cases) {
        const auto getEnv = [&c](const char* name) -> std::optional<std::string> {
            const auto it = c.env.find(name);
            return it == c.env.end() ? std::nullopt : std::optional(it->second);
        };
        const auto isExecutable = [&c](const std::string& path) {
            return c.executables.contains(path);
        };
        EXPECT_EQ(wineServerFor(c.loader, getEnv, isExecutable), c.server) << c.name;
    }
}

// An empty store gives mode Auto and debug "-all". Mode is trimmed and read without regard to
// case, so " OFF " gives Off. An unknown mode falls back to Auto, and the WINEDEBUG key fills
// debug.
TEST(WineSettings, ReadFromTheirOwnSection)
{
    MemorySettingsStore store;
    EXPECT_EQ(readWineSettings(store).mode, WineMode::Auto);
    EXPECT_EQ(readWineSettings(store).debug, "-all");
    store.write("Wine", "Mode", " OFF ");
    store.write("Wine", "Loader", "/opt/wine");
    store.write("Wine", "Prefix", "/p");
    store.write("Wine", "WINEDEBUG", "+seh");
    const WineSettings settings = readWineSettings(store);
    EXPECT_EQ(settings.mode, WineMode::Off);
    EXPECT_EQ(settings.loader, "/opt/wine");
    EXPECT_EQ(settings.prefix, "/p");
    EXPECT_EQ(settings.debug, "+seh");
    store.write("Wine", "Mode", "sometimes");
    EXPECT_EQ(readWineSettings(store).mode, WineMode::Auto);
}

}  // namespace
}  // namespace kolv::wine
