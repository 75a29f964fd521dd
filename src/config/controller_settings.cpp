/*
 * Carries out the controller dialog's edits and connects the settings to the configuration files
 * and the plug-in. The selectors in m_selections show one player, while m_keys holds both players'
 * keys. selectKey and showPlayer copy between the two only while m_currentPlayer is 0 or 1. The
 * auto-fire flags and useMM likewise belong to the shown player. load and accept wrap readText and
 * writeText with the chosen files and the plug-in facts.
 */
#include "config/controller_settings.h"

#include "common/clock.h"
#include "common/files.h"
#include "emulator/detection.h"
#include "input/layouts.h"

namespace kolv {
namespace {

bool validPlayer(int player)
{
    return player == 0 || player == 1;
}

bool validButton(int button)
{
    return button >= 0 && button < ControllerSettings::kButtonCount;
}

std::size_t at(int index)
{
    return static_cast<std::size_t>(index);
}

}  // namespace

ControllerSettings::ControllerSettings()
{
    // Every control of both players starts on kTrailingNull, so player 2 keeps that entry until a
    // file or a layout sets it.
    for (PlayerKeys& keys : m_keys)
        keys.fill(kTrailingNull);
    // Filling the selectors while player 1 is current stores each selection for player 1.
    const KeySelections keyboard = FillKeyLists(0);
    for (int selector = 0; selector < kSelectorCount; ++selector)
        selectKey(selector, keyboard[at(selector)]);
}

ControllerPluginFacts ControllerPluginFacts::of(const std::string& appPath)
{
    return {controllerPluginDate(appPath), kailleraClientPresent(appPath)};
}

bool pluginOffersDirectXChoice(const std::optional<std::tm>& pluginDate)
{
    return pluginDate && !isEarlier(*pluginDate, makeLocalTime(2002, 6, 25));
}

bool pluginReadsGeneralBlock(const std::optional<std::tm>& pluginDate)
{
    // An unreadable date counts as a recent plug-in here, unlike for the DirectX choice.
    return !pluginDate || !isEarlier(*pluginDate, makeLocalTime(2002, 12, 12));
}

ControllerSettings ControllerSettings::load(const GameContext& context)
{
    std::optional<std::string> text;
    // Absent, empty, not a regular file or far too large: nothing is read.
    if (std::string bytes = readChosenFile(context, ConfigFile::Controller); !bytes.empty())
        text = std::move(bytes);
    ControllerSettings settings;
    settings.readText(text ? std::optional<std::string_view>(*text) : std::nullopt,
                      ControllerPluginFacts::of(context.appPath));
    return settings;
}

bool ControllerSettings::accept(const GameContext& context, const Clock& clock,
                                const PathForEmulator& form) const
{
    // The plug-in's date is read again at Accept, so the form written follows the plug-in present
    // now rather than at Load.
    const std::string text = writeText(clock.now(), emulatorPath(form, context.appPath),
                                       controllerPluginDate(context.appPath));
    return writeAccepted(context, ConfigFile::Controller, text);
}

void ControllerSettings::setBoxesFromFacts(const ControllerPluginFacts& facts)
{
    // Network play is turned off both as a box state and as a choice, so no usekaillera line is
    // written back.
    const auto disableKaillera = [this] {
        m_kailleraEnabled = false;
        m_kaillera = 0;
    };
    // The sequential form has no sections to hold these settings. The DirectX box is hidden and
    // forced on, which sets the shown player's useMM to 0 if the box was off.
    if (!m_sectioned) {
        disableKaillera();
        m_directXVisible = false;
        setDirectXBox(true);
        return;
    }
    if (!facts.kailleraClient)
        disableKaillera();
    if (!pluginOffersDirectXChoice(facts.pluginDate)) {
        m_directXVisible = false;
        setDirectXBox(true);
        return;
    }
    m_directXVisible = true;
    // With a plug-in that offers the DirectX choice the Kaillera box is never available.
    disableKaillera();
}

void ControllerSettings::selectKey(int selector, int position)
{
    if (selector < 0 || selector >= kSelectorCount || position < 0 || position >= kKeyCount)
        return;
    m_selections[at(selector)] = position;
    // Selectors from kControlCount on are kept in m_selections only.
    if (selector < kControlCount && hasShownPlayer())
        m_keys[shown()][at(selector)] = position;
}

void ControllerSettings::showPlayer(int player)
{
    if (!validPlayer(player))
        return;
    // After reading, m_currentPlayer is kNoPlayer, so the first call stores nothing and the keys
    // just read are not replaced by the selectors.
    if (hasShownPlayer()) {
        for (int control = 0; control < kControlCount; ++control)
            m_keys[shown()][at(control)] = m_selections[at(control)];
    }
    m_currentPlayer = player;
    for (int control = 0; control < kControlCount; ++control)
        m_selections[at(control)] = m_keys[shown()][at(control)];
    // The auto-fire boxes show the player's flags; flags that hold the all-buttons invariant
    // are left as they are by the boxes' change handling.
    setDirectXBox(m_useMM[shown()] == 0);
}

void ControllerSettings::setDirectXBox(bool on)
{
    // Returning when the box already matches leaves useMM as it is, so a value read from the file
    // survives showing its player.
    if (m_directX == on)
        return;
    m_directX = on;
    if (hasShownPlayer())
        m_useMM[shown()] = on ? 0 : 1;
}

void ControllerSettings::setDirectX(bool on)
{
    setDirectXBox(on);
}

void ControllerSettings::setKaillera(int state)
{
    if (state >= 0 && state <= 2)
        m_kaillera = state;
}

void ControllerSettings::setAutoFire(int button, bool on)
{
    if (!hasShownPlayer() || !validButton(button))
        return;
    m_flags[shown()][at(button)] = on;
    // Clearing any button also clears the all-buttons flag, so autofire=all is written only while
    // all 13 are on.
    if (!on)
        m_flags[shown()][at(kAllButtonsFlag)] = false;
}

void ControllerSettings::toggleAutoFire(int button)
{
    if (validButton(button))
        setAutoFire(button, !autoFireChecked(button));
}

void ControllerSettings::setAutoFireAll(bool on)
{
    if (!hasShownPlayer())
        return;
    // The all flag is set before the loop. setAutoFire(true) leaves it alone, and
    // setAutoFire(false) clears it anyway.
    m_flags[shown()][at(kAllButtonsFlag)] = on;
    for (int button = 0; button < kButtonCount; ++button)
        setAutoFire(button, on);
}

bool ControllerSettings::autoFireChecked(int button) const
{
    return hasShownPlayer() && validButton(button) && m_flags[shown()][at(button)];
}

bool ControllerSettings::autoFireAllChecked() const
{
    return hasShownPlayer() && m_flags[shown()][at(kAllButtonsFlag)];
}

void ControllerSettings::soulEdge()
{
    // Example: btn11 on position 40 puts btn12 on 41. When btn11 holds the list's last entry,
    // btn12 is left as it is.
    const int next = m_selections[at(buttonSelector(11))] + 1;
    if (next < kKeyCount)
        selectKey(buttonSelector(12), next);
}

void ControllerSettings::applyLayout(int layout)
{
    if (!hasShownPlayer())
        return;
    const KeySelections selections = layoutSelections(layout, m_currentPlayer);
    for (int selector = 0; selector < kSelectorCount; ++selector)
        selectKey(selector, selections[at(selector)]);
}

void ControllerSettings::setComboDefinitions(std::string text)
{
    m_comboDefinitions = std::move(text);
}

void ControllerSettings::setComboKeys(int player, std::string text)
{
    if (validPlayer(player))
        m_comboKeys[at(player)] = std::move(text);
}

const std::string& ControllerSettings::comboKeys(int player) const
{
    // An invalid player reads player 1's text rather than failing.
    return m_comboKeys[validPlayer(player) ? at(player) : 0];
}

ComboAddOutcome ControllerSettings::addCombo(int player, std::string_view comboId)
{
    if (!validPlayer(player))
        return {};
    ComboAddOutcome outcome =
        addComboKey(m_comboKeys[at(player)], comboId, KeyCode(m_selections[at(kComboKeySelector)]));
    if (outcome.added)
        m_comboKeys[at(player)] = outcome.text;
    return outcome;
}

}  // namespace kolv
