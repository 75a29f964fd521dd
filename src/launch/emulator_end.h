#pragma once
// Stop Emulator: how long the emulator gets to end on its own once asked, and how a stop went,
// in the words the run's log uses.

#include <chrono>
#include <string_view>

namespace kolv {

// Between the polite request to end and the forced end.
inline constexpr std::chrono::milliseconds kStopGrace{2000};

enum class EmulatorEnd {
    OnRequest,     // it ended within the grace of the polite request
    Killed,        // it ignored the request and was ended by force
    Terminated,    // ended by force at once, with no request first (a Windows program)
    AlreadyEnded,  // it had ended before it was asked
    NotEnded,      // it could not be ended (the request was not delivered, or no answer came)
};

// The log's line for a stop: "stop: the emulator ended on request" and so on.
std::string_view emulatorEndText(EmulatorEnd end);

}  // namespace kolv
