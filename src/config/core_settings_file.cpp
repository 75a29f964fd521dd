#include "config/core_settings_file.h"

#include "common/files.h"
#include "config/core_settings_format.h"
#include "emulator/emulator_facts.h"
#include "settings/settings_keys.h"
#include "settings/settings_values.h"

#include <optional>

namespace kolv {
namespace {

std::string storedText(const SettingsStore& settings, const SettingKey& key)
{
    return settings.read(std::string(key.section), std::string(key.key),
                         std::string(key.fallback));
}

// A check box of this dialog takes only off and on: a stored grey state (2) or any other
// number is a value the box cannot take, and the box keeps its state.
std::optional<bool> storedSwitch(const SettingsStore& settings, const SettingKey& key)
{
    const auto state = readCheckState(storedText(settings, key));
    if (!state || (*state != 0 && *state != 1))
        return std::nullopt;
    return *state == 1;
}

void storeSwitch(SettingsStore& settings, const SettingKey& key, bool on)
{
    settings.write(std::string(key.section), std::string(key.key), on ? "1" : "0");
}

}  // namespace

void readCoreSwitches(const SettingsStore& settings, CoreSettings& values)
{
    if (const auto on = storedSwitch(settings, keys::ListAvailableGames))
        values.setListAvailableGames(*on);
    if (const auto on = storedSwitch(settings, keys::StartTrainer))
        values.setStartTrainer(*on);
}

CoreSettings loadCoreSettings(const GameContext& context, std::string kolvVer,
                              const SettingsStore& settings)
{
    CoreSettings values(context.appPath, std::move(kolvVer));
    const std::string path = chosenFilePath(context, ConfigFile::Core);
    if (FileExists(path))
        readCoreText(ReadWholeFile(path), values);
    readCoreSwitches(settings, values);
    return values;
}

void acceptCoreSettings(const CoreSettings& values, const GameContext& context,
                        SettingsStore& settings, const Clock& clock, const PathForEmulator& form)
{
    CoreSettings written = values;
    written.setRomsDirectory(emulatorPath(form, values.romsDirectory()));
    writeAccepted(context, ConfigFile::Core, writeCoreText(written, clock.now()));
    storeSwitch(settings, keys::ListAvailableGames, values.listAvailableGames());
    storeSwitch(settings, keys::StartTrainer, values.startTrainer());
}

void rewriteCoreFile(const GameContext& context, std::string_view kolvVer,
                     SettingsStore& settings, const Clock& clock, const PathForEmulator& form)
{
    acceptCoreSettings(loadCoreSettings(context, std::string(kolvVer), settings), context,
                       settings, clock, form);
}

bool trainerSwitchOffered(const std::string& appPath, std::string_view kolvVer)
{
    return kolvVer == versions::V09 && FileExists(appPath + std::string(files::Trainer));
}

}  // namespace kolv
