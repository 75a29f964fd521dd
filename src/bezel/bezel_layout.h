#pragma once
// The background graphic window without a window: its rectangles and sizes, and what its pop-up
// menu items and the stored "Size" mean. Where the frame and the caught window go is in
// bezel_geometry.h.

#include "common/shown_text.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kolv {

// A rectangle in pixels; left and top may be negative, and so may a computed height.
struct PixelRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// The chosen game resolution; 0 by 0 until a size is chosen.
struct BezelSize {
    std::int16_t width = 0;
    std::int16_t height = 0;
    friend bool operator==(const BezelSize&, const BezelSize&) = default;
};

// The pop-up menu, by position.
enum class BezelMenuAction { ChoosePicture, ChooseSize, Nothing };

inline constexpr int kMenuSeparator = 1;
inline constexpr int kMenuItemCount = 5;

struct BezelMenuItem {
    std::string_view text;
    BezelMenuAction action;
    BezelSize size;  // for the size items
};

inline constexpr std::array<BezelMenuItem, kMenuItemCount> kBezelMenu = {{
    {KOLV_TEXT("&Background Graphic..."), BezelMenuAction::ChoosePicture, {}},
    {"-", BezelMenuAction::Nothing, {}},
    {"640x480", BezelMenuAction::ChooseSize, {640, 480}},
    {"800x600", BezelMenuAction::ChooseSize, {800, 600}},
    {"1024x768", BezelMenuAction::ChooseSize, {1024, 768}},
}};

// What performing the menu item at index does; Nothing for the separator and for any index
// outside the menu.
BezelMenuAction bezelMenuAction(int index);

// The size chosen by a size item; nothing for any other index.
std::optional<BezelSize> bezelMenuSize(int index);

// The stored form of a size choice: the item's position as decimal text ("2", "3", "4").
std::string sizeSettingText(int index);

// The menu item that the stored "Size" text asks for: the text as one whole number (a half to
// the even neighbour). Nothing when the text is not a number or does not fit 16 bits; the
// window then performs no item.
std::optional<int> sizeSettingItem(std::string_view text);

}  // namespace kolv
