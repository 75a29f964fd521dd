#pragma once
// Ending a process this program started: first the polite request (SIGTERM), which the
// emulator may answer by ending on its own, then, when it has not ended within the grace,
// SIGKILL.

#include "launch/emulator_end.h"
#include "platform/process_handle.h"

#include <chrono>

namespace kolv {

// How long the process gets after SIGKILL before it counts as not ended.
inline constexpr std::chrono::milliseconds kKillWait{1000};

// Blocks for at most grace + kKillWait. A handle that holds no process counts as ended.
EmulatorEnd stopProcess(const ProcessHandle& process, std::chrono::milliseconds grace = kStopGrace);

}  // namespace kolv
