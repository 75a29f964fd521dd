#pragma once
// What one start of the stand-in emulator amounts to: the version it plays, the game, the
// files it read and the errors it met, gathered before anything is shown.

#include "standin_arguments.h"
#include "standin_config.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kolv::standin {

// The number of games the emulator of a version knows (numbered from 1); 0 for a version
// it does not know.
int catalogueSize(std::string_view version);

struct ConfigRead {
    std::string path;
    bool readable = false;
    std::vector<Setting> settings;
};

struct ExecutableFacts {
    std::string path;
    std::optional<std::uintmax_t> length;
    std::string version;
};

struct StandinRun {
    ExecutableFacts executable;
    std::optional<int> game;  // the game number as given, when it is one
    int catalogueSize = 0;
    std::optional<ConfigRead> core;
    std::optional<ConfigRead> renderer;
    WindowSize window;
    std::vector<std::string> errors;  // each is reported on a line of its own
    bool starts = false;              // false when the game cannot be run at all
};

// The bytes of a file, or nothing when it cannot be read.
using FileReader = std::function<std::optional<std::string>(const std::string& path)>;

// Decides the run. A missing, malformed or unlisted game number and an unusable argument stop
// the emulator; an unreadable file is reported and its settings are left at their defaults.
StandinRun prepareRun(const StandinArguments& arguments, ExecutableFacts executable,
                      const FileReader& read);

// Reads a regular file whole (at most a few megabytes); nothing when it is absent, a folder
// or cannot be opened.
std::optional<std::string> readConfigFile(const std::string& path);

}  // namespace kolv::standin
