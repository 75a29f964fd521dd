#pragma once
// Everything the controller dialog shows and edits: the keys, auto fire and joystick interface
// of both players, network play, the combos, the form of controller.cfg. The operations are
// the changes the dialog offers, with their change handling; read and write turn the state
// into controller.cfg text and back.

#include "config/emulator_path.h"
#include "config/file_set.h"
#include "input/combos.h"
#include "input/key_list.h"

#include <array>
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace kolv {

class Clock;

// What the state depends on beyond the configuration file; read when needed, never kept.
struct ControllerPluginFacts {
    std::optional<std::tm> pluginDate;  // controller.klv's modification time, nothing if unreadable
    bool kailleraClient = false;        // kailleraclient.dll present

    static ControllerPluginFacts of(const std::string& appPath);
};

// Plug-ins from 25 June 2002 on let each player choose the joystick interface.
bool pluginOffersDirectXChoice(const std::optional<std::tm>& pluginDate);
// Plug-ins from 12 December 2002 on read the [General] block.
bool pluginReadsGeneralBlock(const std::optional<std::tm>& pluginDate);

class ControllerSettings {
public:
    static constexpr int kPlayerCount = 2;
    static constexpr int kButtonCount = 13;     // btn1 to btn13
    static constexpr int kAllButtonsFlag = 13;  // the flag after the 13 button flags
    static constexpr int kFlagCount = 14;
    static constexpr int kNoPlayer = -1;  // from the end of reading until one is shown

    using PlayerKeys = std::array<int, kControlCount>;
    using PlayerFlags = std::array<bool, kFlagCount>;

    // A dialog just opened: player 1 shown with the Keyboard layout, nothing read yet.
    ControllerSettings();

    // --- Reading and writing ------------------------------------------------------------
    // Starts afresh and reads a configuration file's text; nothing to read when there is no
    // file, or an empty one (which counts as none). Ends showing player 1 and setting the Kaillera
    // and DirectX boxes from the facts.
    void readText(const std::optional<std::string_view>& fileText,
                  const ControllerPluginFacts& facts);
    // The whole controller.cfg, lines ended by CR LF. The emulator folder names the error
    // file; the plug-in's date decides the form.
    std::string writeText(const std::tm& now, const std::string& appPath,
                          const std::optional<std::tm>& pluginDate) const;

    // The dialog's Load: readText() of the file the "Game Setting" rules choose.
    static ControllerSettings load(const GameContext& context);
    // The dialog's Accept: writes the common file and, while the switch is on, the game's copy.
    // The output line names the emulator folder as the emulator names it (form). Returns
    // whether every file was written.
    bool accept(const GameContext& context, const Clock& clock,
                const PathForEmulator& form = {}) const;

    // --- Changes the dialog can make -----------------------------------------------------
    // A selector's selection changed; stored for the shown player (not for the combo key
    // selector, nor while no player is shown). Positions outside the list are ignored.
    void selectKey(int selector, int position);
    // Stores the shown selections for the player shown so far, then shows player 0 or 1.
    void showPlayer(int player);
    // An auto-fire box turned on or off; turning one off also clears "Auto Fire All".
    void setAutoFire(int button, bool on);
    // A click on a button's caption.
    void toggleAutoFire(int button);
    // "Auto Fire All" changed by the user: all 13 boxes follow it.
    void setAutoFireAll(bool on);
    // "Use DirectX" turned on (useMM 0) or off (useMM 1) for the shown player.
    void setDirectX(bool on);
    // "Use Kaillera": 0 off, 1 on, 2 grey.
    void setKaillera(int state);
    // btn12 gets the entry after btn11's.
    void soulEdge();
    // Layout 0 to 4 for the shown player.
    void applyLayout(int layout);
    void setComboDefinitions(std::string text);
    void setComboKeys(int player, std::string text);
    // "&Add": gives combo comboId of a player the key of the combo key selector.
    ComboAddOutcome addCombo(int player, std::string_view comboId);

    // --- State ---------------------------------------------------------------------------
    const KeySelections& selections() const { return m_selections; }
    const std::array<PlayerKeys, kPlayerCount>& KeyAssignments() const { return m_keys; }
    const std::array<PlayerFlags, kPlayerCount>& AutoFireFlags() const { return m_flags; }
    const std::array<std::int16_t, kPlayerCount>& UseMMValues() const { return m_useMM; }
    int kailleraChoice() const { return m_kaillera; }
    bool kailleraEnabled() const { return m_kailleraEnabled; }
    bool directXChecked() const { return m_directX; }
    bool directXVisible() const { return m_directXVisible; }
    const std::string& comboDefinitions() const { return m_comboDefinitions; }
    const std::string& comboKeys(int player) const;
    bool SectionedFormat() const { return m_sectioned; }
    int CurrentPlayer() const { return m_currentPlayer; }
    // Only player 1's test and service keys are written, so only they can be chosen.
    bool testAndServiceEnabled() const { return m_currentPlayer == 0; }
    // The shown player's auto-fire box of a button, and "Auto Fire All".
    bool autoFireChecked(int button) const;
    bool autoFireAllChecked() const;

private:
    friend class ControllerReader;

    bool hasShownPlayer() const { return m_currentPlayer == 0 || m_currentPlayer == 1; }
    std::size_t shown() const { return static_cast<std::size_t>(m_currentPlayer); }
    void setDirectXBox(bool on);
    void setBoxesFromFacts(const ControllerPluginFacts& facts);
    std::string sectionedBody() const;
    std::string playerBlock(int player) const;

    KeySelections m_selections{};
    std::array<PlayerKeys, kPlayerCount> m_keys{};
    std::array<PlayerFlags, kPlayerCount> m_flags{};
    std::array<std::int16_t, kPlayerCount> m_useMM{};
    int m_kaillera = 0;
    bool m_kailleraEnabled = true;
    bool m_directX = true;
    bool m_directXVisible = true;
    std::string m_comboDefinitions;
    std::array<std::string, kPlayerCount> m_comboKeys;
    bool m_sectioned = false;
    int m_currentPlayer = 0;
};

}  // namespace kolv
