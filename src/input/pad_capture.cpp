/*
 * Watches up to two joysticks and reports the key list position of the first input that became
 * active since the previous poll. PadCapture keeps each pad's state from when capture started
 * (m_start, the rest positions for axes) and from the previous poll (m_last). update compares each
 * new state against these, trying buttons, then hats, then the first two axes. Results are
 * joystick entries found by name: "j1" or "j2" followed by "b1" to "b16" or a direction.
 */
#include "input/pad_capture.h"

#include "input/key_list.h"

#include <array>
#include <cstdlib>
#include <string>

namespace kolv {
namespace {

constexpr std::size_t kJoystickCount = 2;  // j1 and j2
constexpr std::size_t kButtonNames = 16;   // b1 to b16
// An axis answers once it has moved at least half its range from where it rested.
// (A stick from its centre reaches half the range only when pushed all the way.)
constexpr int kAxisTravel = (kAxisMax - kAxisMin) / 2;

// On a game controller, buttons below this index map straight to b1 to b10.
constexpr std::size_t kControllerButtons = 10;  // A to RightStick: b1 to b10

enum class Direction { Up, Down, Left, Right };

constexpr std::array<const char*, 4> kDirectionNames = {"up", "down", "left", "right"};

struct HatBit {
    std::uint8_t bit;
    Direction direction;
};

constexpr std::array<HatBit, 4> kHatBits = {{
    {kHatUp, Direction::Up},
    {kHatDown, Direction::Down},
    {kHatLeft, Direction::Left},
    {kHatRight, Direction::Right},
}};

std::optional<int> position(std::size_t pad, const std::string& input)
{
    return findKeyByName("j" + std::to_string(pad + 1) + input);
}

std::optional<int> buttonPosition(std::size_t pad, std::size_t button)
{
    if (button >= kButtonNames)
        return std::nullopt;
    return position(pad, "b" + std::to_string(button + 1));
}

std::optional<int> directionPosition(std::size_t pad, Direction direction)
{
    return position(pad, kDirectionNames[static_cast<std::size_t>(direction)]);
}

bool pressedNow(const std::vector<bool>& now, const std::vector<bool>& before, std::size_t i)
{
    // A button missing from the earlier state counts as released.
    return now[i] && !(i < before.size() && before[i]);
}

std::optional<int> pressedButton(std::size_t pad, const PadState& now, const PadState& last)
{
    for (std::size_t b = 0; b < now.buttons.size(); ++b) {
        if (!pressedNow(now.buttons, last.buttons, b))
            continue;
        // On a plain joystick the button index gives the name. A newly pressed button past the
        // 16th gives nothing and ends the scan.
        if (!now.gameController)
            return buttonPosition(pad, b);
        if (b < kControllerButtons)
            return buttonPosition(pad, b);
        // The subtraction is unsigned, so a button below DpadUp wraps to a huge value and fails
        // the range check. The D-pad offset is cast to Direction, so those buttons must follow
        // DpadUp in the order up, down, left, right.
        const auto dpad = b - static_cast<std::size_t>(ControllerButton::DpadUp);
        if (dpad < kDirectionNames.size())
            return directionPosition(pad, static_cast<Direction>(dpad));
    }
    return std::nullopt;
}

std::optional<int> pressedHat(std::size_t pad, const PadState& now, const PadState& last)
{
    for (std::size_t h = 0; h < now.hats.size(); ++h) {
        // A hat missing from the last state counts as centred, with no bits set.
        const std::uint8_t before = h < last.hats.size() ? last.hats[h] : 0;
        for (const HatBit& hat : kHatBits) {
            if ((now.hats[h] & hat.bit) != 0 && (before & hat.bit) == 0)
                return directionPosition(pad, hat.direction);
        }
    }
    return std::nullopt;
}

// Which way an axis has gone from where it rested, once it has gone far enough.
std::optional<Direction> axisDirection(std::size_t axis, int rest, int value)
{
    if (std::abs(value - rest) < kAxisTravel)
        return std::nullopt;
    const bool less = value < rest;
    // Axis 0 is horizontal. The other axis reads as vertical, with lower values meaning up.
    if (axis == 0)
        return less ? Direction::Left : Direction::Right;
    return less ? Direction::Up : Direction::Down;
}

std::optional<int> movedAxis(std::size_t pad, const PadState& now, const PadState& last,
                             const PadState& start)
{
    // The first two axes give the directions: a stick's x and y.
    for (std::size_t a = 0; a < now.axes.size() && a < 2; ++a) {
        const int rest = a < start.axes.size() ? start.axes[a] : 0;
        const auto direction = axisDirection(a, rest, now.axes[a]);
        const auto before =
            a < last.axes.size() ? axisDirection(a, rest, last.axes[a]) : std::nullopt;
        // Reported only when the axis reaches a direction it did not show at the last poll.
        // Holding a stick reports once, while swinging it from left to right reports again.
        if (direction && direction != before)
            return directionPosition(pad, *direction);
    }
    return std::nullopt;
}

}  // namespace

PadCapture::PadCapture(std::vector<PadState> start) : m_start(std::move(start)), m_last(m_start)
{
}

std::optional<int> PadCapture::update(const std::vector<PadState>& now)
{
    std::optional<int> pressed;
    for (std::size_t pad = 0; pad < now.size() && pad < kJoystickCount; ++pad) {
        // A pad that appears after capture started takes its first state as its rest position and
        // reports nothing on this poll.
        if (pad >= m_start.size()) {
            m_start.push_back(now[pad]);
            m_last.push_back(now[pad]);
            continue;
        }
        const PadState& last = m_last[pad];
        if (!pressed)
            pressed = pressedButton(pad, now[pad], last);
        if (!pressed)
            pressed = pressedHat(pad, now[pad], last);
        if (!pressed)
            pressed = movedAxis(pad, now[pad], last, m_start[pad]);
        // Updated even after a press is found, so each pad's state stays current and a held input
        // isn't reported again.
        m_last[pad] = now[pad];
    }
    return pressed;
}

}  // namespace kolv
