#pragma once
// kolv.cfg on disk: the core settings dialog's Load and Accept, and the start-up's rewrite of
// the file after the emulator version changed. The file is chosen and written by the rules of
// the configuration file set; the two front-end switches live in the settings store.

#include "common/clock.h"
#include "config/core_settings.h"
#include "config/emulator_path.h"
#include "config/file_set.h"
#include "settings/settings_store.h"

#include <string>
#include <string_view>

namespace kolv {

// The dialog's Load: start values, then the chosen file (the game's copy while "Game Setting"
// is on and the copy exists, else the common file; start values stand when neither exists),
// then the two switches from the settings store.
CoreSettings loadCoreSettings(const GameContext& context, std::string kolvVer,
                              const SettingsStore& settings);

// "List Only Available Roms" and "Auto Start Trainer" from their stored texts, each a whole
// number: 0 turns the switch off, 1 on; any other text leaves it as it was.
void readCoreSwitches(const SettingsStore& settings, CoreSettings& values);

// The dialog's Accept: the common kolv.cfg in the layout of the values' version (and the
// game's copy while "Game Setting" is on), then "ListAvailableGames" and "StartTrainer" as
// "0" or "1". The store is written even when the file cannot be. The roms folder is written
// as the emulator names it (form).
void acceptCoreSettings(const CoreSettings& values, const GameContext& context,
                        SettingsStore& settings, const Clock& clock,
                        const PathForEmulator& form = {});

// The start-up's run of the dialog without a window after a version change: Load, then
// Accept, so the file takes the new version's layout.
void rewriteCoreFile(const GameContext& context, std::string_view kolvVer,
                     SettingsStore& settings, const Clock& clock,
                     const PathForEmulator& form = {});

// Whether the dialog offers "Auto Start Trainer": version "0.9" with the trainer program in
// the emulator folder.
bool trainerSwitchOffered(const std::string& appPath, std::string_view kolvVer);

}  // namespace kolv
