#pragma once
// Starting this program again, as a new process, after it has let go of its single-instance
// lock: "Emulator Folder..." needs a new start-up, since the emulator folder is fixed for the
// life of a process.

#include <string>
#include <vector>

namespace kolv {

// The path of the running program's file as the kernel names it, bytes as they are; "" when it
// cannot be read. Read it at the start: once an upgrade has replaced the file, the kernel names
// the deleted old one, while the path itself then holds the new program.
std::string ownProgramPath();

// Starts the program at path (not through a shell) with arguments, the first of them its name
// as it was started, so the new process keeps the name and options of this one. The new
// process is not waited for. False when it could not be started.
bool startProgramAgain(const std::string& path, const std::vector<std::string>& arguments);

}  // namespace kolv
