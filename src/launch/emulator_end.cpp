/*
 * Maps each stop outcome to the log's line for it.
 */
#include "launch/emulator_end.h"

namespace kolv {

std::string_view emulatorEndText(EmulatorEnd end)
{
    switch (end) {
    case EmulatorEnd::OnRequest:
        return "stop: the emulator ended on request";
    case EmulatorEnd::Killed:
        return "stop: the emulator ignored the request to end and had to be killed";
    case EmulatorEnd::Terminated:
        return "stop: the emulator's Windows process was terminated";
    case EmulatorEnd::AlreadyEnded:
        return "stop: the emulator had already ended";
    // NotEnded, and any value outside the enumerators, falls through to the line after the switch.
    case EmulatorEnd::NotEnded:
        break;
    }
    return "stop: the emulator could not be ended";
}

}  // namespace kolv
