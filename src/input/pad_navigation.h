#pragma once
// What the pads ask of the front end's windows: the timing rules of the navigation by pad,
// without any window. A held direction steps once, then repeats; Back and Start held together
// long enough stop the emulator. Fed with the pads' states and the time they were read.
//
// A game controller navigates with its d-pad and left stick (up and down one game, left and
// right ten), its shoulders (ten games), A, B, Y, Back and Start. Any other joystick with its
// first hat and first two axes, its first button as A and its second as B.

#include "input/pad_capture.h"

#include <array>
#include <chrono>
#include <cstddef>
#include <vector>

namespace kolv {

enum class PadAction {
    Previous,     // up: one game back
    Next,         // down: one game on
    JumpBack,     // left or left shoulder: ten games back
    JumpForward,  // right or right shoulder: ten games on
    Accept,       // A
    Cancel,       // B
    Start,        // Start
    GameSetting,  // Y
    Options,      // Back
    StopEmulator  // Back and Start held together
};

// How a held direction repeats: the press is one step, then one more after `delay` and every
// `interval` after it, and every `fastInterval` once it has been held for `fastAfter`.
struct PadRepeat {
    std::chrono::milliseconds delay{400};
    std::chrono::milliseconds interval{80};
    std::chrono::milliseconds fastAfter{2000};
    std::chrono::milliseconds fastInterval{40};
};

// How many steps a direction held for `held` has made in all, its press included.
int heldSteps(std::chrono::milliseconds held, const PadRepeat& repeat = {});

class PadNavigation {
public:
    // stopHold: how long Back and Start are held together on one pad to stop the emulator;
    // 0 turns the gesture off.
    explicit PadNavigation(std::chrono::milliseconds stopHold, PadRepeat repeat = {});

    // What the pads ask for since the last update, in order; `now` only goes forward. A
    // direction whose repeats fell due between two updates gives all of them at once, so the
    // position reached follows the time held, not how often the pads are read.
    std::vector<PadAction> update(std::chrono::milliseconds now, const std::vector<PadState>& pads);

    // Whether an input is held that the last update acted on: its repeat or the stop hold runs.
    bool holding() const;

    // The pads are not read for a while: at the next update, whatever is held then counts as
    // held from before and does nothing until it is let go.
    void pause() { m_paused = true; }

private:
    // The inputs of all pads together, in the order their actions are given.
    enum Input { Up, Down, Left, Right, LeftShoulder, RightShoulder, A, B, Y, Back, Start, Count };

    struct Held {
        bool down = false;
        bool ignored = false;  // held when reading began: does nothing until let go
        std::chrono::milliseconds since{0};
        int steps = 0;
    };

    // Back and Start of one pad.
    struct Gesture {
        bool held = false;
        bool done = false;  // fired, or held when reading began
        std::chrono::milliseconds since{0};
    };

    using Inputs = std::array<bool, Input::Count>;
    static Inputs inputsOf(const PadState& pad);
    void updateInput(Input input, bool down, std::chrono::milliseconds now,
                     std::vector<PadAction>& actions);
    bool updateGesture(Gesture& gesture, const PadState& pad, std::chrono::milliseconds now);

    std::chrono::milliseconds m_stopHold;
    PadRepeat m_repeat;
    bool m_paused = true;  // nothing read yet
    std::array<Held, Input::Count> m_held{};
    std::vector<Gesture> m_gestures;  // by pad, in device order
};

}  // namespace kolv
