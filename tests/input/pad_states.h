#pragma once
// Pad states as the reader gives them, built for the tests: a game controller or a plain
// joystick at rest, then with a button, the hat or an axis moved.

#include "input/pad_capture.h"

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace kolv::test {

inline PadState controller()
{
    PadState pad;
    pad.gameController = true;
    pad.buttons.assign(static_cast<std::size_t>(ControllerButton::Count), false);
    pad.axes = {0, 0};
    return pad;
}

inline PadState joystick(std::size_t buttons = 12, std::size_t hats = 1,
                         std::vector<int> axes = {0, 0})
{
    PadState pad;
    pad.buttons.assign(buttons, false);
    pad.hats.assign(hats, 0);
    pad.axes = std::move(axes);
    return pad;
}

inline PadState pressing(PadState pad, ControllerButton button)
{
    pad.buttons[static_cast<std::size_t>(button)] = true;
    return pad;
}

inline PadState pressing(PadState pad, std::size_t button)
{
    pad.buttons[button] = true;
    return pad;
}

inline PadState hat(PadState pad, std::uint8_t bits)
{
    pad.hats[0] = bits;
    return pad;
}

inline PadState axis(PadState pad, std::size_t which, int value)
{
    pad.axes[which] = value;
    return pad;
}

}  // namespace kolv::test
