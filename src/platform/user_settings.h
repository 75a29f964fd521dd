#pragma once
// The user's settings store as the program opens it at start-up: the file is examined before
// QSettings reads it, so that a settings file that is a FIFO, a folder or a huge file neither
// stops the start nor fills the memory. Such a file is moved aside and the run starts on the
// defaults.

#include "settings/settings_store.h"

#include <QString>

#include <memory>
#include <string>

namespace kolv {

struct UserSettings {
    std::unique_ptr<SettingsStore> store;
    std::string note;  // what was done to an unusable file, for the log; "" when nothing
};

// $XDG_CONFIG_HOME/KolvFE/KolvFE.ini, where the store keeps its values.
QString userSettingsPath();

// The store in iniFile after setting aside an unusable file there. When it cannot be moved
// aside, the run keeps its settings in memory and leaves the file as it is.
UserSettings openUserSettings(const QString& iniFile = userSettingsPath());

}  // namespace kolv
