#include "platform/process_stop.h"

#include <csignal>

namespace kolv {

EmulatorEnd stopProcess(const ProcessHandle& process, std::chrono::milliseconds grace)
{
    // A signal that cannot be sent finds the process ended (or never held).
    if (process.ended() || !process.signal(SIGTERM))
        return EmulatorEnd::AlreadyEnded;
    if (process.waitEnded(grace))
        return EmulatorEnd::OnRequest;
    if (!process.signal(SIGKILL))
        return process.ended() ? EmulatorEnd::OnRequest : EmulatorEnd::NotEnded;
    return process.waitEnded(kKillWait) ? EmulatorEnd::Killed : EmulatorEnd::NotEnded;
}

}  // namespace kolv
