#pragma once
// Every key of the settings store, named once with its section and its default on reading.

#include "settings/settings_store.h"

#include <string>
#include <string_view>

namespace kolv {

struct SettingKey {
    std::string_view section;
    std::string_view key;
    std::string_view fallback;
};

namespace sections {
inline constexpr std::string_view Settings = "Settings";
inline constexpr std::string_view Background = "BG";
}  // namespace sections

namespace keys {
// The default of "AppPath" is the front end's own folder, which only the caller knows.
inline constexpr SettingKey AppPath{sections::Settings, "AppPath", ""};
inline constexpr SettingKey LastUsedVersion{sections::Settings, "LastUsedVersion", "0.5"};
inline constexpr SettingKey LastUsedGame{sections::Settings, "LastUsedGame", "0"};
inline constexpr SettingKey LastUsedRenderer{sections::Settings, "LastUsedRenderer", "0"};
inline constexpr SettingKey Close{sections::Settings, "Close", "0"};
inline constexpr SettingKey GameSetting{sections::Settings, "GameSetting", "1"};
inline constexpr SettingKey Log{sections::Settings, "Log", "0"};
inline constexpr SettingKey ShotInterval{sections::Settings, "ShotInterval", "5000"};
inline constexpr SettingKey Bezel{sections::Settings, "Bezel", "False"};
inline constexpr SettingKey StartTrainer{sections::Settings, "StartTrainer", "0"};
inline constexpr SettingKey ListAvailableGames{sections::Settings, "ListAvailableGames", "0"};

inline constexpr SettingKey BackgroundSize{sections::Background, "Size", "2"};
// The other keys of section "BG" are game lines; their default is the current screenshot path.
}  // namespace keys

// Reads a key with its own default.
inline std::string readSetting(const SettingsStore& settings, const SettingKey& key)
{
    return settings.read(std::string(key.section), std::string(key.key), std::string(key.fallback));
}

inline void writeSetting(SettingsStore& settings, const SettingKey& key, const std::string& text)
{
    settings.write(std::string(key.section), std::string(key.key), text);
}

}  // namespace kolv
