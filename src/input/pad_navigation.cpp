/*
 * Turns pad states read at given times into navigation actions. Each update first ORs the inputs
 * of all pads through inputsOf into one set, so an input held on two pads counts once. updateInput
 * then gives each input's actions in Input order: a press acts once, and a held direction acts as
 * many times as heldSteps says are due. After that, updateGesture times each pad's own Back and
 * Start pair, and a due stop is added last. m_paused is true before the first update and again
 * after pause, and it is cleared at the end of each update.
 */
#include "input/pad_navigation.h"

#include <algorithm>
#include <cstdlib>

namespace kolv {
namespace {

using std::chrono::milliseconds;

// A stick counts as pushed once it is half way out from its centre.
constexpr int kStickPushed = kAxisMax / 2;

// How the input at the same position in Input acts. An input with repeats set steps as heldSteps
// counts; any other acts once per press.
struct InputAction {
    PadAction action;
    bool repeats;
};

// By PadNavigation's inputs: Up, Down, Left, Right, the shoulders, A, B, Y, Back, Start.
constexpr std::array<InputAction, 11> kActions = {{
    {PadAction::Previous, true},
    {PadAction::Next, true},
    {PadAction::JumpBack, true},
    {PadAction::JumpForward, true},
    {PadAction::JumpBack, true},
    {PadAction::JumpForward, true},
    {PadAction::Accept, false},
    {PadAction::Cancel, false},
    {PadAction::GameSetting, false},
    {PadAction::Options, false},
    {PadAction::Start, false},
}};

// A button the pad does not report counts as released, so an index past the pad's buttons is never
// read.
bool button(const PadState& pad, std::size_t index)
{
    return index < pad.buttons.size() && pad.buttons[index];
}

bool controllerButton(const PadState& pad, ControllerButton which)
{
    return button(pad, static_cast<std::size_t>(which));
}

// A missing axis reads 0, the centre, so it never counts as pushed.
int axis(const PadState& pad, std::size_t index)
{
    return index < pad.axes.size() ? pad.axes[index] : 0;
}

// Only the first hat is read, and a pad without hats pushes no direction.
bool hat(const PadState& pad, std::uint8_t direction)
{
    return !pad.hats.empty() && (pad.hats.front() & direction) != 0;
}

}  // namespace

// The press is step 1. From delay on, one more step comes every interval, and past fastAfter the
// count reached there goes on every fastInterval. With the defaults, 399 ms gives 1, 400 gives 2
// and 560 gives 2 + 160/80 = 4. At 2000 both formulas give 22, so the change of speed adds no
// jump, and 2080 gives 22 + 80/40 = 24.
int heldSteps(milliseconds held, const PadRepeat& repeat)
{
    if (held < repeat.delay)
        return 1;
    if (held <= repeat.fastAfter)
        return 2 + static_cast<int>((held - repeat.delay) / repeat.interval);
    const int slow = 2 + static_cast<int>((repeat.fastAfter - repeat.delay) / repeat.interval);
    return slow + static_cast<int>((held - repeat.fastAfter) / repeat.fastInterval);
}

PadNavigation::PadNavigation(milliseconds stopHold, PadRepeat repeat)
    : m_stopHold(stopHold), m_repeat(repeat)
{
}

PadNavigation::Inputs PadNavigation::inputsOf(const PadState& pad)
{
    // Zero-filled, so a joystick reports no shoulders, Y, Back or Start.
    Inputs in{};
    const int x = axis(pad, 0);
    const int y = axis(pad, 1);
    // A negative y of at least half the range counts as Up. With kAxisMax 32767, kStickPushed is
    // 16383, so -16383 is Up and -16382 is not.
    in[Up] = y <= -kStickPushed;
    in[Down] = y >= kStickPushed;
    in[Left] = x <= -kStickPushed;
    in[Right] = x >= kStickPushed;
    if (!pad.gameController) {
        in[Up] = in[Up] || hat(pad, kHatUp);
        in[Down] = in[Down] || hat(pad, kHatDown);
        in[Left] = in[Left] || hat(pad, kHatLeft);
        in[Right] = in[Right] || hat(pad, kHatRight);
        in[A] = button(pad, 0);
        in[B] = button(pad, 1);
        return in;
    }
    in[Up] = in[Up] || controllerButton(pad, ControllerButton::DpadUp);
    in[Down] = in[Down] || controllerButton(pad, ControllerButton::DpadDown);
    in[Left] = in[Left] || controllerButton(pad, ControllerButton::DpadLeft);
    in[Right] = in[Right] || controllerButton(pad, ControllerButton::DpadRight);
    in[LeftShoulder] = controllerButton(pad, ControllerButton::LeftShoulder);
    in[RightShoulder] = controllerButton(pad, ControllerButton::RightShoulder);
    in[A] = controllerButton(pad, ControllerButton::A);
    in[B] = controllerButton(pad, ControllerButton::B);
    in[Y] = controllerButton(pad, ControllerButton::Y);
    in[Back] = controllerButton(pad, ControllerButton::Back);
    in[Start] = controllerButton(pad, ControllerButton::Start);
    return in;
}

std::vector<PadAction> PadNavigation::update(milliseconds now, const std::vector<PadState>& pads)
{
    Inputs any{};
    for (const PadState& pad : pads) {
        const Inputs in = inputsOf(pad);
        for (std::size_t i = 0; i < any.size(); ++i)
            any[i] = any[i] || in[i];
    }
    std::vector<PadAction> actions;
    for (std::size_t i = 0; i < any.size(); ++i)
        updateInput(static_cast<Input>(i), any[i], now, actions);

    // Gestures follow pads by position: a pad gone from the end drops its timing, and a new pad
    // starts unheld.
    m_gestures.resize(pads.size());
    bool stop = false;
    for (std::size_t pad = 0; pad < pads.size(); ++pad)
        stop = updateGesture(m_gestures[pad], pads[pad], now) || stop;
    if (stop)
        actions.push_back(PadAction::StopEmulator);
    // Cleared only after the gestures, so inputs and gestures both see this update's pause flag
    // when they begin a hold.
    m_paused = false;
    return actions;
}

// A released input counts as not held because its Held was reset, and an ignored hold does not
// count either.
bool PadNavigation::holding() const
{
    return std::any_of(m_held.begin(), m_held.end(),
                       [](const Held& held) { return held.down && !held.ignored; });
}

void PadNavigation::updateInput(Input input, bool down, milliseconds now,
                                std::vector<PadAction>& actions)
{
    Held& held = m_held[input];
    if (!down) {
        held = Held{};
        return;
    }
    // A new press starts its clock now. When the pads were not read before it, on the first update
    // or after pause, the press is marked ignored until it is released.
    if (!held.down) {
        held = Held{.down = true, .ignored = m_paused, .since = now, .steps = 0};
    }
    if (held.ignored)
        return;
    const InputAction& what = kActions[input];
    // Catch-up: if an update comes 560 ms after a direction went down with 0 steps given, due is 4
    // and four actions are given at once.
    const int due = what.repeats ? heldSteps(now - held.since, m_repeat) : 1;
    for (; held.steps < due; ++held.steps)
        actions.push_back(what.action);
}

bool PadNavigation::updateGesture(Gesture& gesture, const PadState& pad, milliseconds now)
{
    const Inputs in = inputsOf(pad);
    if (!in[Back] || !in[Start]) {
        gesture = Gesture{};
        return false;
    }
    // A hold that begins while paused counts as done, so it cannot stop the emulator until Back
    // and Start are let go.
    if (!gesture.held)
        gesture = Gesture{.held = true, .done = m_paused, .since = now};
    // A stopHold of 0 or less never fires. Otherwise the gesture fires once, when held for
    // stopHold, and done keeps it from firing again during the same hold.
    if (gesture.done || m_stopHold.count() <= 0 || now - gesture.since < m_stopHold)
        return false;
    gesture.done = true;
    return true;
}

}  // namespace kolv
