#pragma once
// What the controller.cfg tests share: the plug-ins' facts, a read of a text, and a key's name.

#include "common/clock.h"
#include "config/controller_settings.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kolv::test {

inline const ControllerPluginFacts kRecentPlugin{makeLocalTime(2003, 3, 1), true};
// An old plug-in with the network client: the only case in which "Use Kaillera" is offered.
inline const ControllerPluginFacts kOldPluginWithKaillera{std::nullopt, true};

// The settings read from text (nothing: no file).
inline ControllerSettings readText(std::optional<std::string_view> text,
                                   const ControllerPluginFacts& facts = kRecentPlugin)
{
    ControllerSettings settings;
    settings.readText(text, facts);
    return settings;
}

// The name of the key assigned to a player's control; "?" for none.
inline std::string keyName(const ControllerSettings& settings, int player, int control)
{
    const int position =
        settings
            .KeyAssignments()[static_cast<std::size_t>(player)][static_cast<std::size_t>(control)];
    return position >= 0 && position < kKeyCount
               ? keyList()[static_cast<std::size_t>(position)].name
               : "?";
}

}  // namespace kolv::test
