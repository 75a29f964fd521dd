#include "platform/byte_spawn.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kolv {
namespace {

// What the grandchild reports through the pipe before it becomes the program, and the child's
// report of the grandchild's number; the pipe closes on a successful exec, so the parent reads
// until its end.
enum class Step : int { Output = 1, Folder = 2, Exec = 3, Started = 4 };
struct Report {
    Step step;
    int error;  // the program's process number for Started
};

class Pipe {
public:
    Pipe() { m_ok = ::pipe2(m_fds, O_CLOEXEC) == 0; }
    ~Pipe()
    {
        closeWrite();
        closeRead();
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;
    bool ok() const { return m_ok; }
    int readEnd() const { return m_fds[0]; }
    int writeEnd() const { return m_fds[1]; }
    void closeWrite()
    {
        if (m_ok && m_fds[1] >= 0)
            ::close(m_fds[1]);
        m_fds[1] = -1;
    }
    void closeRead()
    {
        if (m_ok && m_fds[0] >= 0)
            ::close(m_fds[0]);
        m_fds[0] = -1;
    }

private:
    int m_fds[2] = {-1, -1};
    bool m_ok = false;
};

// Only async-signal-safe calls from here on: the front end has threads.
void report(int fd, Step step, int error)
{
    const Report line{step, error};
    [[maybe_unused]] const auto written = ::write(fd, &line, sizeof line);
}

int openOutput(const char* path, int reportFd)
{
    if (*path != '\0') {
        const int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_NOCTTY | O_NONBLOCK, 0644);
        if (fd >= 0)
            return fd;
        report(reportFd, Step::Output, errno);
    }
    return ::open("/dev/null", O_WRONLY);
}

// Puts fd in place of target and lets go of fd itself, so the program does not inherit it twice.
void moveDescriptor(int fd, int target)
{
    if (fd < 0 || fd == target)
        return;
    ::dup2(fd, target);
    ::close(fd);
}

// Every descriptor above standard error closes when the program starts: the front end's own
// (the X connection, the run's files, whatever a library opened without close-on-exec) are no
// business of the emulator's. The report pipe is already close-on-exec and stays usable until
// then. descriptorLimit is taken before the fork, for kernels without close_range.
void closeOnExecAboveStandardError(int descriptorLimit)
{
    if (::close_range(3U, ~0U, CLOSE_RANGE_CLOEXEC) == 0)
        return;
    for (int fd = 3; fd < descriptorLimit; ++fd)
        ::fcntl(fd, F_SETFD, FD_CLOEXEC);
}

[[noreturn]] void becomeProgram(const SpawnRequest& request, char* const* argv, int reportFd,
                                int descriptorLimit)
{
    ::setsid();  // its own session: a terminal's hang-up or Ctrl+C does not reach it
    moveDescriptor(::open("/dev/null", O_RDONLY), STDIN_FILENO);
    moveDescriptor(openOutput(request.outputPath.c_str(), reportFd), STDOUT_FILENO);
    closeOnExecAboveStandardError(descriptorLimit);
    if (!request.workingFolder.empty() && ::chdir(request.workingFolder.c_str()) != 0) {
        report(reportFd, Step::Folder, errno);
        ::_exit(127);
    }
    ::execv(request.program.c_str(), argv);
    report(reportFd, Step::Exec, errno);
    ::_exit(127);
}

std::string describe(const Report& line)
{
    const std::string reason = std::strerror(line.error);
    switch (line.step) {
    case Step::Output:
        return "cannot create the output file: " + reason;
    case Step::Folder:
        return "cannot enter the emulator folder: " + reason;
    case Step::Exec:
    case Step::Started:
        break;
    }
    return reason;
}

int descriptorLimit()
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY
        || limit.rlim_cur > 1024 * 1024)
        return 1024 * 1024;
    return static_cast<int>(limit.rlim_cur);
}

}  // namespace

SpawnOutcome spawnDetached(const SpawnRequest& request)
{
    SpawnOutcome outcome;
    // Everything the child needs is made before the fork.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(request.program.c_str()));
    for (const auto& argument : request.arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const int openLimit = descriptorLimit();

    Pipe reports;
    // The child waits for this pipe's end before it ends, so that the program stays its child,
    // and its number the program's, until the parent holds the program by a process descriptor.
    Pipe release;
    if (!reports.ok() || !release.ok()) {
        outcome.error = std::strerror(errno);
        return outcome;
    }
    const pid_t child = ::fork();
    if (child < 0) {
        outcome.error = std::strerror(errno);
        return outcome;
    }
    if (child == 0) {
        // The child only starts the grandchild and ends, so the program is nobody's child.
        release.closeWrite();
        const pid_t grandchild = ::fork();
        if (grandchild == 0) {
            release.closeRead();
            becomeProgram(request, argv.data(), reports.writeEnd(), openLimit);
        }
        if (grandchild < 0) {
            report(reports.writeEnd(), Step::Exec, errno);
            ::_exit(0);
        }
        report(reports.writeEnd(), Step::Started, grandchild);
        char ignored = 0;
        while (::read(release.readEnd(), &ignored, 1) < 0 && errno == EINTR) {
        }
        ::_exit(0);
    }
    reports.closeWrite();
    release.closeRead();
    outcome.started = true;
    Report line{};
    for (;;) {
        const ssize_t got = ::read(reports.readEnd(), &line, sizeof line);
        if (got < 0 && errno == EINTR)
            continue;
        if (got != static_cast<ssize_t>(sizeof line))
            break;
        if (line.step == Step::Started) {
            // The child has not ended yet, so the program, ended or not, is not reaped and
            // its number is still its own.
            outcome.process = ProcessHandle::open(line.error);
            release.closeWrite();
            continue;
        }
        if (line.step == Step::Output) {
            outcome.outputError = describe(line);
            continue;
        }
        outcome.started = false;
        outcome.error = describe(line);
    }
    // The pipe ended: the child was released above, and the program runs or has failed to.
    // Whatever came through it, the child must not wait any longer.
    release.closeWrite();
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!outcome.started)
        outcome.process = ProcessHandle();
    return outcome;
}

}  // namespace kolv
