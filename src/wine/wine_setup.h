#pragma once
// Whether the emulator starts through Wine, and with which loader and prefix. The choice is
// made from the settings of the [Wine] section, the environment and the programs installed;
// when Wine is needed but cannot run the emulator, the player is told what to install.

#include "common/shown_text.h"
#include "settings/settings_store.h"
#include "wine/code_page.h"
#include "wine/pe_format.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kolv::wine {

inline constexpr const char* kSection = "Wine";

enum class WineMode { Auto, On, Off };

struct WineSettings {
    WineMode mode = WineMode::Auto;  // auto: a Windows Kolv.exe runs through Wine
    std::string loader;              // empty: chosen by the program's machine
    std::string prefix;              // empty: WINEPREFIX, else ~/.wine
    std::string debug = "-all";      // WINEDEBUG
};

WineSettings readWineSettings(const SettingsStore& store);

// One paragraph of what the player is told when Wine cannot run the emulator: a text a person
// reads (%1 its argument), then the commands that mend it, one per line, never translated.
struct WineProblemParagraph {
    const char* text = "";
    std::string argument;
    std::vector<std::string_view> commands;
};

struct WineSetup {
    bool useWine = false;
    std::string loader;  // the 64-bit loader; it runs the batch runner
    std::string prefix;
    std::string debug;
    std::vector<WineProblemParagraph> problemParagraphs;  // Wine is needed and cannot run it
    std::string problem;  // the paragraphs in English, for the log; "" when Wine can run it
};

// The prefix: the setting, else WINEPREFIX, else ~/.wine.
std::string prefixFor(const WineSettings& settings, const EnvironmentReader& getEnv);

using IsExecutable = std::function<bool(const std::string& path)>;

WineSetup wineSetupFor(PeMachine machine, const WineSettings& settings,
                       const EnvironmentReader& getEnv, const IsExecutable& isExecutable);

// Wine's server program for a loader: WINESERVER, else the wineserver (or wineserver64) beside
// the loader; nothing when none can be run.
std::optional<std::string> wineServerFor(const std::string& loader, const EnvironmentReader& getEnv,
                                         const IsExecutable& isExecutable);

}  // namespace kolv::wine
