#pragma once
// Which key list entry a gamepad input is, as the emulator sees the pad through Wine: the
// first pad is joystick 1 ("j1..."), the second joystick 2. A pad the mapping database knows
// as a game controller is numbered as Wine's XInput does; any other joystick by its own
// button numbers, hats and first two axes.

#include <cstdint>
#include <optional>
#include <vector>

namespace kolv {

// The buttons of a game controller in the order the emulator numbers them (b1 to b10), then
// the four directions of its d-pad.
enum class ControllerButton {
    A,
    B,
    X,
    Y,
    LeftShoulder,
    RightShoulder,
    Back,
    Start,
    LeftStick,
    RightStick,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    Count
};

// The directions of a hat, as bits.
inline constexpr std::uint8_t kHatUp = 1, kHatRight = 2, kHatDown = 4, kHatLeft = 8;

inline constexpr int kAxisMin = -32768;
inline constexpr int kAxisMax = 32767;

// One pad's inputs at one moment.
struct PadState {
    bool gameController = false;
    // A game controller: by ControllerButton. Any other joystick: button N at N.
    std::vector<bool> buttons;
    std::vector<std::uint8_t> hats;  // joysticks only
    // A game controller: its left stick, x then y. A joystick: its axes.
    std::vector<int> axes;
};

// Watches the pads while a capture runs and names the first input pressed.
class PadCapture {
public:
    // The pads as the capture begins, in device order. Axes count from where they rest here:
    // triggers and sticks that rest off centre do not answer by themselves.
    explicit PadCapture(std::vector<PadState> start);

    // The key list position of an input pressed since the last states; nothing when none was.
    // A pad that appears only now starts here.
    std::optional<int> update(const std::vector<PadState>& now);

private:
    std::vector<PadState> m_start;
    std::vector<PadState> m_last;
};

}  // namespace kolv
