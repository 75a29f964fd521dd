#pragma once
// Starting a program on byte strings: the program's path, its argument vector and its working
// folder reach the system exactly as given, with no text decoding in between, so a name that
// is not valid UTF-8 finds its file. The program is detached (it outlives the front end and
// leaves no zombie), its standard input is empty and its standard output goes to a file. The
// caller still gets a handle on it, by which it can end it.

#include "platform/process_handle.h"

#include <string>
#include <vector>

namespace kolv {

struct SpawnRequest {
    std::string program;
    std::vector<std::string> arguments;  // without the program's own name
    std::string workingFolder;
    std::string outputPath;  // created anew; "" sends the output nowhere
};

struct SpawnOutcome {
    bool started = false;
    std::string error;        // why the program did not start
    std::string outputError;  // why the output file could not be created; the program still
                              // starts, its output going nowhere
    ProcessHandle process;    // the program itself, for as long as it runs
};

SpawnOutcome spawnDetached(const SpawnRequest& request);

}  // namespace kolv
