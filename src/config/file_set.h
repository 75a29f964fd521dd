#pragma once
// The four configuration files: where the common file and a game's own copy live, and which of
// them a dialog reads, a dialog's Accept writes and a launch hands to the emulator.

#include "common/run_log.h"

#include <optional>
#include <string>
#include <string_view>

namespace kolv {

enum class ConfigFile { Core, Renderer, Glide, Controller };

// What a dialog or the launch takes from the main window.
struct GameContext {
    GameContext() = default;
    GameContext(std::string appPath, std::string gameLine, bool gameSetting, RunLog log = {})
        : appPath(std::move(appPath)),
          gameLine(std::move(gameLine)),
          gameSetting(gameSetting),
          log(std::move(log))
    {
    }

    std::string appPath;       // the emulator folder, ending with '/'
    std::string gameLine;      // the selected entry of the game list, "" when none
    bool gameSetting = false;  // the "Game Setting" switch: use per-game copies
    RunLog log;                // where a file treated as unreadable is noted
};

// "kolv.cfg", "renderer.cfg", "glide_renderer.cfg", "controller.cfg".
std::string_view fileName(ConfigFile file);

// appPath + the file name.
std::string commonFilePath(const std::string& appPath, ConfigFile file);

// appPath + "cfg/" + game line + "_kolv.cfg" (and so on). Nothing when the game line cannot be
// a file name on any platform ("/", "\", ":", "*", "?", '"', "<", ">", "|", a control character,
// "." or ".." or empty): such a game has no copies and always uses the common files.
std::optional<std::string> perGameFilePath(const GameContext& context, ConfigFile file);

// The per-game copy when the switch is on and the copy exists (length > 0), else the common
// file. Used by a dialog's Load and by the launch alike.
std::string chosenFilePath(const GameContext& context, ConfigFile file);

// The bytes of the file chosenFilePath picks; "" when it is absent, empty or unreadable (not a
// regular file, or larger than the configuration files' bound), which the context's log notes.
std::string readChosenFile(const GameContext& context, ConfigFile file);

// A dialog's Accept: writes the common file, then, while the switch is on, the same bytes to
// the game's copy (only inside an existing cfg/ folder, which is never created). Both writes
// are atomic. Returns whether every file that should be written was.
bool writeAccepted(const GameContext& context, ConfigFile file, std::string_view bytes);

}  // namespace kolv
