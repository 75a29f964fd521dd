#pragma once
// Where the program's log lives: $XDG_STATE_HOME/KolvFE/kolvfe.log, by default
// ~/.local/state/KolvFE/kolvfe.log.

#include <string>

namespace kolv {

// "" when neither the state folder nor the home folder is known: the run then logs nothing.
std::string runLogPath();

}  // namespace kolv
