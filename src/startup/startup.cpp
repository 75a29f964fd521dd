/*
 * Performs the window-free start-up in a fixed order. The emulator folder and version come first
 * because the game list, the renderer and the trainer checks all read state.appPath and
 * state.kolvVer. Each step fills its part of StartupState, and the hooks supply the window-side
 * work of rewriting the core file and building the list. storeClosingState writes back the keys
 * that the next startUp reads.
 */
#include "startup/startup.h"

#include "common/files.h"
#include "common/regular_file.h"
#include "emulator/detection.h"
#include "emulator/emulator_facts.h"
#include "emulator/emulator_program.h"
#include "settings/settings_keys.h"
#include "settings/settings_values.h"

#include <filesystem>

namespace kolv {
namespace {

constexpr std::array<RendererOption, 3> kRendererOptions = {
    RendererOption::D3D, RendererOption::OGL, RendererOption::Glide};

void detectEmulator(StartupState& state, SettingsStore& settings, const std::string& ownFolder)
{
    state.appPath = resolveAppPath(settings, ownFolder);
    state.exePath = emulatorProgramIn(state.appPath);
    state.kolvVer = detectVersion(state.exePath);
    // A missing program still leaves appPath and kolvVer set, so the later steps run; only Play is
    // switched off and the message recorded.
    if (!FileExists(state.exePath)) {
        state.missingEmulatorMessage = fillText(kMissingFile, {state.exePath});
        state.playEnabled = false;
    }
}

void fillGames(StartupState& state, SettingsStore& settings, const StartupHooks& hooks)
{
    if (hooks.fillGameList)
        state.games = hooks.fillGameList(state.appPath, state.kolvVer);
    if (state.games.empty()) {
        // With no games, both the list and Play are disabled; an absent missingEmulatorMessage
        // stands for the emulator being present.
        const ListAvailability offered = listAvailability(0, !state.missingEmulatorMessage);
        state.gameListEnabled = offered.listEnabled;
        state.playEnabled = offered.playEnabled;
        state.selectedGame = -1;
        return;
    }
    // A non-empty list always gets a position inside it, falling back to 0.
    state.selectedGame =
        restoredGamePosition(readSettingText(settings, keys::LastUsedGame), state.games.size());
}

void selectRenderer(StartupState& state, SettingsStore& settings, const RunLog& log)
{
    state.renderer =
        chooseRenderer(state.appPath, readSettingText(settings, keys::LastUsedRenderer));
    // The plug-in is copied before the presence flags are gathered; a failed copy only leaves
    // rendererPluginCopied false.
    state.rendererPluginCopied = selectRendererPlugin(state.appPath, state.renderer, log);
    for (const RendererOption option : kRendererOptions)
        state.rendererEnabled[static_cast<std::size_t>(option)] =
            FileExists(state.appPath + std::string(pluginFileName(option)));
}

void readPreferences(StartupState& state, SettingsStore& settings)
{
    // A switch whose stored state it cannot take stays as laid out.
    state.closeState = readSetting(settings, keys::Close);
    state.gameSettingState = readSetting(settings, keys::GameSetting);
    state.logState = readSetting(settings, keys::Log);
    state.shotInterval = readSettingOrDefault(settings, keys::ShotInterval);
    state.useBackground = readSettingOrDefault(settings, keys::Bezel);
    state.trainerVisible = trainerOffered(state.appPath, state.kolvVer);
    // StartTrainer is read only when the trainer is offered; otherwise startTrainer stays false
    // whatever is stored.
    state.startTrainer = state.trainerVisible && readSettingOrDefault(settings, keys::StartTrainer);
}

// A relative folder is taken from where the program was started, once: the emulator is
// started in the folder itself, where the same relative name would name another place.
std::string absoluteFolder(const std::string& folder)
{
    // An empty folder or one starting with '/' is returned unchanged. If the current folder cannot
    // be read, the relative name is kept as it is.
    if (folder.empty() || folder.front() == '/')
        return folder;
    std::error_code error;
    const std::filesystem::path current = std::filesystem::current_path(error);
    return error ? folder : withTrailingSlash(current.string()) + folder;
}

}  // namespace

std::string resolveAppPath(const SettingsStore& settings, const std::string& ownFolder)
{
    const std::string stored = settings.read(std::string(keys::AppPath.section),
                                             std::string(keys::AppPath.key), ownFolder);
    // ownFolder is the default of the read, so an absent key yields the own folder, which also
    // passes through absoluteFolder and gets its final '/'.
    return withTrailingSlash(absoluteFolder(stored));
}

ListAvailability listAvailability(std::size_t gameCount, bool emulatorPresent)
{
    return {gameCount > 0, gameCount > 0 && emulatorPresent};
}

int restoredGamePosition(std::string_view storedText, std::size_t gameCount)
{
    if (gameCount == 0)
        return -1;
    const auto position = readListPosition(storedText);
    // For example, with 3 games, a stored "5" or "-1" gives 0 and "2abc" gives 2.
    if (!position || *position < 0 || static_cast<std::size_t>(*position) >= gameCount)
        return 0;
    return *position;
}

RendererOption chooseRenderer(const std::string& appPath, std::string_view storedChoice)
{
    const std::string renderer = appPath + std::string(files::Renderer);
    // The file already in place decides first. The stored choice matters only when renderer.klv is
    // identified as neither Glide nor OGL, and any text other than "1" or "2" means D3D.
    if (IsGlideRenderer(renderer))
        return RendererOption::Glide;
    if (IsOglRenderer(renderer))
        return RendererOption::OGL;
    if (storedChoice == "1")
        return RendererOption::OGL;
    if (storedChoice == "2")
        return RendererOption::Glide;
    return RendererOption::D3D;
}

std::string_view pluginFileName(RendererOption option)
{
    switch (option) {
    case RendererOption::OGL:
        return files::OglPlugin;
    case RendererOption::Glide:
        return files::GlidePlugin;
    case RendererOption::D3D:
        break;
    }
    // D3D leaves the switch, so any value that is neither OGL nor Glide yields the D3D plug-in.
    return files::D3dPlugin;
}

bool selectRendererPlugin(const std::string& appPath, RendererOption option, const RunLog& log)
{
    const std::string plugin = appPath + std::string(pluginFileName(option));
    const ReadRefusal refusal = refusalOf(plugin, kPluginFileLimit);
    log.unreadable(plugin, refusal, kPluginFileLimit);
    // The copy is attempted only for a plug-in with no read refusal that exists; a refusal or a
    // missing file returns false without copying.
    return refusal == ReadRefusal::None && FileExists(plugin)
           && copyFileAtomic(plugin, appPath + std::string(files::Renderer), kPluginFileLimit);
}

StartupState startUp(SettingsStore& settings, const std::string& ownFolder,
                     const StartupHooks& hooks)
{
    StartupState state;
    detectEmulator(state, settings, ownFolder);
    // The version is compared before the list is built, so the core file is rewritten in the new
    // version's layout before fillGameList runs.
    state.versionChanged = readSettingOrDefault(settings, keys::LastUsedVersion) != state.kolvVer;
    if (state.versionChanged && hooks.rewriteCoreFile) {
        // The switch is still off and the list empty here: only the common kolv.cfg is rewritten.
        hooks.rewriteCoreFile(GameContext{state.appPath, "", false, hooks.log}, state.kolvVer);
    }
    state.creditLine = emulatorCreditLine(state.kolvVer);
    fillGames(state, settings, hooks);
    selectRenderer(state, settings, hooks.log);
    readPreferences(state, settings);
    return state;
}

void storeClosingState(SettingsStore& settings, const ClosingState& state)
{
    // A selection of -1 (none) is stored as it is, and restoredGamePosition reads it back as the
    // first entry.
    writeSetting(settings, keys::LastUsedGame, static_cast<std::int16_t>(state.selectedGame));
    writeSetting(settings, keys::Close, state.closeState);
    writeSetting(settings, keys::GameSetting, state.gameSettingState);
    writeSetting(settings, keys::Log, state.logState);
    writeSetting(settings, keys::LastUsedVersion, state.kolvVer);
    // The stored text is the enum's integer value, and chooseRenderer reads "1" as OGL and "2" as
    // Glide. The round trip holds only while those are OGL's and Glide's values.
    writeSetting(settings, keys::LastUsedRenderer,
                 std::to_string(static_cast<int>(state.renderer)));
}

}  // namespace kolv
