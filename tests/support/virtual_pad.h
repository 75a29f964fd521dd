#pragma once
// SDL's virtual joysticks standing for gamepads in this process: the program's pad reader
// loads the same library, so it sees them as it would see real pads.

#include <gtest/gtest.h>

#include <SDL.h>

namespace kolv::test {

// SDL's joystick support for a test's lifetime, with none of the machine's own devices.
class SdlJoysticks {
public:
    SdlJoysticks()
    {
        SDL_SetHint(SDL_HINT_JOYSTICK_HIDAPI, "0");
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        m_started = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
        EXPECT_TRUE(m_started) << SDL_GetError();
    }
    ~SdlJoysticks()
    {
        if (m_started)
            SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
    SdlJoysticks(const SdlJoysticks&) = delete;
    SdlJoysticks& operator=(const SdlJoysticks&) = delete;

private:
    bool m_started = false;
};

// A virtual pad attached for the test's lifetime, opened so its inputs can be set.
class VirtualPad {
public:
    // A game controller: SDL maps buttons in its own controller order.
    static SDL_VirtualJoystickDesc controller()
    {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
        desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
        desc.name = "KolvFE test controller";
        return desc;
    }

    // A joystick the mapping database does not know.
    static SDL_VirtualJoystickDesc joystick()
    {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_ARCADE_STICK;
        desc.naxes = 3;
        desc.nbuttons = 12;
        desc.nhats = 1;
        desc.name = "KolvFE test stick";
        return desc;
    }

    explicit VirtualPad(const SDL_VirtualJoystickDesc& desc)
        : m_device(SDL_JoystickAttachVirtualEx(&desc)),
          m_joystick(m_device >= 0 ? SDL_JoystickOpen(m_device) : nullptr)
    {
        EXPECT_NE(m_joystick, nullptr) << SDL_GetError();
    }
    ~VirtualPad()
    {
        if (m_joystick == nullptr)
            return;
        const SDL_JoystickID id = SDL_JoystickInstanceID(m_joystick);
        SDL_JoystickClose(m_joystick);
        for (int device = 0; device < SDL_NumJoysticks(); ++device) {
            if (SDL_JoystickGetDeviceInstanceID(device) == id)
                SDL_JoystickDetachVirtual(device);
        }
    }
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    void button(int button, bool down)
    {
        SDL_JoystickSetVirtualButton(m_joystick, button, down ? 1 : 0);
    }
    void axis(int axis, Sint16 value) { SDL_JoystickSetVirtualAxis(m_joystick, axis, value); }
    void hat(int hat, Uint8 value) { SDL_JoystickSetVirtualHat(m_joystick, hat, value); }

private:
    int m_device;
    SDL_Joystick* m_joystick;
};

}  // namespace kolv::test
