#pragma once
// Every key of the settings store, declared once: its section, its name, the text an absent key
// reads as, and the conversions between the stored text and the value the program uses.

#include "settings/settings_store.h"
#include "settings/settings_values.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kolv {

struct SettingKey {
    std::string_view section;
    std::string_view key;
    std::string_view defaultText;  // what an absent key reads as
};

template <typename T>
struct Setting : SettingKey {
    // The value of a stored text; nothing when the text cannot be taken.
    std::optional<T> (*fromText)(std::string_view text);
    std::string (*toText)(const T& value);

    T defaultValue() const { return *fromText(defaultText); }
};

// Conversions of the keys below that are no rule of their own.
namespace setting_text {
inline std::optional<std::string> asIs(std::string_view text)
{
    return std::string(text);
}
inline std::string same(const std::string& value)
{
    return value;
}
template <typename T>
std::string number(const T& value)
{
    return std::to_string(value);
}
inline std::string trueFalse(const bool& value)
{
    return std::string(booleanText(value));
}
inline std::string zeroOne(const bool& on)
{
    return on ? "1" : "0";
}
inline std::optional<bool> isOne(std::string_view text)
{
    return readIsOne(text);
}
}  // namespace setting_text

namespace sections {
inline constexpr std::string_view Settings = "Settings";
inline constexpr std::string_view Background = "BG";
inline constexpr std::string_view Pad = "Pad";
}  // namespace sections

namespace keys {
// The default of "AppPath" is the front end's own folder, which only the caller knows.
inline constexpr Setting<std::string> AppPath{
    {sections::Settings, "AppPath", ""}, setting_text::asIs, setting_text::same};
inline constexpr Setting<std::string> LastUsedVersion{
    {sections::Settings, "LastUsedVersion", "0.5"}, setting_text::asIs, setting_text::same};
inline constexpr Setting<std::int16_t> LastUsedGame{
    {sections::Settings, "LastUsedGame", "0"}, readListPosition, setting_text::number};
// The renderer option's number; the start-up compares the text itself.
inline constexpr Setting<std::string> LastUsedRenderer{
    {sections::Settings, "LastUsedRenderer", "0"}, setting_text::asIs, setting_text::same};
inline constexpr Setting<int> Close{
    {sections::Settings, "Close", "0"}, readSwitchState, setting_text::number};
inline constexpr Setting<int> GameSetting{
    {sections::Settings, "GameSetting", "1"}, readSwitchState, setting_text::number};
inline constexpr Setting<int> Log{
    {sections::Settings, "Log", "0"}, readSwitchState, setting_text::number};
inline constexpr Setting<int> ShotInterval{
    {sections::Settings, "ShotInterval", "5000"}, readTimerInterval, setting_text::number};
inline constexpr Setting<bool> Bezel{
    {sections::Settings, "Bezel", "False"}, readBoolean, setting_text::trueFalse};
// The core settings dialog reads these two with the rule of its check boxes (only 0 and 1 are
// taken), the start-up and the game list with the rules below; all write "0" or "1".
inline constexpr Setting<bool> StartTrainer{
    {sections::Settings, "StartTrainer", "0"}, setting_text::isOne, setting_text::zeroOne};
inline constexpr Setting<bool> ListAvailableGames{
    {sections::Settings, "ListAvailableGames", "0"}, readBoolean, setting_text::zeroOne};

// The other keys of section "BG" are game lines; their default is the current screenshot path.
inline constexpr Setting<std::string> BackgroundSize{
    {sections::Background, "Size", "2"}, setting_text::asIs, setting_text::same};

// The gamepads drive the windows ("Enabled"); Back and Start held this many milliseconds stop
// the emulator ("StopHold", 0: never). Set by hand; KolvFE never writes them.
inline constexpr Setting<bool> PadEnabled{
    {sections::Pad, "Enabled", "True"}, readBoolean, setting_text::trueFalse};
inline constexpr Setting<int> PadStopHold{
    {sections::Pad, "StopHold", "1000"}, readTimerInterval, setting_text::number};
}  // namespace keys

// The stored text of a key, or its default text when the key is absent.
inline std::string readSettingText(const SettingsStore& settings, const SettingKey& key)
{
    return settings.read(std::string(key.section), std::string(key.key),
                         std::string(key.defaultText));
}

inline void writeSettingText(SettingsStore& settings, const SettingKey& key,
                             const std::string& text)
{
    settings.write(std::string(key.section), std::string(key.key), text);
}

// The value of the stored text; nothing when the text cannot be taken.
template <typename T>
std::optional<T> readSetting(const SettingsStore& settings, const Setting<T>& key)
{
    return key.fromText(readSettingText(settings, key));
}

// The value of the stored text, or the key's default value when the text cannot be taken.
template <typename T>
T readSettingOrDefault(const SettingsStore& settings, const Setting<T>& key)
{
    return readSetting(settings, key).value_or(key.defaultValue());
}

template <typename T>
void writeSetting(SettingsStore& settings, const Setting<T>& key, const T& value)
{
    writeSettingText(settings, key, key.toText(value));
}

}  // namespace kolv
