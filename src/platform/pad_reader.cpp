/*
 * Reads gamepads through SDL2, loaded with dlopen at run time so the program runs without it. The
 * constructor resolves every SDL function used and starts the game controller subsystem; any
 * failure drops the whole Sdl object, and a reader without one reads nothing. Each read refreshes
 * SDL's joystick states and asks each device in turn; a pad is opened once, as a game controller
 * when SDL has a mapping for it, else as a plain joystick, and stays open by instance number until
 * the reader ends.
 */
#include "platform/pad_reader.h"

#include <array>
#include <map>

#include <SDL.h>
#include <dlfcn.h>

namespace kolv {
namespace {

// SDL's game controller buttons in the order the emulator numbers them.
constexpr std::array<SDL_GameControllerButton, static_cast<std::size_t>(ControllerButton::Count)>
    kControllerButtons = {
        SDL_CONTROLLER_BUTTON_A,
        SDL_CONTROLLER_BUTTON_B,
        SDL_CONTROLLER_BUTTON_X,
        SDL_CONTROLLER_BUTTON_Y,
        SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
        SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
        SDL_CONTROLLER_BUTTON_BACK,
        SDL_CONTROLLER_BUTTON_START,
        SDL_CONTROLLER_BUTTON_LEFTSTICK,
        SDL_CONTROLLER_BUTTON_RIGHTSTICK,
        SDL_CONTROLLER_BUTTON_DPAD_UP,
        SDL_CONTROLLER_BUTTON_DPAD_DOWN,
        SDL_CONTROLLER_BUTTON_DPAD_LEFT,
        SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
};

// Looks name up in the loaded library and stores it as a pointer of the function's declared type;
// false when the symbol is missing, so load stops at the first one absent.
template <typename Function>
bool resolve(void* library, const char* name, Function*& function)
{
    function = reinterpret_cast<Function*>(dlsym(library, name));
    return function != nullptr;
}

}  // namespace

// The SDL functions the reader uses, taken from the library at run time.
struct PadReader::Sdl {
    // The dlopen handle; released last in the destructor, after every SDL call.
    void* library = nullptr;
    bool started = false;
    decltype(SDL_InitSubSystem)* initSubSystem = nullptr;
    decltype(SDL_QuitSubSystem)* quitSubSystem = nullptr;
    decltype(SDL_WasInit)* wasInit = nullptr;
    decltype(SDL_Quit)* quit = nullptr;
    decltype(SDL_SetHint)* setHint = nullptr;
    decltype(SDL_NumJoysticks)* numJoysticks = nullptr;
    decltype(SDL_JoystickGetDeviceInstanceID)* deviceInstance = nullptr;
    decltype(SDL_JoystickUpdate)* joystickUpdate = nullptr;
    decltype(SDL_JoystickEventState)* joystickEvents = nullptr;
    decltype(SDL_GameControllerEventState)* controllerEvents = nullptr;
    decltype(SDL_IsGameController)* isGameController = nullptr;
    decltype(SDL_GameControllerOpen)* controllerOpen = nullptr;
    decltype(SDL_GameControllerClose)* controllerClose = nullptr;
    decltype(SDL_GameControllerGetButton)* controllerButton = nullptr;
    decltype(SDL_GameControllerGetAxis)* controllerAxis = nullptr;
    decltype(SDL_JoystickOpen)* joystickOpen = nullptr;
    decltype(SDL_JoystickClose)* joystickClose = nullptr;
    decltype(SDL_JoystickNumButtons)* numButtons = nullptr;
    decltype(SDL_JoystickNumHats)* numHats = nullptr;
    decltype(SDL_JoystickNumAxes)* numAxes = nullptr;
    decltype(SDL_JoystickGetButton)* joystickButton = nullptr;
    decltype(SDL_JoystickGetHat)* joystickHat = nullptr;
    decltype(SDL_JoystickGetAxis)* joystickAxis = nullptr;

    // The pads opened so far, by SDL's instance number.
    std::map<SDL_JoystickID, SDL_GameController*> controllers;
    // A mapped pad that cannot be opened as a controller lands here too; a null entry marks a pad
    // that opened as neither, so it is not tried again.
    std::map<SDL_JoystickID, SDL_Joystick*> joysticks;

    bool load(const char* name)
    {
        // RTLD_NOW resolves the library's own symbols at once, so a broken library fails here
        // rather than at a later call.
        library = dlopen(name, RTLD_NOW | RTLD_LOCAL);
        // Stops at the first missing symbol; the pointers after it stay null, and the constructor
        // then discards the object.
        return library != nullptr && resolve(library, "SDL_InitSubSystem", initSubSystem)
               && resolve(library, "SDL_QuitSubSystem", quitSubSystem)
               && resolve(library, "SDL_WasInit", wasInit) && resolve(library, "SDL_Quit", quit)
               && resolve(library, "SDL_SetHint", setHint)
               && resolve(library, "SDL_NumJoysticks", numJoysticks)
               && resolve(library, "SDL_JoystickGetDeviceInstanceID", deviceInstance)
               && resolve(library, "SDL_JoystickUpdate", joystickUpdate)
               && resolve(library, "SDL_JoystickEventState", joystickEvents)
               && resolve(library, "SDL_GameControllerEventState", controllerEvents)
               && resolve(library, "SDL_IsGameController", isGameController)
               && resolve(library, "SDL_GameControllerOpen", controllerOpen)
               && resolve(library, "SDL_GameControllerClose", controllerClose)
               && resolve(library, "SDL_GameControllerGetButton", controllerButton)
               && resolve(library, "SDL_GameControllerGetAxis", controllerAxis)
               && resolve(library, "SDL_JoystickOpen", joystickOpen)
               && resolve(library, "SDL_JoystickClose", joystickClose)
               && resolve(library, "SDL_JoystickNumButtons", numButtons)
               && resolve(library, "SDL_JoystickNumHats", numHats)
               && resolve(library, "SDL_JoystickNumAxes", numAxes)
               && resolve(library, "SDL_JoystickGetButton", joystickButton)
               && resolve(library, "SDL_JoystickGetHat", joystickHat)
               && resolve(library, "SDL_JoystickGetAxis", joystickAxis);
    }

