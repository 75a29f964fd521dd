// Writing the controller state as controller.cfg: header, [General] block for recent
// plug-ins, then the sectioned body or the 21 bare key texts of the sequential form.

#include "common/clock.h"
#include "common/text.h"
#include "config/controller_settings.h"
#include "config/file_header.h"
#include "emulator/emulator_facts.h"

#include <cstdio>

namespace kolv {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

std::size_t at(int index)
{
    return static_cast<std::size_t>(index);
}

// The short date and the time, one blank between them. The order year-month-day reads the
// same everywhere, so the date is never taken for another one.
// Appends text and a line end.
void line(std::string& out, std::string_view text)
{
    out += text;
    out += kLineEnd;
}

std::string autoFireLine(const ControllerSettings::PlayerFlags& flags)
{
    if (flags[at(ControllerSettings::kAllButtonsFlag)])
        return "autofire=all";
    std::string buttons;
    for (int button = 0; button < ControllerSettings::kButtonCount; ++button) {
        if (flags[at(button)])
            buttons += "b" + std::to_string(button + 1);
    }
    return buttons.empty() ? std::string() : "autofire=" + buttons;
}

// Controls of a player block in file order: coin, start, the directions, btn1 to btn13.
constexpr bool writtenInPlayerBlock(int control)
{
    return control != kTestSelector && control != kServiceSelector;
}

}  // namespace

std::string ControllerSettings::writeText(const std::tm& now, const std::string& appPath,
                                          const std::optional<std::tm>& pluginDate) const
{
    std::string out;
    line(out, ";" + createdWithText(now, "Kolv Front End"));
    line(out, ";Home Page: " + std::string(kFrontEndHomePage));
    line(out, "; ");
    if (pluginReadsGeneralBlock(pluginDate)) {
        line(out, "[General]");
        line(out, ";file to output controller messages and errors");
        line(out, "output = \"" + withoutLineBreaks(appPath) + "pmerror.txt\"");
        line(out, ";indicate if controller will fail or not if a config error occured");
        line(out, "NOERROR = 1");
        line(out, "");
    }
    if (m_sectioned)
        return out + sectionedBody();
    // The sequential form holds the selections of the player shown, nothing else.
    for (int control = 0; control < kControlCount; ++control)
        line(out, KeyCode(m_selections[at(control)]));
    return out;
}

std::string ControllerSettings::sectionedBody() const
{
    std::string out;
    if (!m_comboDefinitions.empty()) {
        line(out, "[combos]");
        line(out, m_comboDefinitions);
        line(out, "");
    }
    line(out, "[all]");
    if (m_kaillera != 0)
        line(out, "usekaillera=" + std::to_string(m_kaillera));
    line(out, "test=" + KeyCode(m_keys[0][at(kTestSelector)]));
    line(out, "services=" + KeyCode(m_keys[0][at(kServiceSelector)]));
    line(out, "");
    for (int player = 0; player < kPlayerCount; ++player)
        out += playerBlock(player);
    return out;
}

std::string ControllerSettings::playerBlock(int player) const
{
    std::string out;
    line(out, "[player" + std::to_string(player + 1) + "]");
    if (const std::string autoFire = autoFireLine(m_flags[at(player)]); !autoFire.empty())
        line(out, autoFire);
    if (m_useMM[at(player)] != 0)
        line(out, "useMM=" + std::to_string(m_useMM[at(player)]));
    for (int control = 0; control < kControlCount; ++control) {
        const std::string key = KeyCode(m_keys[at(player)][at(control)]);
        if (writtenInPlayerBlock(control) && key != "k00")
            line(out, std::string(controlFileKey(control)) + "=" + key);
    }
    if (!m_comboDefinitions.empty()) {
        line(out, m_comboKeys[at(player)]);
        line(out, "");
    }
    line(out, "");
    return out;
}

}  // namespace kolv
