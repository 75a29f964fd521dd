/*
 * Checks PadNavigation, which turns pad states read at given times into menu actions. Directions
 * step Previous or Next and repeat at the rate heldSteps gives for the time held, left, right and
 * the shoulders jump, other buttons act once per press, and Back with Start held on one pad for
 * the stop time gives StopEmulator. Inputs already down when reading begins or after pause() are
 * ignored until let go. reading() and hold() drive update() with explicit times.
 */
#include "input/pad_navigation.h"
#include "pad_states.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace kolv {
namespace {

using std::chrono::milliseconds;
using Actions = std::vector<PadAction>;

using namespace test;

// A joystick with a third axis that navigation leaves alone.
PadState joystick3()
{
    return joystick(12, 1, {0, 0, 0});
}

long count(const Actions& actions, PadAction action)
{
    return std::count(actions.begin(), actions.end(), action);
}

// Reads an idle pad first, so that what follows is pressed while reading.
PadNavigation reading(milliseconds stopHold = milliseconds(1000))
{
    // The idle read at 0 marks nothing as held, so a later press counts as pressed while reading.
    PadNavigation navigation(stopHold);
    navigation.update(milliseconds(0), {controller()});
    return navigation;
}

// Holds `pad` from 10 ms on for `held`, read every `every`; everything asked for meanwhile.
Actions hold(PadNavigation& navigation, const PadState& pad, milliseconds held,
             milliseconds every = milliseconds(10))
{
    Actions all;
    const milliseconds from(10);
    // Reads at 10, 10 plus every, and so on, the last one clamped to exactly 10 plus held: 1000 ms
    // read every 1000 gives reads at 10 and 1010 only.
    for (milliseconds t = from;; t += every) {
        const milliseconds now = std::min(t, from + held);
        const Actions some = navigation.update(now, {pad});
        all.insert(all.end(), some.begin(), some.end());
        if (now == from + held)
            break;
    }
    return all;
}

TEST(PadNavigation, StepsOfAHeldDirection)
{
    const struct {
        int heldMs;
        int steps;
    } rows[] = {
        {0, 1},     {399, 1},   {400, 2},   {479, 2},   {480, 3},
        {1999, 21}, {2000, 22}, {2039, 22}, {2040, 23}, {3000, 47},
    };
    // One step on the press, a second at 400 ms, then one per 80 ms up to 2000 ms and one per 40
    // ms after: 1999 ms gives 2 + 1599 / 80 = 21, and 3000 ms gives 22 + 1000 / 40 = 47.
    for (const auto& row : rows)
        EXPECT_EQ(heldSteps(milliseconds(row.heldMs)), row.steps) << row.heldMs << " ms";
}

// The position reached follows the time held, not how often the pads are read; a short press
// is one step, and a second press starts the count again.
TEST(PadNavigation, AHeldDownMovesByItsHoldTimeHoweverOftenItIsRead)
{
    const struct {
        int heldMs;
        int everyMs;
        long steps;
    } rows[] = {
        {50, 10, 1},     {399, 16, 1},   {400, 16, 2},   {1000, 16, 9},
        {1000, 1000, 9}, {2000, 20, 22}, {2500, 20, 34}, {2500, 2500, 34},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.heldMs << " ms read every " << row.everyMs);
        PadNavigation navigation = reading();
        const Actions actions = hold(navigation, pressing(controller(), ControllerButton::DpadDown),
                                     milliseconds(row.heldMs), milliseconds(row.everyMs));
        // 1000 ms gives heldSteps(1000) = 2 + 600 / 80 = 9 whether read every 16 ms or only at the
        // end, so missed steps are caught up on the next read.
        EXPECT_EQ(count(actions, PadAction::Next), row.steps);
        EXPECT_EQ(actions.size(), static_cast<std::size_t>(row.steps)) << "nothing else";
    }
    PadNavigation navigation = reading();
    const PadState up = pressing(controller(), ControllerButton::DpadUp);
    EXPECT_EQ(navigation.update(milliseconds(10), {up}), Actions{PadAction::Previous});
    EXPECT_TRUE(navigation.update(milliseconds(300), {controller()}).empty());
    // The press at 310 ms starts a new count, and at 700 ms it has been held only 390 ms, short of
    // the 400 ms second step.
    EXPECT_EQ(navigation.update(milliseconds(310), {up}), Actions{PadAction::Previous});
    EXPECT_TRUE(navigation.update(milliseconds(700), {up}).empty()) << "390 ms: not yet";
}

