#pragma once
// The start-up of the front end, everything that needs no window: which emulator folder and
// version, what the previous run left in the settings store, which renderer plug-in to copy.
// The main window applies the result to its widgets in the same order.

#include "common/run_log.h"
#include "common/shown_text.h"
#include "launch/launch_plan.h"
#include "settings/settings_keys.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kolv {

// The message when the emulator's program is missing: %1 its path.
inline constexpr const char* kMissingFile = KOLV_TEXT("%1 does not exist.");

struct StartupHooks {
    // Loads and accepts the core settings without a window, in the layout of the version.
    std::function<void(const GameContext& context, std::string_view kolvVer)> rewriteCoreFile;
    // Builds the game list of the version; returns its game lines.
    std::function<std::vector<std::string>(const std::string& appPath, std::string_view kolvVer)>
        fillGameList;
    // Where files treated as unreadable are noted.
    RunLog log;
};

struct StartupState {
    std::string appPath;  // always ends with '/'
    std::string exePath;
    std::string kolvVer;
    // kMissingFile in English, for exePath, when the emulator is missing; Play is then disabled.
    std::optional<std::string> missingEmulatorMessage;
    bool versionChanged = false;  // kolv.cfg was rewritten in the layout of the new version
    std::string creditLine;

    std::vector<std::string> games;
    bool gameListEnabled = true;
    bool playEnabled = true;
    int selectedGame = -1;  // position in games, -1 when none

    RendererOption renderer = RendererOption::D3D;
    std::array<bool, 3> rendererEnabled{};  // D3D, OGL, Glide: plug-in file present
    bool rendererPluginCopied = false;

    // Switch states 0, 1 or 2; nothing when the stored text could not be taken, so the switch
    // stays as laid out (off).
    std::optional<int> closeState;
    std::optional<int> gameSettingState;
    std::optional<int> logState;
    int shotInterval = keys::ShotInterval.defaultValue();
    bool useBackground = false;
    bool trainerVisible = false;
    bool startTrainer = false;
};

// appPath from the "AppPath" setting or, when it is absent, ownFolder; one final '/'. A
// relative folder is made absolute from the current folder.
std::string resolveAppPath(const SettingsStore& settings, const std::string& ownFolder);

// What the game list and Play offer: an empty list disables both, and Play also needs the
// emulator.
struct ListAvailability {
    bool listEnabled = true;
    bool playEnabled = true;
};
ListAvailability listAvailability(std::size_t gameCount, bool emulatorPresent);

// The position selected after the list was filled (first entry selected): the stored
// position when it is inside the list, else the first entry; -1 only for an empty list.
int restoredGamePosition(std::string_view storedText, std::size_t gameCount);

// The renderer option: renderer.klv identified by length, else the stored choice.
RendererOption chooseRenderer(const std::string& appPath, std::string_view storedChoice);

// The plug-in file of an option, e.g. "ogl_renderer.klv".
std::string_view pluginFileName(RendererOption option);

// Copies the option's plug-in over renderer.klv when the plug-in exists. Returns whether it did.
// A plug-in that is there but is no regular file, or is larger than a plug-in can be, is noted
// in log and not copied.
bool selectRendererPlugin(const std::string& appPath, RendererOption option,
                          const RunLog& log = RunLog());

// All steps in order (the single-instance check comes before, in the program's main).
StartupState startUp(SettingsStore& settings, const std::string& ownFolder,
                     const StartupHooks& hooks);

// The state the main window stores when it closes, in the order it is stored.
struct ClosingState {
    int selectedGame = -1;
    int closeState = 0;
    int gameSettingState = 0;
    int logState = 0;
    std::string kolvVer;
    RendererOption renderer = RendererOption::D3D;
};
void storeClosingState(SettingsStore& settings, const ClosingState& state);

}  // namespace kolv
