/*
 * Finds the running program's file through /proc/self/exe and starts it again with posix_spawn,
 * passing the environment on and never waiting for the child.
 */
#include "platform/program_restart.h"

#include <climits>

#include <spawn.h>
#include <unistd.h>

extern char** environ;

namespace kolv {

std::string ownProgramPath()
{
    std::string path(PATH_MAX, '\0');
    const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size());
    // A full buffer may mean the path was cut off, so it counts as unreadable.
    if (length <= 0 || static_cast<std::size_t>(length) >= path.size())
        return {};
    path.resize(static_cast<std::size_t>(length));
    return path;
}

bool startProgramAgain(const std::string& path, const std::vector<std::string>& arguments)
{
    if (path.empty())
        return false;
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    // With no arguments, argv[0] is the path itself.
    if (argv.empty())
        argv.push_back(const_cast<char*>(path.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    return ::posix_spawn(&child, path.c_str(), nullptr, nullptr, argv.data(), environ) == 0;
}

}  // namespace kolv
