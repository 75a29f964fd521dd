#include "bezel/bezel_layout.h"

#include "common/numbers.h"
#include "settings/settings_values.h"

namespace kolv {
namespace {

// The frame is this much shorter than the chosen height, so the emulator's lowest rows are
// cut off by the frame's bottom edge.
constexpr int kFrameShortfall = 8;

bool inMenu(int index)
{
    return index >= 0 && index < kMenuItemCount;
}

}  // namespace

BezelMenuAction bezelMenuAction(int index)
{
    return inMenu(index) ? kBezelMenu[static_cast<std::size_t>(index)].action
                         : BezelMenuAction::Nothing;
}

std::optional<BezelSize> bezelMenuSize(int index)
{
    if (bezelMenuAction(index) != BezelMenuAction::ChooseSize)
        return std::nullopt;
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

PixelRect framePlacement(int innerWidth, int innerHeight, BezelSize size)
{
    const int frameHeight = size.height - kFrameShortfall;
    // C++ division drops the fraction toward zero, as the placement needs for negative
    // differences too.
    return {(innerWidth - size.width) / 2, (innerHeight - frameHeight) / 2, size.width,
            frameHeight};
}

PixelRect emulatorWindowPlacement(BezelSize size, FrameMetrics metrics)
{
    return {1 - metrics.sizingFrame, -metrics.hiddenTop(), size.width + 2 * metrics.sizingFrame,
            size.height + metrics.hiddenTop()};
}

}  // namespace kolv
