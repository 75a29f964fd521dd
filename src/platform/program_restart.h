#pragma once
// Starting this program again, as a new process, after it has let go of its single-instance
// lock: "Emulator Folder..." needs a new start-up, since the emulator folder is fixed for the
// life of a process.

namespace kolv {

// Starts the running program's own file (not through a shell, no arguments), with argv0 as
// its name. The new process is not waited for. False when it could not be started.
bool startProgramAgain(const char* argv0);

}  // namespace kolv
