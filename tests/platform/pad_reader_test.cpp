// Gamepads through SDL, with SDL's virtual joysticks in this process: the reader loads the same
// library, so it sees them as it would see real pads.

#include "input/key_list.h"
#include "input/pad_capture.h"
#include "platform/pad_reader.h"
#include "support/virtual_pad.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kolv {
namespace {

using test::VirtualPad;

// m_sdl is constructed before each test body and destroyed after it, so it outlives every
// VirtualPad and PadReader the test makes.
class PadReaderTest : public ::testing::Test {
protected:
    test::SdlJoysticks m_sdl;

    // What a capture that began with the pads' states now names after the change.
    template <typename Change>
    std::string captured(Change change)
    {
        // A fresh reader is made on each call, so each capture starts from the pads as they are
        // now.
        PadReader reader;
        EXPECT_TRUE(reader.available());
        // The baseline is read before change(). update compares against it and gives an index into
        // keyList(), or nothing, which is shown as "(none)".
        PadCapture capture(reader.read());
        change();
        const auto position = capture.update(reader.read());
        return position ? keyList()[static_cast<std::size_t>(*position)].name : "(none)";
    }
};

TEST_F(PadReaderTest, AGameControllerIsNumberedAsTheEmulatorSeesIt)
{
    VirtualPad pad(VirtualPad::controller());
    {
        PadReader reader;
        const auto pads = reader.read();
        ASSERT_EQ(pads.size(), 1u);
        EXPECT_TRUE(pads[0].gameController);
    }
    EXPECT_EQ(captured([&] { pad.button(SDL_CONTROLLER_BUTTON_X, true); }), "j1b3");
    // Each press is released before the next capture, so the next baseline has no button held.
    pad.button(SDL_CONTROLLER_BUTTON_X, false);
    EXPECT_EQ(captured([&] { pad.button(SDL_CONTROLLER_BUTTON_DPAD_UP, true); }), "j1up");
    pad.button(SDL_CONTROLLER_BUTTON_DPAD_UP, false);
    EXPECT_EQ(captured([&] { pad.button(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, true); }), "j1b6");
    pad.button(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, false);
    // A full negative deflection of the left stick is named as a direction, j1left, not as an axis
    // number.
    EXPECT_EQ(captured([&] { pad.axis(SDL_CONTROLLER_AXIS_LEFTX, -32768); }), "j1left");
}

TEST_F(PadReaderTest, APlainJoystickByItsButtonsHatAndAxes)
{
    VirtualPad stick(VirtualPad::joystick());
    // Plain joystick buttons count from 0, but names count from 1, so button 5 is j1b6 and button
    // 0 below is j1b1.
    EXPECT_EQ(captured([&] { stick.button(5, true); }), "j1b6");
    stick.button(5, false);
    EXPECT_EQ(captured([&] { stick.hat(0, SDL_HAT_DOWN); }), "j1down");
    stick.hat(0, SDL_HAT_CENTERED);
    // Axis 1 at its negative end reads as up.
    EXPECT_EQ(captured([&] { stick.axis(1, -32768); }), "j1up");
}

TEST_F(PadReaderTest, ATriggerRestingAtOneEndDoesNotTakeTheCapture)
{
    VirtualPad stick(VirtualPad::joystick());
    // The axis already rests at its end when the capture begins, so that end is part of the
    // baseline.
    stick.axis(0, -32768);  // a trigger on the first axis, at rest
    PadReader reader;
    PadCapture capture(reader.read());
    stick.axis(0, -31000);  // its jitter
    // A small move away from the resting end is not taken as input, so the later button press can
    // still take the capture.
    EXPECT_FALSE(capture.update(reader.read()));
    stick.button(0, true);
    const auto position = capture.update(reader.read());
    ASSERT_TRUE(position);
    EXPECT_EQ(keyList()[static_cast<std::size_t>(*position)].name, "j1b1");
}

TEST_F(PadReaderTest, TheSecondPadGivesJoystick2Names)
{
    VirtualPad first(VirtualPad::joystick());
    VirtualPad second(VirtualPad::controller());
    // The joystick opened first is pad 1, so the controller made second gives j2 names.
    EXPECT_EQ(captured([&] { second.button(SDL_CONTROLLER_BUTTON_A, true); }), "j2b1");
    EXPECT_EQ(captured([&] { first.button(0, true); }), "j1b1");
}

TEST_F(PadReaderTest, WithoutTheLibraryThereIsNothingToRead)
{
    VirtualPad pad(VirtualPad::joystick());
    // A library that cannot be loaded makes the reader unavailable; read then gives an empty list,
    // even with a pad present and a button held.
    PadReader reader("libkolvfe-test-no-such-library.so.0");
    EXPECT_FALSE(reader.available());
    pad.button(0, true);
    EXPECT_TRUE(reader.read().empty());
}

TEST_F(PadReaderTest, NoPadAtAll)
{
    PadReader reader;
    // The library loads but there is no pad: read gives an empty list, and a capture over empty
    // lists reports nothing.
    EXPECT_TRUE(reader.available());
    EXPECT_TRUE(reader.read().empty());
    PadCapture capture(reader.read());
    EXPECT_FALSE(capture.update(reader.read()));
}

}  // namespace
}  // namespace kolv
