#include "platform/run_log_path.h"

#include <cstdlib>

namespace kolv {

std::string runLogPath()
{
    // A relative folder in XDG_STATE_HOME is ignored, as desktops do, for the default one.
    const char* state = std::getenv("XDG_STATE_HOME");
    if (state && state[0] == '/')
        return std::string(state) + "/KolvFE/kolvfe.log";
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/')
        return std::string(home) + "/.local/state/KolvFE/kolvfe.log";
    return {};
}

}  // namespace kolv
