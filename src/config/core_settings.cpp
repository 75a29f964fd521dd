#include "config/core_settings.h"

#include "common/files.h"
#include "common/shown_text.h"
#include "common/text.h"
#include "config/short_path.h"
#include "emulator/emulator_facts.h"
#include "settings/settings_keys.h"
#include "settings/settings_values.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace kolv {
namespace {

struct CheckStep {
    CoreCheck check;
    bool on;
};

// The switches as the dialog lays them out, before any file is read.
constexpr std::array<bool, kCoreCheckCount> kStartChecks = {
    true,   // UseSound
    false,  // FilterEnable
    false,  // FilterCutoffMark
    false,  // SurroundLiteEnable
    false,  // SurroundLiteMultiplierMark
    false,  // StereoExciter
    true,   // FastMemory
    true,   // FastRamLookup
    true,   // CodeBufferSizeMark
    false,  // Interpreter
    true,   // Geometry
    true,   // TropBufferSizeMark
    false,  // SelfModCheckOff
};

struct NumberStart {
    CoreNumber number;
    std::string_view text;
};

// The numbers' start texts; the presets put the same texts back.
constexpr std::array<NumberStart, 4> kStartNumbers = {{
    {CoreNumber::FilterCutoff, "22050"},
    {CoreNumber::SurroundLiteMultiplier, "40"},
    {CoreNumber::CodeBufferSize, "8192"},
    {CoreNumber::TropBufferSize, "8192"},
}};

// The steps every preset starts with, in their order.
constexpr std::array<CheckStep, 12> kPresetCommonSteps = {{
    {CoreCheck::UseSound, true},
    {CoreCheck::FilterEnable, false},
    {CoreCheck::FilterCutoffMark, false},
    {CoreCheck::SurroundLiteEnable, false},
    {CoreCheck::SurroundLiteMultiplierMark, false},
    {CoreCheck::StereoExciter, false},
    {CoreCheck::FastMemory, true},
    {CoreCheck::FastRamLookup, true},
    {CoreCheck::CodeBufferSizeMark, true},
    {CoreCheck::Interpreter, true},
    {CoreCheck::Geometry, true},
    {CoreCheck::TropBufferSizeMark, true},
}};

struct PresetRow {
    std::string_view caption;
    bool interpreter;
    bool geometryV05;    // fast geometry
    bool geometryLater;  // slow geometry
};

constexpr std::array<PresetRow, kCorePresetCount> kCorePresets = {{
    {KOLV_TEXT("Use Default Settings"), false, true, false},
    {KOLV_TEXT("Strider 2 (USA) Settings"), true, false, true},
}};

constexpr const char* kFastGeometry = KOLV_TEXT("Use Fast Geometry");
constexpr const char* kSlowGeometry = KOLV_TEXT("Use Slow Geometry");

}  // namespace

std::string_view corePresetCaption(int preset)
{
    if (preset < 0 || preset >= kCorePresetCount)
        return {};
    return kCorePresets[static_cast<std::size_t>(preset)].caption;
}

CoreSettings::CoreSettings(std::string appPath, std::string kolvVer)
    : m_appPath(std::move(appPath)), m_kolvVer(std::move(kolvVer)), m_checks(kStartChecks)
{
    for (const auto& start : kStartNumbers)
        m_numbers[index(start.number)] = std::string(start.text);
    // An emulator folder whose name holds a line break must not split the line it is written on.
    m_romsDirectory = withoutLineBreaks(m_appPath + "roms");
    if (!hasProcessorOptions())
        m_checks[index(CoreCheck::Geometry)] = false;
}

bool CoreSettings::hasProcessorOptions() const
{
    return m_kolvVer == versions::V05;
}

std::string_view CoreSettings::geometryCaption() const
{
    return hasProcessorOptions() ? kFastGeometry : kSlowGeometry;
}

bool CoreSettings::isShown(CoreCheck which) const
{
    return hasProcessorOptions() || which == CoreCheck::Geometry
           || index(which) <= index(CoreCheck::StereoExciter);
}

void CoreSettings::setCheck(CoreCheck which, bool on)
{
    m_checks[index(which)] = on;
}

void CoreSettings::editNumber(CoreNumber which, std::string text)
{
    text = withoutLineBreaks(std::move(text));
    std::string& box = m_numbers[index(which)];
    if (box == text)
        return;
    box = std::move(text);
    setCheck(markOf(which), true);
}

NumberBoxTyping CoreSettings::typing(CoreNumber which)
{
    return {which == CoreNumber::FilterCutoff ? 5u : 4u};
}

void CoreSettings::setRomsDirectory(std::string path)
{
    m_romsDirectory = withoutLineBreaks(std::move(path));
}

void CoreSettings::chooseFolder(const std::string& chosen)
{
    if (!chosen.empty())
        setRomsDirectory(GetShortPath(chosen));
}

void CoreSettings::applyPreset(int preset)
{
    if (preset < 0 || preset >= kCorePresetCount)
        return;
    const PresetRow& row = kCorePresets[static_cast<std::size_t>(preset)];
    for (const auto& step : kPresetCommonSteps)
        setCheck(step.check, step.on);
    setCheck(CoreCheck::Interpreter, row.interpreter);
    setCheck(CoreCheck::SelfModCheckOff, false);
    setCheck(CoreCheck::Geometry, hasProcessorOptions() ? row.geometryV05 : row.geometryLater);
    for (const auto& start : kStartNumbers)
        editNumber(start.number, std::string(start.text));
    setRomsDirectory(GetShortPath(m_appPath + "roms"));
}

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
