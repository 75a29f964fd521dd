/*
 * Checks PadCapture, which is built from the pad states at the start of a capture and, given later
 * states, names a newly pressed pad input as a key list position, "j1..." for the first pad and
 * "j2..." for the second. Each case feeds its states in order and checks only the answer of the
 * last update. The states come from the helpers of pad_states.h.
 */
#include "input/key_list.h"
#include "input/pad_capture.h"
#include "pad_states.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kolv {
namespace {

using namespace test;

std::string name(std::optional<int> position)
{
    // "(none)" stands for an update that names nothing.
    return position ? keyList()[static_cast<std::size_t>(*position)].name : "(none)";
}

struct CaptureCase {
    const char* what;
    std::vector<PadState> start;
    std::vector<std::vector<PadState>> then;  // the states read one after another
    const char* answer;                       // the name the last one gives
};

TEST(PadCapture, NamesTheInputPressed)
{
    const PadState pad = controller();
    const PadState stick = joystick();
    // The trigger's axes rest at kAxisMin, 0 and kAxisMin, so its axis 0 starts at one end of its
    // range.
    const PadState trigger = joystick(12, 0, {kAxisMin, 0, kAxisMin});
    // Button index n names "j1b(n+1)", up to j1b16; an axis counts only at its far end, so 30000
    // names nothing; an input held at the start counts only after it is let go and pressed again.
    const CaptureCase cases[] = {
        {"controller A", {pad}, {{pressing(pad, ControllerButton::A)}}, "j1b1"},
        {"controller X", {pad}, {{pressing(pad, ControllerButton::X)}}, "j1b3"},
        {"controller Back", {pad}, {{pressing(pad, ControllerButton::Back)}}, "j1b7"},
        {"controller right stick press",
         {pad},
         {{pressing(pad, ControllerButton::RightStick)}},
         "j1b10"},
        {"controller d-pad up", {pad}, {{pressing(pad, ControllerButton::DpadUp)}}, "j1up"},
        {"controller d-pad right",
         {pad},
         {{pressing(pad, ControllerButton::DpadRight)}},
         "j1right"},
        {"controller stick up", {pad}, {{axis(pad, 1, kAxisMin)}}, "j1up"},
        {"controller stick right", {pad}, {{axis(pad, 0, kAxisMax)}}, "j1right"},
        {"controller stick most of the way", {pad}, {{axis(pad, 0, 30000)}}, "(none)"},
        {"joystick button 5", {stick}, {{pressing(stick, std::size_t{5})}}, "j1b6"},
        {"joystick button 16", {stick}, {{pressing(joystick(20), std::size_t{15})}}, "j1b16"},
        {"joystick button 17 has no name",
         {joystick(20)},
         {{pressing(joystick(20), std::size_t{16})}},
         "(none)"},
        {"joystick hat left", {stick}, {{hat(stick, kHatLeft)}}, "j1left"},
        {"joystick hat down", {stick}, {{hat(stick, kHatDown)}}, "j1down"},
        {"joystick axis 0 left", {stick}, {{axis(stick, 0, kAxisMin)}}, "j1left"},
        {"joystick axis 1 down", {stick}, {{axis(stick, 1, kAxisMax)}}, "j1down"},
        {"a trigger resting at the end of its range",
         {trigger},
         {{axis(trigger, 0, kAxisMin + 3000)}, {axis(trigger, 0, kAxisMin + 200)}},
         "(none)"},
        {"then a button of that pad",
         {trigger},
         {{axis(trigger, 0, kAxisMin + 3000)}, {pressing(trigger, std::size_t{4})}},
         "j1b5"},
        {"the trigger pulled all the way", {trigger}, {{axis(trigger, 0, kAxisMax)}}, "j1right"},
        {"axes beyond the second give nothing",
         {trigger},
         {{axis(trigger, 2, kAxisMax)}},
         "(none)"},
        {"a button held as the capture began",
         {pressing(stick, std::size_t{2})},
         {{pressing(stick, std::size_t{2})}},
         "(none)"},
        {"held, let go, pressed again",
         {pressing(stick, std::size_t{2})},
         {{stick}, {pressing(stick, std::size_t{2})}},
         "j1b3"},
        {"the second pad", {stick, pad}, {{stick, pressing(pad, ControllerButton::B)}}, "j2b2"},
        {"a third pad has no names",
         {stick, stick, stick},
         {{stick, stick, pressing(stick, std::size_t{0})}},
         "(none)"},
        {"a pad that appears with a button held",
         {},
         {{pressing(stick, std::size_t{0})}},
         "(none)"},
        {"then presses another", {}, {{stick}, {pressing(stick, std::size_t{1})}}, "j1b2"},
        {"no pad at all", {}, {{}}, "(none)"},
    };
    for (const CaptureCase& c : cases) {
        PadCapture capture(c.start);
        std::optional<int> answer;
        // Every state is fed in turn, but only the answer of the last one is kept.
        for (const auto& states : c.then)
            answer = capture.update(states);
        EXPECT_EQ(name(answer), c.answer) << c.what;
    }
}

}  // namespace
}  // namespace kolv
