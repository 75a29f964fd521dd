#pragma once
// The emulator's core settings as the core settings dialog shows them: thirteen switches (some
// of them the marks of a number), four numbers kept as typed, the roms directory and the two
// front-end switches kept in the settings store. Every change the dialog can make is an
// operation here, with its side effects (an edited number sets its mark, the presets run
// their steps in order), so the user, the file reader and the presets behave alike.

#include "common/clock.h"
#include "common/number_box.h"
#include "config/emulator_path.h"
#include "config/file_set.h"
#include "settings/settings_store.h"

#include <array>
#include <ctime>
#include <string>
#include <string_view>

namespace kolv {

class Clock;
class SettingsStore;
struct GameContext;

// The switches Check1(0) to Check1(12); each enumerator's value is the control's index.
enum class CoreCheck : int {
    UseSound = 0,
    FilterEnable = 1,
    FilterCutoffMark = 2,
    SurroundLiteEnable = 3,
    SurroundLiteMultiplierMark = 4,
    StereoExciter = 5,
    FastMemory = 6,
    FastRamLookup = 7,
    CodeBufferSizeMark = 8,
    Interpreter = 9,
    Geometry = 10,  // fast geometry under "0.5", slow geometry under later versions
    TropBufferSizeMark = 11,
    SelfModCheckOff = 12,
};
inline constexpr int kCoreCheckCount = 13;

// The number boxes Text1(2), Text1(4), Text1(8) and Text1(11); a box shares its index with its
// mark.
enum class CoreNumber : int {
    FilterCutoff = 2,
    SurroundLiteMultiplier = 4,
    CodeBufferSize = 8,
    TropBufferSize = 11,
};
inline constexpr std::array<CoreNumber, 4> kCoreNumbers = {
    CoreNumber::FilterCutoff, CoreNumber::SurroundLiteMultiplier, CoreNumber::CodeBufferSize,
    CoreNumber::TropBufferSize};

constexpr CoreCheck markOf(CoreNumber number)
{
    return static_cast<CoreCheck>(static_cast<int>(number));
}

// The presets of the "Reset to Default" menu, mnuDefault(0) and mnuDefault(1).
inline constexpr int kCorePresetCount = 2;
std::string_view corePresetCaption(int preset);

class CoreSettings {
public:
    // The values the dialog holds when it starts reading the file: the controls' start values,
    // the roms directory appPath + "roms", and under a version other than "0.5" the geometry
    // switch cleared. "List Only Available Roms" starts on; the settings store decides it.
    CoreSettings(std::string appPath, std::string kolvVer);

    const std::string& appPath() const { return m_appPath; }
    const std::string& kolvVer() const { return m_kolvVer; }
    // Version "0.5" has every processor option; later versions only the geometry switch.
    bool hasProcessorOptions() const;
    std::string_view geometryCaption() const;

    // Which switches and numbers the dialog shows: all under "0.5"; under later versions the
    // sound column and the geometry switch. Hidden values are still read and kept, but the
    // later layout has no line for them.
    bool isShown(CoreCheck which) const;
    bool isShown(CoreNumber which) const { return isShown(markOf(which)); }

    // What a user may type into a number box; the file may bring longer texts.
    static NumberBoxTyping typing(CoreNumber which);

    bool check(CoreCheck which) const { return m_checks[index(which)]; }
    const std::string& number(CoreNumber which) const { return m_numbers[index(which)]; }
    const std::string& romsDirectory() const { return m_romsDirectory; }
    bool listAvailableGames() const { return m_listAvailableGames; }  // Check2
    bool startTrainer() const { return m_startTrainer; }              // Check3

    void setCheck(CoreCheck which, bool on);
    // Any change of a number's text sets its mark. Giving a box the text it already holds is
    // no change, as with the text box itself: the mark stays as it is (so a preset leaves
    // the multiplier's mark off while the box already holds "40").
    void editNumber(CoreNumber which, std::string text);
    void setRomsDirectory(std::string path);
    // The folder chooser's result: an empty one (cancelled) changes nothing, any other becomes
    // the roms directory in its short form.
    void chooseFolder(const std::string& chosen);
    void setListAvailableGames(bool on) { m_listAvailableGames = on; }
    void setStartTrainer(bool on) { m_startTrainer = on; }
    // "Use Default Settings" (0) or "Strider 2 (USA) Settings" (1); any other number does
    // nothing.
    void applyPreset(int preset);

    // kolv.cfg: every "--key=value" line of text applied in file order, so that a later line
    // wins. Keys and values are trimmed and taken in lower case; unknown keys and other lines
    // are skipped. Lines end at CR LF, a lone CR or a lone LF.
    void readText(std::string_view text);
    // The whole file in the layout of the values' version, every line ended by CR LF. now
    // dates the comment line.
    std::string writeText(const std::tm& now) const;

    // The dialog's Load: start values, then the chosen file (the game's copy while "Game
    // Setting" is on and the copy exists, else the common file; start values stand when
    // neither exists), then the two switches from the settings store.
    static CoreSettings load(const GameContext& context, std::string kolvVer,
                             const SettingsStore& settings);
    // The dialog's Accept: the common kolv.cfg (and the game's copy while "Game Setting" is
    // on), then "ListAvailableGames" and "StartTrainer" as "0" or "1". The store is written
    // even when the file cannot be. Returns whether every file was written.
    // The roms folder is written as the emulator names it (form).
    bool accept(const GameContext& context, const Clock& clock, SettingsStore& settings,
                const PathForEmulator& form = {}) const;

    bool operator==(const CoreSettings&) const = default;

private:
    static std::size_t index(CoreCheck which) { return static_cast<std::size_t>(which); }
    static std::size_t index(CoreNumber which) { return static_cast<std::size_t>(which); }

    std::string m_appPath;
    std::string m_kolvVer;
    std::array<bool, kCoreCheckCount> m_checks{};
    // Indexed like the boxes; only the four indices of kCoreNumbers are used.
    std::array<std::string, kCoreCheckCount> m_numbers;
    std::string m_romsDirectory;
    bool m_listAvailableGames = true;
    bool m_startTrainer = false;
};

// The text a number line puts into its box: the leading decimal number of value (blanks
// inside it skipped, 0 when there is none) as plain decimal text. Nothing when the number
// is too large to be shown that way; the box and its mark then stay as they were.
std::optional<std::string> coreNumberText(std::string_view value);

// "List Only Available Roms" and "Auto Start Trainer" from their stored texts, each a whole
// number: 0 turns the switch off, 1 on; any other text leaves it as it was.
void readCoreSwitches(const SettingsStore& settings, CoreSettings& values);

// The start-up's run of the dialog without a window after a version change: Load, then
// Accept, so the file takes the new version's layout.
void rewriteCoreFile(const GameContext& context, std::string_view kolvVer, SettingsStore& settings,
                     const Clock& clock, const PathForEmulator& form = {});

}  // namespace kolv
