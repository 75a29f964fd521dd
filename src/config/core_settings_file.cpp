#include "config/core_settings_file.h"

#include "common/files.h"
#include "config/core_settings_format.h"
#include "emulator/emulator_facts.h"
#include "settings/settings_keys.h"
#include "settings/settings_values.h"

#include <optional>

namespace kolv {
namespace {

// A check box of this dialog takes only off and on: a stored grey state (2) or any other
// number is a value the box cannot take, and the box keeps its state.
std::optional<bool> storedSwitch(const SettingsStore& settings, const SettingKey& key)
{
    const auto state = readCheckState(readSettingText(settings, key));
    if (!state || (*state != 0 && *state != 1))
        return std::nullopt;
    return *state == 1;
}

}  // namespace

void readCoreSwitches(const SettingsStore& settings, CoreSettings& values)
{
    if (const auto on = storedSwitch(settings, keys::ListAvailableGames))
        values.setListAvailableGames(*on);
    if (const auto on = storedSwitch(settings, keys::StartTrainer))
        values.setStartTrainer(*on);
}

CoreSettings CoreSettings::load(const GameContext& context, std::string kolvVer,
                                const SettingsStore& settings)
{
    CoreSettings values(context.appPath, std::move(kolvVer));
    // A file that is not a regular file, or is far larger than any real one, reads as absent.
    if (const std::string text = readChosenFile(context, ConfigFile::Core); !text.empty())
        values.readText(text);
    readCoreSwitches(settings, values);
    return values;
}

bool CoreSettings::accept(const GameContext& context, const Clock& clock, SettingsStore& settings,
                          const PathForEmulator& form) const
{
    CoreSettings written = *this;
    written.setRomsDirectory(emulatorPath(form, romsDirectory()));
    const bool done = writeAccepted(context, ConfigFile::Core, written.writeText(clock.now()));
    writeSetting(settings, keys::ListAvailableGames, listAvailableGames());
    writeSetting(settings, keys::StartTrainer, startTrainer());
    return done;
}

void rewriteCoreFile(const GameContext& context, std::string_view kolvVer, SettingsStore& settings,
                     const Clock& clock, const PathForEmulator& form)
{
    CoreSettings::load(context, std::string(kolvVer), settings)
        .accept(context, clock, settings, form);
}

}  // namespace kolv