    bool start()
    {
        // The pads are read while the dialog has the focus, not SDL's own window; the
        // program's signals stay its own.
        setHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        setHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // SDL_InitSubSystem returns 0 on success; the game controller flag brings joystick support
        // up with it.
        started = initSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
        if (started) {
            // The states are read directly: no event queue filling up that nobody empties.
            joystickEvents(SDL_IGNORE);
            controllerEvents(SDL_IGNORE);
        }
        return started;
    }

    // Buttons follow kControllerButtons's order, so index 0 is A and index 13 is d-pad right; axes
    // are the left stick's x then y, and hats stay empty since the d-pad is among the buttons.
    PadState controllerState(SDL_GameController* pad) const
    {
        PadState state;
        state.gameController = true;
        for (const SDL_GameControllerButton button : kControllerButtons)
            state.buttons.push_back(controllerButton(pad, button) != 0);
        state.axes = {controllerAxis(pad, SDL_CONTROLLER_AXIS_LEFTX),
                      controllerAxis(pad, SDL_CONTROLLER_AXIS_LEFTY)};
        return state;
    }

    // A pad without a mapping reports its raw inputs, as many of each as it has, in the device's
    // own numbering.
    PadState joystickState(SDL_Joystick* pad) const
    {
        PadState state;
        for (int b = 0; b < numButtons(pad); ++b)
            state.buttons.push_back(joystickButton(pad, b) != 0);
        for (int h = 0; h < numHats(pad); ++h)
            state.hats.push_back(joystickHat(pad, h));
        for (int a = 0; a < numAxes(pad); ++a)
            state.axes.push_back(joystickAxis(pad, a));
        return state;
    }

    // device is SDL's current index, which shifts as pads come and go; the instance number taken
    // from it stays with one pad, so it keys both maps. For a mapped pad whose controller open
    // fails, the first read stores a null controller and opens it as a joystick; later reads pass
    // the null controller, find the joystick and read it raw.
    PadState state(int device)
    {
        // Whether a pad is a game controller is asked once, when it is first seen: the answer
        // searches SDL's whole mapping database, too dear for every read.
        const SDL_JoystickID id = deviceInstance(device);
        if (const auto known = controllers.find(id); known != controllers.end() && known->second)
            return controllerState(known->second);
        if (const auto known = joysticks.find(id); known != joysticks.end())
            return known->second != nullptr ? joystickState(known->second) : PadState{};
        if (isGameController(device) == SDL_TRUE) {
            auto [place, added] = controllers.try_emplace(id, nullptr);
            if (added)
                place->second = controllerOpen(device);
            if (place->second != nullptr)
                return controllerState(place->second);
        }
        SDL_Joystick* pad = joystickOpen(device);
        joysticks.emplace(id, pad);
        return pad != nullptr ? joystickState(pad) : PadState{};
    }

    // Pads are closed before the subsystem quits, and the library is released only after every
    // call into it.
    ~Sdl()
    {
        for (const auto& [id, pad] : controllers) {
            if (pad != nullptr)
                controllerClose(pad);
        }
        for (const auto& [id, pad] : joysticks) {
            if (pad != nullptr)
                joystickClose(pad);
        }
        if (started) {
            quitSubSystem(SDL_INIT_GAMECONTROLLER);
            // Nothing else of the process uses SDL: all of it goes, down to its D-Bus link.
            if (wasInit(SDL_INIT_EVERYTHING) == 0)
                quit();
        }
        if (library != nullptr)
            dlclose(library);
    }
};

// reset runs ~Sdl, which closes the library even when load stopped halfway and skips the shutdown
// when start failed; afterwards available() is false and read() returns an empty list.
PadReader::PadReader(const char* library) : m_sdl(std::make_unique<Sdl>())
{
    if (!m_sdl->load(library) || !m_sdl->start())
        m_sdl.reset();
}

PadReader::~PadReader() = default;

bool PadReader::available() const
{
    return m_sdl != nullptr;
}

std::vector<PadState> PadReader::read()
{
    std::vector<PadState> pads;
    if (!m_sdl)
        return pads;
    // With events ignored, SDL does not refresh opened pads by itself, so this call is what makes
    // the states below current.
    m_sdl->joystickUpdate();
    const int count = m_sdl->numJoysticks();
    for (int device = 0; device < count; ++device)
        pads.push_back(m_sdl->state(device));
    return pads;
}

}  // namespace kolv
