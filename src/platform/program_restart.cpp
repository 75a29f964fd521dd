#include "platform/program_restart.h"

#include <spawn.h>

extern char** environ;

namespace kolv {

bool startProgramAgain(const char* argv0)
{
    // The kernel's link to the running file: its path is never decoded or rebuilt, and it
    // still names this program if the file was replaced meanwhile.
    static constexpr char kSelf[] = "/proc/self/exe";
    char* const arguments[] = {const_cast<char*>(argv0), nullptr};
    pid_t child = 0;
    return posix_spawn(&child, kSelf, nullptr, nullptr, arguments, environ) == 0;
}

}  // namespace kolv
