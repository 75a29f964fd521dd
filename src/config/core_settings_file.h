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

// "List Only Available Roms" and "Auto Start Trainer" from their stored texts, each a whole
// number: 0 turns the switch off, 1 on; any other text leaves it as it was.
void readCoreSwitches(const SettingsStore& settings, CoreSettings& values);

// The start-up's run of the dialog without a window after a version change: Load, then
// Accept, so the file takes the new version's layout.
void rewriteCoreFile(const GameContext& context, std::string_view kolvVer, SettingsStore& settings,
                     const Clock& clock, const PathForEmulator& form = {});

}  // namespace kolv