TEST(PadNavigation, WhatEachInputAsksFor)
{
    const auto stick = [](int x, int y) {
        PadState pad = controller();
        pad.axes = {x, y};
        return pad;
    };
    const auto joystickWith = [](auto change) {
        PadState pad = joystick3();
        change(pad);
        return pad;
    };
    // The stick at 12000 gives nothing, but half of kAxisMax does; a diagonal hat gives its
    // vertical action before its horizontal one, and joystick axis 2, button 8 and X give nothing.
    const struct {
        const char* what;
        PadState pad;
        Actions actions;
    } rows[] = {
        {"d-pad up", pressing(controller(), ControllerButton::DpadUp), {PadAction::Previous}},
        {"d-pad down", pressing(controller(), ControllerButton::DpadDown), {PadAction::Next}},
        {"d-pad left", pressing(controller(), ControllerButton::DpadLeft), {PadAction::JumpBack}},
        {"d-pad right",
         pressing(controller(), ControllerButton::DpadRight),
         {PadAction::JumpForward}},
        {"left shoulder",
         pressing(controller(), ControllerButton::LeftShoulder),
         {PadAction::JumpBack}},
        {"right shoulder",
         pressing(controller(), ControllerButton::RightShoulder),
         {PadAction::JumpForward}},
        {"stick up", stick(0, kAxisMin), {PadAction::Previous}},
        {"stick down half way", stick(0, kAxisMax / 2), {PadAction::Next}},
        {"stick right", stick(kAxisMax, 0), {PadAction::JumpForward}},
        {"stick barely moved", stick(12000, -12000), {}},
        {"A", pressing(controller(), ControllerButton::A), {PadAction::Accept}},
        {"B", pressing(controller(), ControllerButton::B), {PadAction::Cancel}},
        {"X", pressing(controller(), ControllerButton::X), {}},
        {"Y", pressing(controller(), ControllerButton::Y), {PadAction::GameSetting}},
        {"Back", pressing(controller(), ControllerButton::Back), {PadAction::Options}},
        {"Start", pressing(controller(), ControllerButton::Start), {PadAction::Start}},
        {"joystick hat up",
         joystickWith([](PadState& p) { p.hats[0] = kHatUp; }),
         {PadAction::Previous}},
        {"joystick hat down and left",
         joystickWith([](PadState& p) { p.hats[0] = kHatDown | kHatLeft; }),
         {PadAction::Next, PadAction::JumpBack}},
        {"joystick axis 1 down",
         joystickWith([](PadState& p) { p.axes[1] = kAxisMax; }),
         {PadAction::Next}},
        {"joystick axis 2 only", joystickWith([](PadState& p) { p.axes[2] = kAxisMax; }), {}},
        {"joystick button 1",
         joystickWith([](PadState& p) { p.buttons[0] = true; }),
         {PadAction::Accept}},
        {"joystick button 2",
         joystickWith([](PadState& p) { p.buttons[1] = true; }),
         {PadAction::Cancel}},
        {"joystick button 8", joystickWith([](PadState& p) { p.buttons[7] = true; }), {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        PadNavigation navigation(milliseconds(1000));
        // The idle read matches the row's kind of pad, so only the row's input changes between
        // reads.
        const PadState idle = row.pad.gameController ? controller() : joystick3();
        navigation.update(milliseconds(0), {idle});
        EXPECT_EQ(navigation.update(milliseconds(10), {row.pad}), row.actions);
        // Any pad of several: the second pad's press counts as well.
        PadNavigation second(milliseconds(1000));
        second.update(milliseconds(0), {controller(), idle});
        EXPECT_EQ(second.update(milliseconds(10), {controller(), row.pad}), row.actions);
    }
}

TEST(PadNavigation, ButtonsAskOncePerPress)
{
    PadNavigation navigation = reading();
    const Actions held =
        hold(navigation, pressing(controller(), ControllerButton::A), milliseconds(3000));
    // A 3000 ms hold gives one Accept; after the release at 3100 ms, the next press gives another.
    EXPECT_EQ(held, Actions{PadAction::Accept});
    navigation.update(milliseconds(3100), {controller()});
    EXPECT_EQ(navigation.update(milliseconds(3200), {pressing(controller(), ControllerButton::A)}),
              Actions{PadAction::Accept});
}

TEST(PadNavigation, HoldingWhileAnInputItActedOnIsDown)
{
    const PadState down = pressing(controller(), ControllerButton::DpadDown);
    PadNavigation navigation = reading();
    EXPECT_FALSE(navigation.holding());
    navigation.update(milliseconds(10), {down});
    // holding() turns true once an input is acted on and false when it is let go, and a press
    // already down at the first read never makes it true.
    EXPECT_TRUE(navigation.holding());
    navigation.update(milliseconds(20), {controller()});
    EXPECT_FALSE(navigation.holding());

    PadNavigation fresh(milliseconds(1000));
    fresh.update(milliseconds(0), {down});
    EXPECT_FALSE(fresh.holding()) << "held from before: waits for its release";
}

// A button already down when reading begins, or resumes after a pause, was pressed for
// something else: it does nothing until it is let go.
TEST(PadNavigation, WhatIsHeldWhenReadingBeginsWaitsForItsRelease)
{
    const PadState down = pressing(controller(), ControllerButton::DpadDown);
    PadNavigation fresh(milliseconds(1000));
    EXPECT_TRUE(fresh.update(milliseconds(0), {down}).empty());
    // Even 5000 ms later the press first seen at 0 does nothing; only a release at 5010 ms lets
    // the press at 5020 ms step.
    EXPECT_TRUE(fresh.update(milliseconds(5000), {down}).empty());
    fresh.update(milliseconds(5010), {controller()});
    EXPECT_EQ(fresh.update(milliseconds(5020), {down}), Actions{PadAction::Next});

    PadNavigation paused = reading();
    paused.pause();
    EXPECT_TRUE(
        paused.update(milliseconds(100), {pressing(controller(), ControllerButton::A)}).empty());
    EXPECT_EQ(paused.update(milliseconds(200), {pressing(controller(), ControllerButton::B)}),
              Actions{PadAction::Cancel})
        << "pressed while reading";
}

// Back and Start held together on one pad for the stop time stop the emulator, once per hold;
// a shorter hold does nothing more than their presses (which the window drops while the game
// runs), and 0 turns the gesture off.
TEST(PadNavigation, BackAndStartHeldStopTheEmulator)
{
    const struct {
        int stopHoldMs;
        int heldMs;
        long stops;
    } rows[] = {
        {1000, 300, 0},  {1000, 999, 0}, {1000, 1000, 1},
        {1000, 6000, 1}, {250, 260, 1},  {0, 6000, 0},
    };
    const PadState both =
        pressing(pressing(controller(), ControllerButton::Back), ControllerButton::Start);
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message()
                     << "hold " << row.heldMs << " ms, StopHold " << row.stopHoldMs);
        PadNavigation navigation = reading(milliseconds(row.stopHoldMs));
        const Actions actions = hold(navigation, both, milliseconds(row.heldMs));
        // Holding from 10 ms, 1000 ms reaches the stop time at 1010 ms, 999 ms does not, and 6000
        // ms still stops once; the presses give one Options and one Start in every row.
        EXPECT_EQ(count(actions, PadAction::StopEmulator), row.stops);
        EXPECT_EQ(count(actions, PadAction::Options), 1);
        EXPECT_EQ(count(actions, PadAction::Start), 1);
    }
}

