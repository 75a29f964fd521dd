/*
 * Maps pop-up menu positions to actions and sizes through kBezelMenu, and converts the stored
 * "Size" setting between text and a menu position.
 */
#include "bezel/bezel_layout.h"

#include "common/numbers.h"
#include "settings/settings_values.h"

namespace kolv {
namespace {

bool inMenu(int index)
{
    return index >= 0 && index < kMenuItemCount;
}

}  // namespace

BezelMenuAction bezelMenuAction(int index)
{
    // The range check comes first, so a negative or too large index never reaches the array.
    return inMenu(index) ? kBezelMenu[static_cast<std::size_t>(index)].action
                         : BezelMenuAction::Nothing;
}

std::optional<BezelSize> bezelMenuSize(int index)
{
    if (bezelMenuAction(index) != BezelMenuAction::ChooseSize)
        return std::nullopt;
    // Reached only for a ChooseSize item, so the index is already known to lie inside the menu.
    return kBezelMenu[static_cast<std::size_t>(index)].size;
}

std::string sizeSettingText(int index)
{
    return std::to_string(index);
}

std::optional<int> sizeSettingItem(std::string_view text)
{
    const auto number = wholeTextNumber(text);
    if (!number)
        return std::nullopt;
    const auto item = toInt16HalfEven(*number);
    if (!item)
        return std::nullopt;
    return *item;
}

}  // namespace kolv