TEST(PadNavigation, TheStopHoldCountsFromWhenBothAreDownOnTheSamePad)
{
    const PadState back = pressing(controller(), ControllerButton::Back);
    const PadState start = pressing(controller(), ControllerButton::Start);
    const PadState both = pressing(back, ControllerButton::Start);

    PadNavigation late = reading();
    late.update(milliseconds(10), {back});
    late.update(milliseconds(2000), {both});
    // The count starts at 2000 ms, when Start joins Back, not at 10 ms when Back went down, so
    // 2999 ms is too early and 3000 ms is not.
    EXPECT_EQ(count(late.update(milliseconds(2999), {both}), PadAction::StopEmulator), 0);
    EXPECT_EQ(count(late.update(milliseconds(3000), {both}), PadAction::StopEmulator), 1);

    PadNavigation twoPads(milliseconds(1000));
    twoPads.update(milliseconds(0), {controller(), controller()});
    twoPads.update(milliseconds(10), {back, start});
    // Back on one pad and Start on another never stop, however long held.
    EXPECT_EQ(count(twoPads.update(milliseconds(5000), {back, start}), PadAction::StopEmulator), 0);

    PadNavigation again = reading();
    again.update(milliseconds(10), {both});
    EXPECT_EQ(again.update(milliseconds(1010), {both}), Actions{PadAction::StopEmulator});
    // Letting Start go while Back stays down ends the hold, and holding both again from 1200 ms
    // stops again at 2200 ms.
    again.update(milliseconds(1100), {back});
    again.update(milliseconds(1200), {both});
    EXPECT_EQ(count(again.update(milliseconds(2200), {both}), PadAction::StopEmulator), 1)
        << "a second hold stops again";
}

}  // namespace
}  // namespace kolv
